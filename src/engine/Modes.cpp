/*
 * Keeps the letter, shown name and count widths of a mode in one table that the lookups below
 * share, and converts alphanumeric characters to values and back. Both directions come from
 * `kAlphanumerics`, one by an inverse table built at compile time, so they cannot drift apart.
 */
#include "engine/Modes.h"

#include "platform/Literals.h"

using engine::kAlphanumerics;
using engine::kCountWidthLimits;

namespace QRCodeModule {
namespace {

struct ModeFacts {
    QRMode mode;
    QStringView letter;
    QStringView name;
    std::array<int, kCountWidthLimits.size()> countBits;
};

// The 8-bit row must stay first, because `factsOf` falls back on the front row.
constexpr std::array<ModeFacts, 4> kModes{{
    {QRMode::Byte, u"B", u"8Bits", {8, 16, 16}},
    {QRMode::Numeric, u"N", u"数値", {10, 12, 14}},
    {QRMode::Alphanumeric, u"A", u"Alphanumeric", {9, 11, 13}},
    {QRMode::Kanji, u"K", u"Kanji", {8, 10, 12}},
}};

/// An unknown mode counts as 8-bit.
const ModeFacts& factsOf(QRMode mode)
{
    for (const ModeFacts& facts : kModes) {
        if (facts.mode == mode)
            return facts;
    }
    return kModes.front();
}

constexpr auto kAlphanumericValues = [] {
    // Zero-filled, so a character outside the mode reads as 0. The casts to `quint8` keep a
    // negative `char` from indexing before the table.
    std::array<quint8, 256> values{};
    for (int value = 0; value < kAlphanumerics.size(); ++value)
        values[quint8(kAlphanumerics[value])] = value;
    return values;
}();

} // namespace

int GetDataLengthBitNum(int version, QRMode mode)
{
    // Each limit passed moves one column on: version 9 gives 0, version 10 gives 1 and version 27
    // gives 2, so a numeric count there takes 14 bits.
    const int range = (version > kCountWidthLimits[0]) + (version > kCountWidthLimits[1]);
    return factsOf(mode).countBits[range];
}

int GetAlphaNumericValue(char character)
{
    return kAlphanumericValues[quint8(character)];
}

QByteArray ConvertAlphaNumeric(int value, bool single)
{
    constexpr int kCount = kAlphanumerics.size();
    if (single)
        return value >= 0 && value < kCount ? QByteArray(1, kAlphanumerics[value]) : QByteArray();
    if (value < 0 || value >= kCount * kCount)
        return "00"_ba;
    // A pair is a two-digit number in base 45: 461 = 10 * 45 + 11 gives "AB".
    const std::array pair{kAlphanumerics[value / kCount], kAlphanumerics[value % kCount]};
    return {pair.data(), std::ssize(pair)};
}

QString GetEncodeNumToKigou(QRMode mode)
{
    const QStringView letter = factsOf(mode).letter;
    // Shares the characters instead of copying them, which holds because the letters are literals
    // that live as long as the program.
    return QString::fromRawData(letter.data(), letter.size());
}

QString GetEncodeModeName(const QString& letters)
{
    for (const ModeFacts& facts : kModes) {
        if (letters.compare(facts.letter, Qt::CaseInsensitive) == 0)
            return facts.name.toString();
    }
    return u"Mix:"_s + letters;
}

} // namespace QRCodeModule
