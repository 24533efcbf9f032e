#pragma once

// The four ways in which a segment holds its characters (ISO/IEC 18004, 7.4).

#include <QByteArray>
#include <QString>

#include <array>

/// The values are the mode indicators of the bit stream.
enum class QRMode { Numeric = 1, Alphanumeric = 2, Byte = 4, Kanji = 8 };

namespace QRCodeModule {

/// The width in bits of a segment's character count (table 3).
int GetDataLengthBitNum(int version, QRMode mode);

/// The value of a character in alphanumeric mode (table 5); 0 for one that the mode does not have.
int GetAlphaNumericValue(char character);

/// The two characters of a pair value, or with `single` the one character of a value. Beyond the table, a pair gives
/// "00" and a single value nothing.
QByteArray ConvertAlphaNumeric(int value, bool single);

/// Whether a two-byte Shift_JIS code lies in one of the two ranges of Kanji mode.
constexpr bool CheckKanjiRange(int code)
{
    return (code >= 0x8140 && code <= 0x9FFC) || (code >= 0xE040 && code <= 0xEBBF);
}

/// "N", "A", "K", and "B" for anything else.
QString GetEncodeNumToKigou(QRMode mode);

/// The name shown for one mode letter, in either case; "Mix:" and the letters for any other text.
QString GetEncodeModeName(const QString& letters);

} // namespace QRCodeModule

namespace engine {

inline constexpr int kModeIndicatorBits = 4;

constexpr bool isModeIndicator(int value)
{
    const auto mode = QRMode(value);
    return mode == QRMode::Numeric || mode == QRMode::Alphanumeric || mode == QRMode::Byte || mode == QRMode::Kanji;
}

/// The last version of each range within which the character counts keep their widths (table 3).
inline constexpr std::array kCountWidthLimits{9, 26, 40};

/// The header that links the symbols of a set: its indicator, then position, last position and parity (8.1).
inline constexpr int kStructuredAppendIndicator = 3;
inline constexpr int kPositionBits = 4;
inline constexpr int kParityBits = 8;
inline constexpr int kStructuredAppendBits = kModeIndicatorBits + 2 * kPositionBits + kParityBits;

/// The characters of alphanumeric mode, in the order of their values. The digits lead.
inline constexpr QByteArrayView kAlphanumerics = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";

/// A mode packs its characters in groups; a shorter last group takes its share of the bits, rounded up.
struct Packing {
    int groupSize;
    int groupBits;
    int bytesPerCharacter = 1;

    constexpr qsizetype bitsFor(qsizetype characters) const
    {
        return (characters * groupBits + groupSize - 1) / groupSize;
    }

    /// The most characters that `bits` hold.
    constexpr qsizetype charactersIn(qsizetype bits) const { return bits * groupSize / groupBits; }
};

constexpr Packing packingOf(QRMode mode)
{
    switch (mode) {
    case QRMode::Numeric:
        return {.groupSize = 3, .groupBits = 10};
    case QRMode::Alphanumeric:
        return {.groupSize = 2, .groupBits = 11};
    case QRMode::Kanji:
        return {.groupSize = 1, .groupBits = 13, .bytesPerCharacter = 2};
    default:
        return {.groupSize = 1, .groupBits = 8};
    }
}

/// The 13-bit value of a Shift_JIS code of Kanji mode (7.4.6).
constexpr int kanjiValue(int code)
{
    const int offset = code - (code < 0xE040 ? 0x8140 : 0xC140);
    return (offset >> 8) * 0xC0 + (offset & 0xFF);
}

/// The reverse of `kanjiValue`.
constexpr int kanjiCode(int value)
{
    const int offset = value / 0xC0 * 0x100 + value % 0xC0;
    return offset + (offset <= 0x9FFC - 0x8140 ? 0x8140 : 0xC140);
}

} // namespace engine
