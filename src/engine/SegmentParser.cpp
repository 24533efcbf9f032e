#include "engine/SegmentParser.h"

#include "engine/BitStream.h"
#include "engine/EngineErrors.h"
#include "engine/Modes.h"

#include <algorithm>

using namespace QRCodeModule;

namespace engine {
namespace {

constexpr int kTerminator = 0b0000;
constexpr int kAlternativeByteIndicator = 0b1111;

std::optional<StructuredAppendHeader> readHeader(BitReader& stream)
{
    BitReader ahead = stream;
    if (ahead.bitsLeft() < kStructuredAppendBits || ahead.read(kModeIndicatorBits) != kStructuredAppendIndicator)
        return std::nullopt;
    const StructuredAppendHeader header{ahead.read(kPositionBits), ahead.read(kPositionBits), ahead.read(kParityBits)};
    stream = ahead;
    return header;
}

/// The mode of a segment's indicator; nothing for an indicator of another kind.
std::optional<QRMode> modeOf(int indicator)
{
    if (indicator == kAlternativeByteIndicator)
        return QRMode::Byte;
    return isModeIndicator(indicator) ? std::optional(QRMode(indicator)) : std::nullopt;
}

/// The text of a group of `size` characters, in any mode but 8-bit.
QByteArray groupText(QRMode mode, int value, int size)
{
    if (mode == QRMode::Numeric)
        return QByteArray::number(value).rightJustified(size, '0');
    if (mode == QRMode::Alphanumeric)
        return ConvertAlphaNumeric(value, size == 1);
    const int code = kanjiCode(value);
    return QByteArray(1, char(code >> 8)).append(char(code));
}

/// The stream must hold all `count` characters.
QByteArray DecodeDataLoad(BitReader& stream, QRMode mode, int count)
{
    QByteArray text;
    if (mode == QRMode::Byte) {
        text.resize(count);
        std::ranges::generate(text, [&stream] { return char(stream.read(8)); });
        return text;
    }
    const Packing packing = packingOf(mode);
    for (; count > 0; count -= packing.groupSize) {
        const int size = std::min(count, packing.groupSize);
        text += groupText(mode, stream.read(packing.bitsFor(size)), size);
    }
    return text;
}

/// False if the segment runs past the end of the stream.
bool readSegment(BitReader& stream, QRMode mode, int version, ParsedContent& content)
{
    const int countBits = GetDataLengthBitNum(version, mode);
    if (stream.bitsLeft() < countBits)
        return false;
    const int count = stream.read(countBits);
    if (stream.bitsLeft() < packingOf(mode).bitsFor(count))
        return false;
    content.modeLetters += GetEncodeNumToKigou(mode);
    content.characters += count;
    content.data += DecodeDataLoad(stream, mode, count);
    return true;
}

} // namespace

ParsedContent parseSegments(QByteArrayView dataCodewords, int version)
{
    BitReader stream(dataCodewords);
    ParsedContent content{.header = readHeader(stream)};
    // Fewer bits than an indicator takes are what is left of a terminator cut short.
    while (stream.bitsLeft() >= kModeIndicatorBits) {
        const int indicator = stream.read(kModeIndicatorBits);
        if (indicator == kTerminator)
            break;
        // What follows an ECI, an FNC1, a mode of another kind or a reserved indicator cannot be read, and the
        // segments before it are not all the data.
        const std::optional<QRMode> mode = modeOf(indicator);
        if (!mode) {
            content.error = kNotDecodedError;
            return content;
        }
        if (!readSegment(stream, *mode, version, content)) {
            content.error = kUnknownDecodeError;
            return content;
        }
    }
    if (content.modeLetters.isEmpty())
        content.error = kNotDecodedError;
    return content;
}

} // namespace engine
