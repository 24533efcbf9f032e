#include "reader/document/PictureFiles.h"

#include "platform/Files.h"
#include "platform/Picture.h"
#include "platform/PictureCodec.h"

namespace reader {

QStringList filesAt(const QString& path)
{
    if (!QFileInfo(path).isDir())
        return {path};
    QStringList files;
    for (const QFileInfo& entry : QDir(path).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase)) {
        if (entry.isFile())
            files << entry.filePath();
    }
    return files;
}

PictureFile::PictureFile(const QString& path)
{
    const QByteArray bytes = platform::readFile(path).valueOr({});
    if (path.endsWith(u".gif", Qt::CaseInsensitive) && platform::pictureTypeOfContent(bytes) == PictureType::Gif)
        m_animation.emplace(bytes);
    else
        m_still = platform::decodePicture(bytes).valueOr({});
}

QImage PictureFile::nextPicture()
{
    return m_animation ? platform::flattened(m_animation->nextPicture()) : std::exchange(m_still, {});
}

} // namespace reader
