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
            return true;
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

} // namespace

std::optional<qint64> jpegScanCount(QByteArrayView bytes)
{
    if (bytes.size() < 2 || byteAt(bytes, 0) != kMarkerStart)
        return std::nullopt;
    qint64 scans = 0;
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
            return scans;
        if (marker == 0 || standsAlone(marker))
            continue;
        if (index + 2 > bytes.size())
            return std::nullopt;
        const qsizetype length = qFromBigEndian<quint16>(bytes.data() + index);
        if (length < 2 || index + length > bytes.size())
            return std::nullopt;
        index += length;
        if (marker == kStartOfScan) {
            ++scans;
            const std::optional<qsizetype> end = endOfCodedData(bytes, index);
            if (!end)
                return std::nullopt;
            index = *end;
        }
    }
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
    if (type == PictureType::Gif)
        return GifReader(bytes.toByteArray()).nextFrame() ? Result<>() : damaged;
    if (type != PictureType::Jpeg)
        return {};
    const std::optional<qint64> scans = jpegScanCount(bytes);
    if (!scans)
        return damaged;
    if (*scans > kMostJpegScans)
        return Failure{u"JPEG 画像のスキャンが多すぎます。%1 スキャンまでです。"_s.arg(kMostJpegScans)};
    return {};
}

} // namespace platform
