/*
 * Converts pictures to and from the merged image of a PSD file, with the layers left out. The file
 * holds its samples by channel, all rows of red before those of green, so encoding splits the
 * pixels into channels and decoding joins them again. Reading goes from `readHeader` through the
 * checks in `isSupported` and `readRows` to `merge`, and each step relies on the limits that the
 * earlier ones have set. The rows and the palette stay views into the input until `merge` uses
 * them, so the input must outlive them.
 */
#include "platform/Psd.h"

#include "platform/ByteStream.h"
#include "platform/Literals.h"
#include "platform/Picture.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

constexpr QByteArrayView kSignatureAndVersion("8BPS\0\1", 6);
constexpr int kReservedBytes = 6;
constexpr int kLongestSide = 30000;
constexpr int kLongestRun = 128;
constexpr int kPaletteEntries = 256;

enum class ColourMode : quint16 { Bitmap = 0, Greyscale = 1, Indexed = 2, Rgb = 3, Cmyk = 4 };
enum class Coding : quint16 { Raw = 0, PackBits = 1 };

// Codes a row as runs and literal stretches, each of 128 bytes at most. A run of n is the byte 1 -
// n and the value; a stretch of n is the byte n - 1 and the bytes themselves. "AAAAB" thus becomes
// FD 'A' 00 'B'.
QByteArray packBits(QByteArrayView row)
{
    const auto startsRun = [&row](qsizetype at) {
        // Only three equal bytes start a run. A pair stays in its stretch, since a run takes two
        // bytes as well and would break the stretch in two.
        return at + 2 < row.size() && row[at] == row[at + 1] && row[at] == row[at + 2];
    };
    QByteArray packed;
    while (!row.isEmpty()) {
        const qsizetype most = std::min<qsizetype>(row.size(), kLongestRun);
        qsizetype length = 1;
        if (startsRun(0)) {
            while (length < most && row[length] == row[0])
                ++length;
            packed.append(char(1 - length)).append(row[0]);
        } else {
            while (length < most && !startsRun(length))
                ++length;
            packed.append(char(length - 1)).append(row.first(length));
        }
        row = row.sliced(length);
    }
    return packed;
}

/// Stops once it has `length` bytes; gives fewer if the packed row is damaged.
QByteArray unpackBits(QByteArrayView packed, qsizetype length)
{
    QByteArray row;
    row.reserve(length);
    ByteReader reader(packed);
    // Every code that yields something needs at least one byte after it, so a single byte left
    // over ends the loop.
    while (row.size() < length && reader.bytesLeft() > 1 && reader.ok()) {
        // Up to 127, code + 1 literal bytes follow; from 129, the next byte is repeated 257 - code
        // times, so FD gives four. 128 does nothing. The last code may carry the row past
        // `length`, and callers must accept that.
        const int code = reader.readUInt8();
        if (code < kLongestRun)
            row.append(reader.readBytes(code + 1));
        else if (code > kLongestRun)
            row.append(257 - code, char(reader.readUInt8()));
    }
    return row;
}

struct Header {
    int channels = 0;
    int height = 0;
    int width = 0;
    int depth = 0;
    ColourMode mode = ColourMode::Rgb;
    QByteArrayView palette; ///< All the reds, then the greens, then the blues.
    Coding coding = Coding::Raw;

    /// The channels after these hold masks and spot colours.
    int colourChannels() const { return mode == ColourMode::Cmyk ? 4 : mode == ColourMode::Rgb ? 3 : 1; }
    // Rounded up to whole bytes: 10 pixels of 1 bit take 2 bytes, and 10 of 16 bits take 20.
    qsizetype rowLength() const { return (qsizetype{width} * depth + 7) / 8; }
};

void writeHeader(ByteWriter& writer, const Header& header)
{
    writer.writeBytes(kSignatureAndVersion);
    writer.writeBytes(QByteArray(kReservedBytes, 0));
    writer.writeUInt16(header.channels);
    writer.writeInt32(header.height);
    writer.writeInt32(header.width);
    writer.writeUInt16(header.depth);
    writer.writeUInt16(qToUnderlying(header.mode));
    // Each of the three sections is a length and its content, so a length of 0 leaves it empty.
    // `readHeader` expects them in this same order.
    writer.writeInt32(0); // palette
    writer.writeInt32(0); // image resources
    writer.writeInt32(0); // layers and masks
    writer.writeUInt16(qToUnderlying(header.coding));
}

