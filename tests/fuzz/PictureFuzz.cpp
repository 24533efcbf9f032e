#include "fuzz/Fuzz.h"
#include "platform/PictureCodec.h"
#include "platform/PictureStructure.h"

/// A picture is decoded only from bytes that hold all of it: a JPEG read to its end within the limit of scans, a BMP
/// with every row.
void fuzz(QByteArrayView input)
{
    const QByteArray bytes = input.toByteArray();
    const std::optional<qint64> scans = platform::jpegScanCount(bytes);
    const bool whole = platform::isWholeBmp(bytes);
    if (!platform::decodePicture(bytes))
        return;
    const std::optional<PictureType> type = platform::pictureTypeOfContent(bytes);
    if (type == PictureType::Jpeg && (!scans || *scans > platform::kMostJpegScans))
        qFatal("a JPEG was decoded that was cut short or had too many scans");
    if (type == PictureType::Bmp && !whole)
        qFatal("a BMP was decoded that lacked pixels");
}
