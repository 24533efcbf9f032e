/*
 * Stores the palette's place and page as six 32-bit integers, led by a format number. The parser
 * has to read them in the order in which the serializer writes them, and it takes a record whole
 * or not at all.
 */
#include "mobile/palette/PalettePosition.h"

#include "platform/ByteStream.h"

#include <utility>

namespace {

constexpr qint32 kPositionFormat = 1;

/// Window systems count in 16 bits.
bool isCoordinate(qint32 value)
{
    return std::in_range<qint16>(value);
}

} // namespace

std::optional<PalettePosition> parsePalettePosition(QByteArrayView bytes, int pageCount, QSize smallest, QSize desktop)
{
    ByteReader reader(bytes);
    const qint32 format = reader.readInt32();
    const qint32 left = reader.readInt32();
    const qint32 top = reader.readInt32();
    const qint32 width = reader.readInt32();
    const qint32 height = reader.readInt32();
    const QSize size(width, height);
    const qint32 page = reader.readInt32();
    // The size passes only if clamping leaves it unchanged. With a smallest width of 300, a width
    // of 299 would be expanded to 300 and no longer match.
    const bool possible = isCoordinate(left) && isCoordinate(top)
                          && size == size.boundedTo(desktop).expandedTo(smallest) && page >= 0 && page < pageCount;
    if (!reader.ok() || format != kPositionFormat || !possible)
        return std::nullopt;
    return PalettePosition{{QPoint(left, top), size}, page};
}

QByteArray serializePalettePosition(const PalettePosition& position)
{
    ByteWriter writer;
    const QRect& place = position.geometry;
    for (const int field : {kPositionFormat, place.x(), place.y(), place.width(), place.height(), position.page})
        writer.writeInt32(field);
    return writer.bytes();
}
