/*
 * Writes and reads the shared records in matching pairs: what one function puts out, its partner
 * takes in with the same order and widths. Variable data is preceded by its size. A failure stays
 * with the reader, so callers can read several records and check it once at the end.
 */
#include "helpers/Records.h"

#include "platform/Picture.h"

#include <QStringDecoder>

#include <span>

namespace NivUtil {
namespace {

constexpr int kColourBytes = 3;

} // namespace

void NivWriteString(ByteWriter& stream, QStringView text)
{
    NivWriteBytes(stream, text.toUtf8());
}

QString NivReadString(ByteReader& stream)
{
    // QString::fromUtf8 would drop a leading U+FEFF, which here is a part of the text.
    return QStringDecoder(QStringDecoder::Utf8,
                          QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom)
        .decode(stream.readBytes(stream.readInt32()));
}

void NivWriteBytes(ByteWriter& stream, QByteArrayView bytes)
{
    stream.writeInt32(bytes.size());
    stream.writeBytes(bytes);
}

QByteArray NivReadBytes(ByteReader& stream)
{
    // The copy lets the result outlive the bytes that the reader looks into.
    return stream.readBytes(stream.readInt32()).toByteArray();
}

void NivWriteColor(ByteWriter& stream, const QColor& colour)
{
    // Alpha is not stored, so a translucent colour comes back opaque.
    for (const int channel : {colour.red(), colour.green(), colour.blue()})
        stream.writeUInt8(channel);
}

QColor NivReadColor(ByteReader& stream)
{
    const int red = stream.readUInt8();
    const int green = stream.readUInt8();
    const int blue = stream.readUInt8();
    return {red, green, blue};
}

void NivWritePicture(ByteWriter& stream, const QImage& picture)
{
    const QImage rgb = platform::flattened(picture).convertToFormat(QImage::Format_RGB888);
    stream.writeInt32(rgb.width());
    stream.writeInt32(rgb.height());
    // QImage pads its rows to four bytes: at width 5 a row has 15 bytes of colour but takes 16.
    // Writing row by row leaves the padding out.
    for (int y = 0; y < rgb.height(); ++y)
        stream.writeBytes({rgb.constScanLine(y), rgb.width() * kColourBytes});
}

QImage NivReadPicture(ByteReader& stream)
{
    const qint32 width = stream.readInt32();
    const qint32 height = stream.readInt32();
    if (width == 0 || height == 0)
        return {};
    // The size is checked before it is multiplied; after a failure, zero bytes are asked for.
    if (!platform::isPossiblePictureSize(width, height))
        stream.fail();
    const QByteArrayView pixels = stream.readBytes(stream.ok() ? width * height * kColourBytes : 0);
    if (!stream.ok())
        return {};

    // Made only once all pixels are known to be there, so a damaged size costs no picture memory.
    QImage picture = platform::newPicture({width, height});
    const auto* next = reinterpret_cast<const uchar*>(pixels.data());
    for (int y = 0; y < picture.height(); ++y) {
        for (QRgb& pixel : std::span(platform::pixelRow(picture, y), width)) {
            pixel = qRgb(next[0], next[1], next[2]);
            next += kColourBytes;
        }
    }
    return picture;
}

} // namespace NivUtil
