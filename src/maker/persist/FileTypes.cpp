#include "maker/persist/FileTypes.h"

#include <QFileInfo>

namespace maker::FileTypes {

QString kindOf(const QString& path)
{
    static const QList<FileType> declared{
        pPreferFile,  pMyData,          pNivaroSimpleDraw,   pText,        pAny,
        pImageGif,    pImageJpeg,       pImagePng,           pImageTiff,   pImageBmp,
        pImagePict,   pImagePsd,        pAudioMidi,          pVodafoneEva, pVodafoneSmaf,
        pVodafoneSmd, pApplicationXMld, pApplicationXToruca,
    };
    const FileType* type = QFileInfo(path).isDir() ? nullptr : platform::fileTypeOf(path, declared);
    return type ? type->Name : QString();
}

bool isOfKind(const QString& path, const FileType& type)
{
    return kindOf(path) == type.Name;
}

} // namespace maker::FileTypes
