#include "platform/PictureCodec.h"

#include "platform/FileCodes.h"
#include "platform/Files.h"
#include "platform/GifWriter.h"
#include "platform/JpegDecoding.h"
#include "platform/Literals.h"
#include "platform/Picture.h"
#include "platform/PictureBytes.h"
#include "platform/PictureStructure.h"
#include "platform/Psd.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>

namespace platform {
namespace {

QByteArray qtFormat(PictureType type)
{
    return pictureTypeInfo(type).name.toLower().toLatin1();
}

Result<QByteArray> encodeWithQt(const QImage& picture, PictureType type, const PictureOptions& options)
{
    constexpr int kTiffLzw = 1;
    constexpr int kPngStored = 100; // Qt takes PNG's "quality" as the opposite of its effort.

    QBuffer buffer;
    QImageWriter writer(&buffer, qtFormat(type));
    if (type == PictureType::Jpeg)
        writer.setQuality(std::clamp(options.quality, 0, 100));
    else if (type == PictureType::Tiff && options.compressed)
        writer.setCompression(kTiffLzw);
    else if (type == PictureType::Png && !options.compressed)
        writer.setQuality(kPngStored);
    if (!writer.write(picture))
        return Failure{writer.errorString()};
    return buffer.data();
}

/// The bytes of one pixel of Qt's format with four 32-bit floating-point channels.
constexpr qint64 kDeepestPixel = 16;

/// Whether the memory for a picture of that size and format can be had; a size that is not known is taken as one that
/// can.
bool isAllocatable(QSize size, QImage::Format format)
{
    return size.isEmpty() || format == QImage::Format_Invalid || !QImage(size, format).isNull();
}

/// Bytes that Qt's readers read in pieces, and that come to an end at once when the watch says to stop.
class WatchedBuffer : public QBuffer {
public:
    WatchedBuffer(const QByteArray& bytes, const DecodeWatch& watch)
        : m_watch(watch)
    {
        setData(bytes);
    }

    bool stopped() const { return m_stopped; }

protected:
    qint64 readData(char* data, qint64 size) override
    {
        if (m_watch && !m_watch(double(pos()) / double(std::max<qint64>(1, this->size())))) {
            m_stopped = true;
            return -1;
        }
        return QBuffer::readData(data, size);
    }

private:
    const DecodeWatch& m_watch;
    bool m_stopped = false;
};

Result<QImage> decodeWithQt(const QByteArray& bytes, PictureType type, const DecodeWatch& watch)
{
    WatchedBuffer buffer(bytes, watch);
    QImageReader reader(&buffer, qtFormat(type));
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);

    const QSize size = reader.size();
    if (!size.isEmpty() && !isPossiblePictureSize(size.width(), size.height()))
        return Failure{u"画像が大きすぎます。"_s};
    if (const Result<> whole = checkPictureStructure(bytes, type); !whole)
        return whole.failure();
    // Qt's own limit counts bytes, so it must leave room for the deepest pixels that it decodes into. Set once, since
    // pictures are decoded on several threads.
    static const bool limited = (QImageReader::setAllocationLimit(kMostPixels * kDeepestPixel >> 20), true);
    Q_UNUSED(limited)
    // Qt's JPEG reader cannot be stopped within a picture, and a large progressive one takes seconds.
    if (type == PictureType::Jpeg) {
        Result<QImage> picture = decodeJpeg(bytes, reader.transformation(), watch);
        return picture ? Result<QImage>(flattened(*picture)) : picture;
    }
    QImage picture = flattened(reader.read());
    if (buffer.stopped())
        return Failure{kStoppedDecode.toString()};
    if (picture.isNull())
        return Failure{isAllocatable(size, reader.imageFormat()) ? u"画像データが壊れています。"_s
                                                                 : u"メモリが足りません。"_s};
    return picture;
}

} // namespace

Result<QByteArray> encodePicture(const QImage& picture, PictureType type, const PictureOptions& options)
{
    const QImage flat = flattened(picture);
    if (flat.isNull())
        return Failure{u"画像がありません。"_s};
    switch (type) {
    case PictureType::Gif:
        return encodeGif(flat);
    case PictureType::Psd:
        return encodePsd(flat, options.compressed);
    default:
        return encodeWithQt(flat, type, options);
    }
}

Result<QImage> decodePicture(const QByteArray& bytes, PictureType type, const DecodeWatch& watch)
{
    if (pictureTypeOfContent(bytes) != type)
        return Failure{u"%1 形式の画像ではありません。"_s.arg(pictureTypeInfo(type).name)};
    return type == PictureType::Psd ? decodePsd(bytes) : decodeWithQt(bytes, type, watch);
}

Result<QImage> decodePicture(const QByteArray& bytes, const DecodeWatch& watch)
{
    const std::optional<PictureType> type = pictureTypeOfContent(bytes);
    if (!type)
        return Failure{u"読み込める形式の画像ではありません。"_s};
    return decodePicture(bytes, *type, watch);
}

Result<QImage> readPictureFile(const QString& path)
{
    const Result<PictureBytes> picture = readPictureBytes(path);
    if (!picture)
        return picture.failure();
    return decodePicture(picture->bytes);
}

Result<> writePictureFile(const QString& path, const QImage& picture, PictureType type, const PictureOptions& options)
{
    const Result<QByteArray> bytes = encodePicture(picture, type, options);
    if (!bytes)
        return bytes.failure();
    Result<> written = writeFile(path, *bytes);
    if (written)
        setTypeCode(path, pictureTypeInfo(type).typeCode);
    return written;
}

} // namespace platform