// Reads on after a failure, so the fields mean something only if the reader is still ok at the
// end. Mode and coding may hold numbers that their enums do not name; `isSupported` refuses those.
Header readHeader(ByteReader& reader)
{
    if (reader.readBytes(kSignatureAndVersion.size()) != kSignatureAndVersion)
        reader.fail();
    reader.readBytes(kReservedBytes);
    Header header;
    header.channels = reader.readUInt16();
    header.height = reader.readInt32();
    header.width = reader.readInt32();
    header.depth = reader.readUInt16();
    header.mode = ColourMode(reader.readUInt16());
    header.palette = reader.readBytes(reader.readInt32());
    reader.readBytes(reader.readInt32()); // image resources
    reader.readBytes(reader.readInt32()); // layers and masks
    header.coding = Coding(reader.readUInt16());
    // More channels than the mode needs are fine, as `readRows` leaves the extra ones unread.
    if (header.width < 1 || header.height < 1 || header.channels < header.colourChannels())
        reader.fail();
    return header;
}

bool isSupported(const Header& header)
{
    if (header.coding != Coding::Raw && header.coding != Coding::PackBits)
        return false;
    switch (header.mode) {
    case ColourMode::Bitmap:
        return header.depth == 1;
    case ColourMode::Indexed:
        // `colourAt` looks up to 767 bytes into the palette, so all three tables of 256 must be
        // there.
        return header.depth == 8 && header.palette.size() >= 3 * kPaletteEntries;
    case ColourMode::Greyscale:
    case ColourMode::Rgb:
    case ColourMode::Cmyk:
        return header.depth == 8 || header.depth == 16;
    }
    // Reached when the file's mode is none of the enumerators.
    return false;
}

/// The still coded rows of the colour channels, one channel after the other.
QList<QByteArrayView> readRows(ByteReader& reader, const Header& header)
{
    const bool packed = header.coding == Coding::PackBits;
    // Packed data starts with a 16-bit length for each row of all channels, masks included. The
    // whole table is taken here so that the reader stands at the first row, though only the
    // lengths of the colour channels are used. Raw rows have no table.
    ByteReader lengths(reader.readBytes(packed ? qint64{2} * header.channels * header.height : 0));
    QList<QByteArrayView> rows;
    while (reader.ok() && rows.size() < header.colourChannels() * header.height) {
        // Two packed bytes yield at most 128, or 64 for each byte. A row of 30000 bytes therefore
        // needs at least 469 packed ones, and a shorter one fails.
        rows << reader.readBytes(packed ? lengths.readUInt16() : header.rowLength());
        // Known before the picture is allocated, so that a tiny file cannot claim a huge one.
        if (rows.last().size() * (kLongestRun / 2) < header.rowLength())
            reader.fail();
    }
    return rows;
}

/// One row of each colour channel.
using Planes = std::array<QByteArray, 4>;

// The indices are not checked here: `merge` must have filled a plane of at least `rowLength` bytes
// for each colour channel.
QRgb colourAt(const Header& header, const Planes& planes, int x)
{
    // The upper byte of a 16-bit sample comes first.
    const auto sample = [&](int channel) -> int { return uchar(planes[channel].at(x * header.depth / 8)); };
    // The tables lie one after the other, so the green of entry 5 is at 256 + 5 = 261.
    const auto entry = [&](int channel) -> int { return uchar(header.palette[channel * kPaletteEntries + sample(0)]); };
    switch (header.mode) {
    case ColourMode::Bitmap:
        // The leftmost pixel is the highest bit, and a set bit is black. For x = 10 the sample is
        // byte 1 and the mask 0x20.
        return sample(0) & (0x80 >> x % 8) ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    case ColourMode::Greyscale:
        return qRgb(sample(0), sample(0), sample(0));
    case ColourMode::Indexed:
        return qRgb(entry(0), entry(1), entry(2));
    case ColourMode::Cmyk: // 255 is no ink.
        // Black scales the other inks: a cyan sample of 200 with a black one of 128 gives a red of
        // 100.
        return qRgb(sample(0) * sample(3) / 255, sample(1) * sample(3) / 255, sample(2) * sample(3) / 255);
    case ColourMode::Rgb:
        break;
    }
    return qRgb(sample(0), sample(1), sample(2));
}

