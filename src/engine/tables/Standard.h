#pragma once

// The figures of ISO/IEC 18004:2015, as compile-time tables. Free of Qt, like the rest of this folder.
//
// A table by version is indexed by the version itself and holds 0 at index 0. A level index is the standard's
// two-bit error correction level indicator.

#include <array>
#include <bit>
#include <cstdint>

namespace QRCodeModule {

inline constexpr int kMaxVersion = 40;
inline constexpr int kMaskCount = 8;
inline constexpr int kMaxSymbolsInSet = 16;

enum LevelIndex { kLevelM, kLevelL, kLevelH, kLevelQ, kLevelCount };

inline constexpr std::array<int, kLevelCount> kLevelLetters{'M', 'L', 'H', 'Q'};

/// The level index for the character code of a capital letter; that of level M for any other code.
constexpr int levelOfLetter(int code)
{
    for (int level = 0; level < kLevelCount; ++level) {
        if (kLevelLetters[level] == code)
            return level;
    }
    return kLevelM;
}

constexpr bool isVersion(int version)
{
    return version >= 1 && version <= kMaxVersion;
}

constexpr bool isLevelIndex(int level)
{
    return level >= 0 && level < kLevelCount;
}

constexpr int modulesPerSide(int version)
{
    return 4 * version + 17;
}

template <typename T>
using ByVersion = std::array<T, kMaxVersion + 1>;

/// How the codewords of a symbol are shared out. Block lengths differ by one at most, the shorter blocks coming first.
struct BlockStructure {
    int blocks;
    int eccPerBlock;
};

// clang-format off
/// Data and error correction codewords together (table 1).
inline constexpr ByVersion<int> maxCodewordsArray{0,
      26,   44,   70,  100,  134,  172,  196,  242,  292,  346,
     404,  466,  532,  581,  655,  733,  815,  901,  991, 1085,
    1156, 1258, 1364, 1474, 1588, 1706, 1828, 1921, 2051, 2185,
    2323, 2465, 2611, 2761, 2876, 3034, 3196, 3362, 3532, 3706};

/// Modules of the encoding region that no codeword fills (table 1).
inline constexpr ByVersion<int> matrixRemainBit{0,
    0, 7, 7, 7, 7, 7, 0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 3, 3, 3, 3,
    4, 4, 4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0};

/// By version and level index (table 9).
inline constexpr ByVersion<std::array<BlockStructure, kLevelCount>> kBlockStructures{{
    {}, // M        L         H         Q
    {{{ 1, 10}, { 1,  7}, { 1, 17}, { 1, 13}}}, // 1
    {{{ 1, 16}, { 1, 10}, { 1, 28}, { 1, 22}}}, // 2
    {{{ 1, 26}, { 1, 15}, { 2, 22}, { 2, 18}}}, // 3
    {{{ 2, 18}, { 1, 20}, { 4, 16}, { 2, 26}}}, // 4
    {{{ 2, 24}, { 1, 26}, { 4, 22}, { 4, 18}}}, // 5
    {{{ 4, 16}, { 2, 18}, { 4, 28}, { 4, 24}}}, // 6
    {{{ 4, 18}, { 2, 20}, { 5, 26}, { 6, 18}}}, // 7
    {{{ 4, 22}, { 2, 24}, { 6, 26}, { 6, 22}}}, // 8
    {{{ 5, 22}, { 2, 30}, { 8, 24}, { 8, 20}}}, // 9
    {{{ 5, 26}, { 4, 18}, { 8, 28}, { 8, 24}}}, // 10
    {{{ 5, 30}, { 4, 20}, {11, 24}, { 8, 28}}}, // 11
    {{{ 8, 22}, { 4, 24}, {11, 28}, {10, 26}}}, // 12
    {{{ 9, 22}, { 4, 26}, {16, 22}, {12, 24}}}, // 13
    {{{ 9, 24}, { 4, 30}, {16, 24}, {16, 20}}}, // 14
    {{{10, 24}, { 6, 22}, {18, 24}, {12, 30}}}, // 15
    {{{10, 28}, { 6, 24}, {16, 30}, {17, 24}}}, // 16
    {{{11, 28}, { 6, 28}, {19, 28}, {16, 28}}}, // 17
    {{{13, 26}, { 6, 30}, {21, 28}, {18, 28}}}, // 18
    {{{14, 26}, { 7, 28}, {25, 26}, {21, 26}}}, // 19
    {{{16, 26}, { 8, 28}, {25, 28}, {20, 30}}}, // 20
    {{{17, 26}, { 8, 28}, {25, 30}, {23, 28}}}, // 21
    {{{17, 28}, { 9, 28}, {34, 24}, {23, 30}}}, // 22
    {{{18, 28}, { 9, 30}, {30, 30}, {25, 30}}}, // 23
    {{{20, 28}, {10, 30}, {32, 30}, {27, 30}}}, // 24
    {{{21, 28}, {12, 26}, {35, 30}, {29, 30}}}, // 25
    {{{23, 28}, {12, 28}, {37, 30}, {34, 28}}}, // 26
    {{{25, 28}, {12, 30}, {40, 30}, {34, 30}}}, // 27
    {{{26, 28}, {13, 30}, {42, 30}, {35, 30}}}, // 28
    {{{28, 28}, {14, 30}, {45, 30}, {38, 30}}}, // 29
    {{{29, 28}, {15, 30}, {48, 30}, {40, 30}}}, // 30
    {{{31, 28}, {16, 30}, {51, 30}, {43, 30}}}, // 31
    {{{33, 28}, {17, 30}, {54, 30}, {45, 30}}}, // 32
    {{{35, 28}, {18, 30}, {57, 30}, {48, 30}}}, // 33
    {{{37, 28}, {19, 30}, {60, 30}, {51, 30}}}, // 34
    {{{38, 28}, {19, 30}, {63, 30}, {53, 30}}}, // 35
    {{{40, 28}, {20, 30}, {66, 30}, {56, 30}}}, // 36
    {{{43, 28}, {21, 30}, {70, 30}, {59, 30}}}, // 37
    {{{45, 28}, {22, 30}, {74, 30}, {62, 30}}}, // 38
    {{{47, 28}, {24, 30}, {77, 30}, {65, 30}}}, // 39
    {{{49, 28}, {25, 30}, {81, 30}, {68, 30}}}, // 40
}};
// clang-format on

/// The data capacity in bits, by level index and version (table 7).
inline constexpr auto maxDataBitsArray = [] {
    std::array<ByVersion<int>, kLevelCount> bits{};
    for (int level = 0; level < kLevelCount; ++level) {
        for (int version = 1; version <= kMaxVersion; ++version) {
            const BlockStructure structure = kBlockStructures[version][level];
            bits[level][version] = 8 * (maxCodewordsArray[version] - structure.blocks * structure.eccPerBlock);
        }
    }
    return bits;
}();

/// `maxDataBitsArray` for unchecked arguments: a symbol that does not exist holds nothing.
constexpr int dataCapacity(int level, int version)
{
    return isLevelIndex(level) && isVersion(version) ? maxDataBitsArray[level][version] : 0;
}

/// The modules that carry codewords and remainder bits.
constexpr int encodingRegionSize(int version)
{
    return 8 * maxCodewordsArray[version] + matrixRemainBit[version];
}

/// Penalty points by the share of dark modules, in steps of 5 % (7.8.3.1, N4).
inline constexpr std::array d4Value{90, 80, 70, 60, 50, 40, 30, 20, 10, 0, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 90};

/// `data` followed by the check bits of the BCH code with that generator polynomial (annexes C and D).
constexpr unsigned withBchCheckBits(unsigned data, unsigned generator)
{
    const unsigned word = data << (std::bit_width(generator) - 1);
    unsigned remainder = word;
    while (std::bit_width(remainder) >= std::bit_width(generator))
        remainder ^= generator << (std::bit_width(remainder) - std::bit_width(generator));
    return word | remainder;
}

inline constexpr int kFormatBits = 15;

/// The format information as it stands in the symbol, at index level index * 8 + mask (7.9.1).
inline constexpr auto formatInformationArray = [] {
    std::array<unsigned, kLevelCount * kMaskCount> words{};
    for (unsigned entry = 0; entry < words.size(); ++entry)
        words[entry] = withBchCheckBits(entry, 0b10100110111) ^ 0b101010000010010;
    return words;
}();

/// The columns or the rows of one copy of the format information, most significant bit first.
using FormatCoordinates = std::array<std::uint8_t, kFormatBits>;

/// The copy beside the top-left finder pattern (figure 25).
inline constexpr FormatCoordinates formatInformationX1{0, 1, 2, 3, 4, 5, 7, 8, 8, 8, 8, 8, 8, 8, 8};
inline constexpr FormatCoordinates formatInformationY1{8, 8, 8, 8, 8, 8, 8, 8, 7, 5, 4, 3, 2, 1, 0};

inline constexpr int kFinderSize = 7;

/// The finder pattern, by row and column; 1 is dark (6.3.3).
inline constexpr std::array<std::array<std::uint8_t, kFinderSize>, kFinderSize> positionPattern{{
    {1, 1, 1, 1, 1, 1, 1},
    {1, 0, 0, 0, 0, 0, 1},
    {1, 0, 1, 1, 1, 0, 1},
    {1, 0, 1, 1, 1, 0, 1},
    {1, 0, 1, 1, 1, 0, 1},
    {1, 0, 0, 0, 0, 0, 1},
    {1, 1, 1, 1, 1, 1, 1},
}};

} // namespace QRCodeModule
