/*
 * Computes the contents of the table files in memory and returns them with their names. The
 * Reed-Solomon files need only the field arithmetic, while frames and placements are read off one
 * SymbolLayout per version. For a placement, the codewords are first shared out among blocks, then
 * numbered block by block and interleaved; that numbering finally reorders the layout's path, and
 * the result is written out as bytes.
 */
#include "engine/tables/TableProducer.h"

#include "engine/tables/Standard.h"
#include "engine/tables/SymbolLayout.h"
#include "engine/tables/TableFiles.h"

#include <algorithm>

using namespace QRCodeModule;

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Position = SymbolLayout::Position;

/// The product in GF(2^8) with the field polynomial x^8 + x^4 + x^3 + x^2 + 1 (7.5.2).
std::uint8_t fieldProduct(unsigned a, unsigned b)
{
    unsigned product = 0;
    // Adds a shifted copy of `a` for each set bit of `b`. Reducing after every shift keeps `a`
    // below 256, given that it starts there: 128 times 2 becomes 256, then 256 ^ 285 = 29.
    for (; b != 0; b >>= 1) {
        if (b & 1)
            product ^= a;
        a <<= 1;
        if (a & 0x100)
            a ^= 0b100011101;
    }
    return product;
}

/// The coefficients of (x - 2^0)(x - 2^1)...(x - 2^(degree - 1)), highest degree first (annex A).
Bytes generatorPolynomial(int degree)
{
    Bytes polynomial{1};
    std::uint8_t root = 1;
    for (int i = 0; i < degree; ++i, root = fieldProduct(root, 2)) {
        polynomial.push_back(0);
        // Runs downwards because each term needs its left neighbour from before this round.
        // Subtraction is XOR in this field, so {1, 1} times (x - 2) becomes {1, 3, 2}.
        for (int term = i + 1; term > 0; --term)
            polynomial[term] ^= fieldProduct(polynomial[term - 1], root);
    }
    return polynomial;
}

Bytes rscFile(int eccCount)
{
    const Bytes generator = generatorPolynomial(eccCount);
    Bytes file;
    for (unsigned factor = 0; factor < 256; ++factor) {
        // Term 0 is left out, being 1 in every generator. Each factor thus has a row of `eccCount`
        // bytes, which starts at factor * eccCount.
        for (int term = 1; term <= eccCount; ++term)
            file.push_back(fieldProduct(factor, generator[term]));
    }
    return file;
}

Bytes qrvfrFile(const SymbolLayout& layout)
{
    Bytes file;
    for (int y = 0; y < layout.side(); ++y) {
        // Modules that depend on the message, level or mask count as not dark here. Version 1
        // takes 21 rows of 22 bytes, newline included.
        for (int x = 0; x < layout.side(); ++x)
            file.push_back(layout.isFixedDark({x, y}) ? kFrameDark : '0');
        file.push_back('\n');
    }
    return file;
}

/// Bit k is set where data mask pattern k inverts the module (table 10).
std::uint8_t maskBits(Position position)
{
    const int i = position.y;
    const int j = position.x;
    const std::array<bool, kMaskCount> inverts{
        (i + j) % 2 == 0,
        i % 2 == 0,
        j % 3 == 0,
        (i + j) % 3 == 0,
        (i / 2 + j / 3) % 2 == 0,
        i * j % 2 + i * j % 3 == 0,
        (i * j % 2 + i * j % 3) % 2 == 0,
        ((i + j) % 2 + i * j % 3) % 2 == 0,
    };
    unsigned bits = 0;
    // At x = 1, y = 0 the patterns 1, 4, 5 and 6 invert, which gives 2 + 16 + 32 + 64 = 114.
    for (int mask = 0; mask < kMaskCount; ++mask)
        bits |= unsigned(inverts[mask]) << mask;
    return bits;
}