/// Null if a row is too short.
QImage merge(const Header& header, const QList<QByteArrayView>& rows)
{
    // If no picture can be allocated, its height is 0, the loop is skipped and the null picture
    // goes back to the caller.
    QImage picture = newPicture({header.width, header.height});
    Planes planes;
    for (int y = 0; y < picture.height(); ++y) {
        for (int channel = 0; channel < header.colourChannels(); ++channel) {
            // Rows lie channel by channel: with a height of 100, row 5 of the third channel is at
            // 205. The list must be complete, which `decodePsd` ensures by calling this only while
            // the reader is ok.
            const QByteArrayView row = rows[channel * header.height + y];
            planes[channel] = header.coding == Coding::Raw ? row.toByteArray() : unpackBits(row, header.rowLength());
            if (planes[channel].size() < header.rowLength())
                return {};
        }
        QRgb* pixels = pixelRow(picture, y);
        for (int x = 0; x < header.width; ++x)
            pixels[x] = colourAt(header, planes, x);
    }
    return picture;
}

} // namespace

Result<QByteArray> encodePsd(const QImage& picture, bool compressed)
{
    if (std::max(picture.width(), picture.height()) > kLongestSide)
        return Failure{u"画像が PSD 形式には大きすぎます。"_s};

    ByteWriter writer;
    // The mode is left at its default, RGB, which the three channels match. Alpha is not written.
    writeHeader(writer, {.channels = 3,
                         .height = picture.height(),
                         .width = picture.width(),
                         .depth = 8,
                         .coding = compressed ? Coding::PackBits : Coding::Raw});
    QByteArray rows;
    QByteArray row(picture.width(), 0);
    // The cast to `char` keeps the lowest byte after the shift: 0xFF336699 gives 0x33, 0x66 and
    // 0x99 in turn.
    for (const int shift : {16, 8, 0}) { // red, green, blue
        const auto channelOf = [shift](QRgb pixel) { return char(pixel >> shift); };
        for (int y = 0; y < picture.height(); ++y) {
            std::transform(pixelRow(picture, y), pixelRow(picture, y) + picture.width(), row.begin(), channelOf);
            const QByteArray coded = compressed ? packBits(row) : row;
            // The lengths of all rows must come before the first row's data, so they go straight
            // to the writer while the rows gather in `rows`. Even a row of 30000 bytes without
            // runs grows by only 235, so its length fits 16 bits.
            if (compressed)
                writer.writeUInt16(coded.size());
            rows += coded;
        }
    }
    writer.writeBytes(rows);
    return writer.bytes();
}

Result<QImage> decodePsd(QByteArrayView bytes)
{
    const Failure damaged{u"画像データが壊れています。"_s};

    ByteReader reader(bytes);
    const Header header = readHeader(reader);
    // Comes before the other checks, since a header that was cut short would otherwise be reported
    // as an unsupported kind.
    if (!reader.ok())
        return damaged;
    if (!isSupported(header))
        return Failure{u"この種類の PSD 画像は読み込めません。"_s};
    // Must come before `readRows` and `merge`, whose row counts and allocation follow from these
    // sizes.
    if (std::max(header.width, header.height) > kLongestSide || !isPossiblePictureSize(header.width, header.height))
        return Failure{u"画像が大きすぎます。"_s};

    const QList<QByteArrayView> rows = readRows(reader, header);
    // After a failed read the list of rows may be short, so it is merged only if the reader is ok.
    // Both failures end as a null picture.
    QImage picture = reader.ok() ? merge(header, rows) : QImage();
    if (picture.isNull())
        return damaged;
    return picture;
}

} // namespace platform
