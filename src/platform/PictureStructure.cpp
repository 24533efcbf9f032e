#include "platform/PictureStructure.h"

#include "platform/GifReader.h"
#include "platform/Literals.h"
#include "platform/Picture.h"

#include <QtEndian>

#include <algorithm>

namespace platform {
namespace {

constexpr quint8 kMarkerStart = 0xFF;
constexpr quint8 kStartOfScan = 0xDA;
constexpr quint8 kEndOfImage = 0xD9;

quint8 byteAt(QByteArrayView bytes, qsizetype index)
{
    return quint8(bytes[index]);
}

/// Markers that stand alone, without a length: the restarts, and the one that the arithmetic coder leaves.
bool standsAlone(quint8 marker)
{
    constexpr quint8 kTemporary = 0x01;
    constexpr quint8 kFirstRestart = 0xD0;
    constexpr quint8 kLastRestart = 0xD7;
    return marker == kTemporary || (marker >= kFirstRestart && marker <= kLastRestart);
}

/// The index of the next marker's first byte after coded data that starts at `from`; nothing if the bytes end first.
/// Within coded data a marker byte is followed by 0 (a stuffed byte) or by a restart.
std::optional<qsizetype> endOfCodedData(QByteArrayView bytes, qsizetype from)
{
    for (qsizetype index = from; index + 1 < bytes.size(); index += 2) {
        const auto found = std::find(bytes.begin() + index, bytes.end() - 1, char(kMarkerStart));
        index = found - bytes.begin();
        if (found == bytes.end() - 1)
            return std::nullopt;
        const quint8 next = byteAt(bytes, index + 1);
        if (next != 0 && !standsAlone(next))
            return index;
    }
    return std::nullopt;
}

/// Where the pixels of a BMP start, after its headers, masks and colours, or further where the file says so.
qint64 bmpPixelStart(QByteArrayView bytes, qint64 headerSize, int depth, quint32 coding)
{
    constexpr qint64 kFileHeader = 14;
    constexpr qint64 kInfoHeader = 40;
    constexpr quint32 kBitFields = 3;
    constexpr qint64 kMasks = 12;
    const bool isCore = headerSize < kInfoHeader; // only the core header is shorter, as `isWholeBmp` sees to
    const qint64 used = isCore ? 0 : qFromLittleEndian<quint32>(bytes.data() + kFileHeader + 32);
    const qint64 colours = used > 0 ? used : depth <= 8 ? qint64{1} << depth : 0;
    const qint64 masks = headerSize == kInfoHeader && coding == kBitFields ? kMasks : 0;
    const qint64 afterHeaders = kFileHeader + headerSize + masks + colours * (isCore ? 3 : 4);
    return std::max<qint64>(qFromLittleEndian<quint32>(bytes.data() + 10), afterHeaders);
}

/// Whether run-length codes from `start` reach their end, or fill every row, before the bytes end.
bool runsAreWhole(QByteArrayView bytes, qint64 start, qint64 rows, bool fourBits)
{
    enum Escape : quint8 { EndOfRow, EndOfPicture, Move };
    qint64 index = start;
    qint64 row = 0;
    while (row < rows) {
        if (index + 2 > bytes.size())
            return false;
        const quint8 count = byteAt(bytes, index);
        const quint8 code = byteAt(bytes, index + 1);
        index += 2;
        if (count > 0)
            continue;
        if (code == EndOfPicture)
            return row + 1 >= rows; // the rows that it leaves out would be made up
        if (code == EndOfRow) {
            ++row;
        } else if (code == Move) {
            if (index + 2 > bytes.size())
                return false;
            row += byteAt(bytes, index + 1);
            index += 2;
        } else {
            // Pixels as they are, padded to a whole number of 16-bit words.
            const qint64 size = fourBits ? (code + 1) / 2 : code;
            index += (size + 1) / 2 * 2;
        }
    }
    return index <= bytes.size();
}

/// The markers of the frame headers; the others of their range define tables.
bool isFrameHeader(quint8 marker)
{
    constexpr quint8 kFirstFrame = 0xC0;
    constexpr quint8 kLastFrame = 0xCF;
    constexpr quint8 kHuffmanTables = 0xC4;
    constexpr quint8 kReserved = 0xC8;
    constexpr quint8 kArithmeticTables = 0xCC;
    return marker >= kFirstFrame && marker <= kLastFrame && marker != kHuffmanTables && marker != kReserved
           && marker != kArithmeticTables;
}

/// Whether a frame's coefficients are Huffman codes, each of which takes a bit at least.
bool isHuffmanCoded(quint8 marker)
{
    constexpr quint8 kFirstArithmetic = 0xC9;
    return marker < kFirstArithmetic;
}

constexpr int kReadPrecision = 8;
/// The only other precision of the frames coded with the discrete cosine transform.
constexpr int kExtendedPrecision = 12;

/// Why the decoder cannot read a frame of that kind; empty if it can.
QString unsupportedJpegKind(const JpegOutline& outline)
{
    constexpr quint8 kLossless = 0xC3;
    constexpr quint8 kArithmeticLossless = 0xCB;
    constexpr quint8 kFirstHierarchical = 0xC5, kLastHierarchical = 0xC7;
    constexpr quint8 kFirstArithmeticHierarchical = 0xCD;
    const quint8 marker = outline.frameMarker;
    if (marker == kLossless || marker == kArithmeticLossless)
        return u"可逆圧縮の JPEG 画像には対応していません。"_s;
    if ((marker >= kFirstHierarchical && marker <= kLastHierarchical) || marker >= kFirstArithmeticHierarchical)
        return u"階層符号化の JPEG 画像には対応していません。"_s;
    if (marker != 0 && outline.precision == kExtendedPrecision)
        return u"%1 ビットの JPEG 画像には対応していません。"_s.arg(outline.precision);
    return {};
}

/// Whether the frame header, if there is one, holds a precision that no frame of its kind may have. Lossless and
/// hierarchical frames are refused as kinds before their precision counts.
bool hasImpossiblePrecision(const JpegOutline& outline)
{
    return outline.frameMarker != 0 && outline.precision != kReadPrecision && outline.precision != kExtendedPrecision;
}

/// Notes the frame's kind and size, and the blocks of its first component, each of which holds a coded DC
/// coefficient.
void readFrameHeader(QByteArrayView header, quint8 marker, JpegOutline& outline)
{
    constexpr qsizetype kFixed = 6;
    constexpr qsizetype kComponent = 3;
    outline.frameMarker = marker;
    if (header.size() < kFixed)
        return;
    outline.precision = byteAt(header, 0);
    outline.height = qFromBigEndian<quint16>(header.data() + 1);
    outline.width = qFromBigEndian<quint16>(header.data() + 3);
    const qsizetype components = std::min<qsizetype>(byteAt(header, 5), (header.size() - kFixed) / kComponent);
    if (components == 0 || !isHuffmanCoded(marker))
        return;
    int mostAcross = 1, mostDown = 1;
    for (qsizetype c = 0; c < components; ++c) {
        const quint8 sampling = byteAt(header, kFixed + c * kComponent + 1);
        mostAcross = std::max(mostAcross, sampling >> 4);
        mostDown = std::max(mostDown, sampling & 0xF);
    }
    const quint8 first = byteAt(header, kFixed + 1);
    const auto blocks = [](qint64 samples, int factor, int most) {
        constexpr qint64 kBlock = 8;
        const qint64 own = (samples * std::max(factor, 1) + most - 1) / most;
        return (own + kBlock - 1) / kBlock;
    };
    outline.leastCodedBits =
        blocks(outline.width, first >> 4, mostAcross) * blocks(outline.height, first & 0xF, mostDown);
}

} // namespace

std::optional<JpegOutline> jpegOutline(QByteArrayView bytes)
{
    if (bytes.size() < 2 || byteAt(bytes, 0) != kMarkerStart)
        return std::nullopt;
    JpegOutline outline;
    qsizetype index = 2;
    while (true) {
        // Bytes that are no marker are passed over, as decoders do; a marker may be padded with more marker bytes.
        index =
            std::find(bytes.begin() + std::min(index, bytes.size()), bytes.end(), char(kMarkerStart)) - bytes.begin();
        while (index < bytes.size() && byteAt(bytes, index) == kMarkerStart)
            ++index;
        if (index >= bytes.size())
            return std::nullopt;
        const quint8 marker = byteAt(bytes, index++);
        if (marker == kEndOfImage)
            return outline;
        if (marker == 0 || standsAlone(marker))
            continue;
        if (index + 2 > bytes.size())
            return std::nullopt;
        const qsizetype length = qFromBigEndian<quint16>(bytes.data() + index);
        if (length < 2 || index + length > bytes.size())
            return std::nullopt;
        if (isFrameHeader(marker) && outline.frameMarker == 0)
            readFrameHeader(bytes.sliced(index + 2, length - 2), marker, outline);
        index += length;
        if (marker == kStartOfScan) {
            ++outline.scans;
            const std::optional<qsizetype> end = endOfCodedData(bytes, index);
            if (!end)
                return std::nullopt;
            outline.codedBytes += *end - index;
            index = *end;
        }
    }
}

std::optional<qint64> jpegScanCount(QByteArrayView bytes)
{
    const std::optional<JpegOutline> outline = jpegOutline(bytes);
    return outline ? std::optional(outline->scans) : std::nullopt;
}

bool isWholeBmp(QByteArrayView bytes)
{
    constexpr qsizetype kHeaders = 14 + 12;
    if (bytes.size() < kHeaders)
        return false;
    constexpr qint64 kCoreHeader = 12;
    constexpr qint64 kInfoHeader = 40;
    constexpr int kDeepest = 64;
    const qint64 headerSize = qFromLittleEndian<quint32>(bytes.data() + 14);
    const bool isCore = headerSize == kCoreHeader;
    if (!isCore && headerSize < kInfoHeader)
        return true;
    if (!isCore && bytes.size() < 14 + kInfoHeader)
        return false;
    const char* field = bytes.data() + 18;
    const qint64 width = isCore ? qFromLittleEndian<quint16>(field) : qFromLittleEndian<qint32>(field);
    const qint64 height =
        std::abs(isCore ? qint64{qFromLittleEndian<quint16>(field + 2)} : qint64{qFromLittleEndian<qint32>(field + 4)});
    const int depth = qFromLittleEndian<quint16>(field + (isCore ? 6 : 10));
    const quint32 coding = isCore ? 0 : qFromLittleEndian<quint32>(field + 12);
    if (!isPossiblePictureSize(width, height) || depth > kDeepest)
        return true;

    enum Coding : quint32 { Plain, Runs8, Runs4, BitFields, AlphaBitFields = 6 };
    const qint64 start = bmpPixelStart(bytes, headerSize, depth, coding);
    if (coding == Runs8 || coding == Runs4)
        return runsAreWhole(bytes, start, height, coding == Runs4);
    if (coding != Plain && coding != BitFields && coding != AlphaBitFields)
        return true;
    const qint64 rowSize = (width * depth + 31) / 32 * 4;
    return start + rowSize * height <= bytes.size();
}

Result<> checkPictureStructure(QByteArrayView bytes, PictureType type)
{
    const Failure damaged{u"画像データが壊れています。"_s};
    if (type == PictureType::Bmp)
        return isWholeBmp(bytes) ? Result<>() : damaged;
    if (type == PictureType::Gif) {
        GifReader reader(bytes.toByteArray());
        if (reader.nextFrame())
            return {};
        return reader.metTooLargeFrame() ? Failure{u"画像が大きすぎます。"_s} : damaged;
    }
    if (type != PictureType::Jpeg)
        return {};
    const std::optional<JpegOutline> outline = jpegOutline(bytes);
    if (!outline)
        return damaged;
    if (const QString unsupported = unsupportedJpegKind(*outline); !unsupported.isEmpty())
        return Failure{unsupported};
    if (hasImpossiblePrecision(*outline))
        return damaged;
    if (outline->scans > kMostJpegScans)
        return Failure{u"JPEG 画像のスキャンが多すぎます。%1 スキャンまでです。"_s.arg(kMostJpegScans)};
    if (outline->scans * outline->width * outline->height > kMostJpegScanPixels)
        return Failure{u"JPEG 画像のスキャンが多すぎます。スキャン数と画素数の積は %1 までです。"_s.arg(
            countText(kMostJpegScanPixels))};
    return outline->codedBytes * 8 < outline->leastCodedBits ? damaged : Result<>();
}

} // namespace platform