/// The number of data codewords in each block.
std::vector<int> dataBlockLengths(int version, int level)
{
    const int blocks = kBlockStructures[version][level].blocks;
    const int codewords = maxDataBitsArray[level][version] / 8;
    std::vector<int> lengths(blocks, codewords / blocks);
    // The remainder goes to the last blocks, one codeword each. Version 5 at level Q has 62 data
    // codewords in 4 blocks: 15, 15, 16, 16.
    std::fill(lengths.end() - codewords % blocks, lengths.end(), codewords / blocks + 1);
    return lengths;
}

/// Numbers the codewords of the blocks one block after the other, and adds those numbers to the message column by
/// column (7.6).
void appendInterleaved(std::vector<int>& message, const std::vector<int>& blockLengths)
{
    // Taken before anything is added, so that a second call numbers its codewords after those of
    // the first.
    const int first = static_cast<int>(message.size());
    // The last block is the longest, so its length bounds the columns; shorter blocks are skipped
    // once used up. Lengths 2 and 3 give 0, 2, 1, 3, 4.
    for (int column = 0; column < blockLengths.back(); ++column) {
        int blockStart = first;
        for (const int length : blockLengths) {
            if (column < length)
                message.push_back(blockStart + column);
            blockStart += length;
        }
    }
}

/// The module of each bit in the engine's order, in which the blocks follow one another whole.
std::vector<Position> streamPositions(const SymbolLayout& layout, const std::vector<int>& dataLengths, int eccCount)
{
    std::vector<int> message;
    appendInterleaved(message, dataLengths);
    appendInterleaved(message, std::vector<int>(dataLengths.size(), eccCount));

    const std::vector<Position> order = layout.placementOrder();
    std::vector<Position> positions = order; // The remainder bits stay where they are.
    // `message[place]` is the block-by-block number of the codeword at that place in the symbol.
    // In version 5 at level Q, place 1 holds codeword 15, so path entries 8 to 15 move to 120 to
    // 127. Copying from the untouched `order` keeps entries from being overwritten before they are
    // read.
    for (int place = 0; place < std::ssize(message); ++place)
        std::copy_n(order.begin() + 8 * place, 8, positions.begin() + 8 * message[place]);
    return positions;
}

void appendColumnsThenRows(Bytes& file, const std::vector<Position>& positions)
{
    // A coordinate is at most 176, in version 40, and so fits a byte.
    for (const Position position : positions)
        file.push_back(position.x);
    for (const Position position : positions)
        file.push_back(position.y);
}

Bytes qrvFile(const SymbolLayout& layout, int version, int level)
{
    const int eccCount = kBlockStructures[version][level].eccPerBlock;
    const std::vector<int> dataLengths = dataBlockLengths(version, level);
    const std::vector<Position> positions = streamPositions(layout, dataLengths, eccCount);

    Bytes file;
    appendColumnsThenRows(file, positions);
    for (const Position position : positions)
        file.push_back(maskBits(position));
    appendColumnsThenRows(file, layout.secondFormatCopy());
    file.push_back(eccCount);
    // Each entry is a whole block, data and error correction together, and zeros fill the rest.
    // The longest list has 81 blocks.
    for (int block = 0; block < kBlockListSize; ++block)
        file.push_back(block < std::ssize(dataLengths) ? dataLengths[block] + eccCount : 0);
    return file;
}

} // namespace

std::vector<TableFile> produceTableFiles()
{
    std::vector<TableFile> files;
    files.reserve(kRscCounts.size() + kMaxVersion * (1 + kLevelCount));
    for (const int eccCount : kRscCounts)
        files.push_back({rscFileName(eccCount), rscFile(eccCount)});
    for (int version = 1; version <= kMaxVersion; ++version) {
        // The layout depends on the version alone, so the frame and all four levels share it.
        const SymbolLayout layout(version);
        files.push_back({qrvfrFileName(version), qrvfrFile(layout)});
        for (int level = 0; level < kLevelCount; ++level)
            files.push_back({qrvFileName(version, level), qrvFile(layout, version, level)});
    }
    return files;
}

} // namespace engine
