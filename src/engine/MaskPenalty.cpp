// A rule is a bitwise formula over cells, so it judges all eight masks at once; and it is applied to a word of eight
// cells, so one evaluation judges 64 modules. What remains is to count the hits of each mask.

#include "engine/MaskPenalty.h"

#include <algorithm>
#include <cstring>

using namespace QRCodeModule;

namespace engine {
namespace {

constexpr int kBlockPoints = 3;
constexpr int kFinderLikePoints = 40;

using Cells = std::span<const quint8>;
using Word = quint64;
constexpr int kCellsPerWord = sizeof(Word);

Word wordAt(Cells cells, int index)
{
    Word word = 0;
    std::memcpy(&word, cells.subspan(index, kCellsPerWord).data(), kCellsPerWord);
    return word;
}

/// The sum of the low halves of the word's bytes.
int sumOfLowNibbles(Word word)
{
    return int((word & 0x0F0F0F0F0F0F0F0F) * 0x0101010101010101 >> 56);
}

/// For each mask, at how many cells of the matrix `rule` sets that mask's bit. It must set none in the padding.
template <typename Rule>
PerMask countHits(const ModuleMatrix& matrix, Rule rule)
{
    // A tally is sixteen 4-bit counters: for each cell of a word, one for mask k and one for mask k + 4.
    constexpr int kCellsUntilFull = 15 * kCellsPerWord;
    const int end = matrix.side() * matrix.stride();
    PerMask hits{};
    for (int start = 0; start < end; start += kCellsUntilFull) {
        std::array<Word, 4> tallies{};
        for (int i = start; i < std::min(start + kCellsUntilFull, end); i += kCellsPerWord) {
            const Word found = rule(i);
            for (int k = 0; k < 4; ++k)
                tallies[k] += found >> k & 0x1111111111111111;
        }
        for (int k = 0; k < 4; ++k) {
            hits[k] += sumOfLowNibbles(tallies[k]);
            hits[k + 4] += sumOfLowNibbles(tallies[k] >> 4);
        }
    }
    return hits;
}

void addPoints(PerMask& penalties, int points, const PerMask& hits)
{
    for (int mask = 0; mask < kMaskCount; ++mask)
        penalties[mask] += points * hits[mask];
}

/// The matrix as seen along its rows or down its columns.
struct Direction {
    /// From a cell to the next of its line.
    int step;

    /// For each cell, the masks under which the next module has the same colour; none at the end of a line.
    std::vector<quint8> sameAsNext;
};

Direction direction(const ModuleMatrix& matrix, int dx, int dy)
{
    const Cells cells = matrix.cells();
    Direction result{ModuleMatrix::cellIndex(matrix.side(), dx, dy), std::vector<quint8>(cells.size())};
    for (int y = 0; y < matrix.side() - dy; ++y) {
        const auto row = cells.begin() + y * matrix.stride();
        std::transform(row, row + matrix.side() - dx, row + result.step,
                       result.sameAsNext.begin() + y * matrix.stride(),
                       [](quint8 cell, quint8 next) { return quint8(~(cell ^ next)); });
    }
    return result;
}

/// A run of n >= 5 equal modules costs n - 2: one point for each of its n - 4 stretches of five, and two for its end.
void addRunPoints(PerMask& penalties, const ModuleMatrix& matrix, const Direction& line)
{
    const auto same = [cells = Cells(line.sameAsNext), step = line.step](int i, int n) {
        return wordAt(cells, i + n * step);
    };
    const auto fiveEqual = [same](int i) { return same(i, 0) & same(i, 1) & same(i, 2) & same(i, 3); };
    addPoints(penalties, 1, countHits(matrix, fiveEqual));
    addPoints(penalties, 2, countHits(matrix, [=](int i) { return fiveEqual(i) & ~same(i, 4); }));
}

void addFinderLikePoints(PerMask& penalties, const ModuleMatrix& matrix, const Direction& line)
{
    const auto finderLike = [cells = matrix.cells(), step = line.step](int i) {
        const auto dark = [=](int n) { return wordAt(cells, i + n * step); };
        return dark(0) & ~dark(1) & dark(2) & dark(3) & dark(4) & ~dark(5) & dark(6);
    };
    addPoints(penalties, kFinderLikePoints, countHits(matrix, finderLike));
}

void addBlockPoints(PerMask& penalties, const ModuleMatrix& matrix, Cells sameAsRight, Cells sameAsBelow)
{
    const auto twoByTwo = [=, stride = matrix.stride()](int i) {
        return wordAt(sameAsRight, i) & wordAt(sameAsBelow, i) & wordAt(sameAsRight, i + stride);
    };
    addPoints(penalties, kBlockPoints, countHits(matrix, twoByTwo));
}

void addBalancePoints(PerMask& penalties, const ModuleMatrix& matrix, int totalBits)
{
    const PerMask dark = countHits(matrix, [cells = matrix.cells()](int i) { return wordAt(cells, i); });
    for (int mask = 0; mask < kMaskCount; ++mask)
        penalties[mask] += d4Value[20 * dark[mask] / totalBits];
}

} // namespace

PerMask maskPenalties(const ModuleMatrix& matrix, int totalBits)
{
    const Direction rows = direction(matrix, 1, 0);
    const Direction columns = direction(matrix, 0, 1);
    PerMask penalties{};
    for (const Direction* line : {&rows, &columns}) {
        addRunPoints(penalties, matrix, *line);
        addFinderLikePoints(penalties, matrix, *line);
    }
    addBlockPoints(penalties, matrix, rows.sameAsNext, columns.sameAsNext);
    addBalancePoints(penalties, matrix, totalBits);
    return penalties;
}

int selectMask(const ModuleMatrix& matrix, int totalBits)
{
    const PerMask penalties = maskPenalties(matrix, totalBits);
    return int(std::ranges::min_element(penalties) - penalties.begin());
}

} // namespace engine
