/*
 * Writes the format word of a symbol into its two places and reads it back from either. The tables
 * of coordinates run from the most significant bit to the least, for writing and reading alike. A
 * word's index in `formatInformationArray` encodes both level and mask, and decoding comes down to
 * finding that index.
 */
#include "engine/FormatInformation.h"

#include <algorithm>

using namespace QRCodeModule;

namespace engine {
namespace {

constexpr int kCheckBits = 10;

unsigned wordOf(int level, int mask)
{
    // With eight masks, level 2 and mask 5 are entry 21, which `formatOfEntry` splits again into
    // 21 / 8 = 2 and 21 % 8 = 5.
    return formatInformationArray[level * kMaskCount + mask];
}

SymbolFormat formatOfEntry(int entry)
{
    return {.level = entry / kMaskCount, .mask = entry % kMaskCount};
}

unsigned readCopy(const ModuleMatrix& matrix, const FormatCoordinates& columns, const FormatCoordinates& rows)
{
    unsigned word = 0;
    for (int i = 0; i < kFormatBits; ++i)
        word = word << 1 | (matrix.at(columns[i], rows[i]) != 0);
    return word;
}

/// The format with the same ten check bits, or failing that the one with the same five data bits.
SymbolFormat formatOfWord(unsigned word)
{
    for (int entry = 0; entry < std::ssize(formatInformationArray); ++entry) {
        // Two different format words differ in at least 7 of their 15 bits, so no two share all
        // ten check bits, and the first match is the only one.
        if ((formatInformationArray[entry] ^ word) % (1 << kCheckBits) == 0)
            return formatOfEntry(entry);
    }
    // Entry 0 is the bare pattern with which all words are masked.
    return formatOfEntry(int((formatInformationArray[0] ^ word) >> kCheckBits));
}

} // namespace

void setFormatInformation(ModuleMatrix& matrix, const PlacementTable& table, int mask)
{
    const unsigned word = wordOf(table.level, mask);
    for (int i = 0; i < kFormatBits; ++i) {
        const quint8 cell = ModuleMatrix::underEveryMask(word >> (kFormatBits - 1 - i) & 1);
        matrix.at(formatInformationX1[i], formatInformationY1[i]) = cell;
        matrix.at(table.formatInformationX2[i], table.formatInformationY2[i]) = cell;
    }
}

SymbolFormat DecodeFormatInfo(const ModuleMatrix& matrix)
{
    return formatOfWord(readCopy(matrix, formatInformationX1, formatInformationY1));
}

SymbolFormat decodeSecondFormatCopy(const ModuleMatrix& matrix, const PlacementTable& table)
{
    return formatOfWord(readCopy(matrix, table.formatInformationX2, table.formatInformationY2));
}

bool isMisreadFormat(const ModuleMatrix& matrix, const PlacementTable& table, int mask)
{
    const unsigned first = readCopy(matrix, formatInformationX1, formatInformationY1);
    const unsigned second = readCopy(matrix, table.formatInformationX2, table.formatInformationY2);
    // Counts the wrong modules over both copies, so damage to one can be outweighed by the other.
    const auto distance = [=](unsigned word) { return std::popcount(word ^ first) + std::popcount(word ^ second); };
    const int assumed = distance(wordOf(table.level, mask));
    // A perfect match cannot be beaten, and a tie keeps the assumed format: at 4 wrong modules,
    // another word needs 3 or fewer.
    return assumed > 0
           && std::ranges::any_of(formatInformationArray, [=](unsigned word) { return distance(word) < assumed; });
}

} // namespace engine
