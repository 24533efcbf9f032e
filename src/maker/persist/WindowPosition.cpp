/*
 * Reads and writes the stored place of a window, and tests whether a window fits on a screen.
 * Parsing and serializing go through the same sequence of fields, so a change to one needs the
 * same change in the other. The parser checks only version and completeness; whether the place is
 * still usable is for `CheckWindowPos` to say.
 */
#include "maker/persist/WindowPosition.h"

#include "platform/ByteStream.h"

#include <algorithm>

namespace maker {
namespace {

constexpr qint32 kVersion = 1;

/// In 64 bits, because the numbers come from a file.
bool liesWithin(qint64 start, qint64 length, qint64 areaStart, qint64 areaLength)
{
    // A start of 100 and a length of 800 end at 900, which fits an area from 0 to 1024.
    return start >= areaStart && start + length <= areaStart + areaLength;
}

} // namespace

std::optional<WindowPosition> parseWindowPosition(QByteArrayView bytes)
{
    ByteReader stream(bytes);
    if (stream.readInt32() != kVersion)
        return std::nullopt;

    // Braced initialisers are evaluated from left to right, so the reads keep the order of the
    // file: x, y, width, height.
    WindowPosition position{{stream.readInt32(), stream.readInt32()}, {stream.readInt32(), stream.readInt32()}};
    stream.readBoolean(); // The address-book tray, which the program does not have.
    position.emojiPaletteOpen = stream.readBoolean();
    return stream.ok() ? std::optional(position) : std::nullopt;
}

QByteArray serializeWindowPosition(const WindowPosition& position)
{
    ByteWriter stream;
    for (const qint32 number :
         {kVersion, position.corner.x(), position.corner.y(), position.size.width(), position.size.height()})
        stream.writeInt32(number);
    // Holds the place of the flag that the parser skips.
    stream.writeBoolean(false);
    stream.writeBoolean(position.emojiPaletteOpen);
    return stream.bytes();
}

bool CheckWindowPos(QPoint corner, QSize size, const QList<QRect>& workAreas)
{
    // One area must hold the window in both directions, so a window that straddles two screens
    // fails, as does any window when the list is empty.
    return std::ranges::any_of(workAreas, [&](const QRect& area) {
        return liesWithin(corner.x(), size.width(), area.x(), area.width())
               && liesWithin(corner.y(), size.height(), area.y(), area.height());
    });
}

} // namespace maker
