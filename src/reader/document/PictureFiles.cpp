/*
 * Turns a path into files, and a file into a run of pictures. The constructor reads the file and
 * settles the refusal, so that can be asked before any picture is taken; nextPicture then empties
 * the still or steps through the animation.
 */
#include "reader/document/PictureFiles.h"

#include "platform/Files.h"
#include "platform/Literals.h"
#include "platform/Picture.h"
#include "platform/PictureBytes.h"
#include "platform/PictureCodec.h"

namespace reader {

QStringList filesAt(const QString& path)
{
    return platform::isFolder(path) ? platform::filesIn(path) : QStringList{path};
}

PictureFile::PictureFile(const QString& path, const platform::DecodeWatch& watch)
{
    const Result<platform::PictureBytes> bytes = platform::readPictureBytes(path);
    const std::optional<PictureType> type = bytes ? bytes->type : std::nullopt;
    // Stays false when the file could not be read, which keeps a read error apart from foreign
    // content.
    m_otherContent = bytes && !type;
    if (!bytes) {
        m_refusal = bytes.reason();
    } else if (type == PictureType::Gif && path.endsWith(u".gif", Qt::CaseInsensitive)) {
        openAnimation(bytes->bytes);
    } else {
        const Result<QImage> picture = platform::decodePicture(bytes->bytes, watch);
        m_still = picture.valueOr({});
        m_refusal = picture.reason();
    }
}

void PictureFile::openAnimation(const QByteArray& bytes)
{
    const Result<qint64> frames = NivGIFUtil::checkSize(bytes);
    if (!frames) {
        m_refusal = frames.reason();
        return;
    }
    m_count = *frames;
    m_animation.emplace(bytes);
    // Taken ahead of need, since only decoding shows whether a first frame can be read. It is kept
    // for the first call of nextPicture.
    m_firstFrame = m_animation->nextPicture();
    if (m_firstFrame.isNull())
        m_refusal = u"読み込めるコマがありません。"_s;
}

QImage PictureFile::nextPicture()
{
    // The exchange leaves a null still behind, so the second call ends the run.
    if (!m_animation)
        return std::exchange(m_still, {});
    return platform::flattened(m_firstFrame.isNull() ? m_animation->nextPicture() : std::exchange(m_firstFrame, {}));
}

} // namespace reader
