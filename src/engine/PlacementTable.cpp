/*
 * Turns the bytes of a placement file into a table that a matrix can use directly, and judges
 * whether it fits its version and level. A file that is too short gives no table, while one with
 * impossible content gives a table whose `isSound` is false, so callers have to check both. The
 * matrix indexes its cells by this table without a bounds check.
 */
#include "engine/PlacementTable.h"

#include "engine/ModuleMatrix.h"
#include "engine/QRCodeDataModule.h"
#include "engine/tables/TableFiles.h"

#include <algorithm>
#include <numeric>

using namespace QRCodeModule;
using QRCodeDataModule::LoadStringStream;

namespace engine {
namespace {

bool allBelow(QByteArrayView coordinates, int limit)
{
    // Taking the byte as `quint8` matters: as a signed `char`, 200 would be negative and pass as
    // below the limit.
    return std::ranges::all_of(coordinates, [limit](quint8 coordinate) { return coordinate < limit; });
}

/// The list holds the total length of each block, and ends at a zero.
std::vector<int> dataLengthsOf(QByteArrayView blockList, int eccCount)
{
    std::vector<int> lengths;
    for (const quint8 total : blockList) {
        if (total == 0)
            break;
        // For version 1 at level M, a total of 26 with 10 error correction codewords leaves 16
        // data codewords. A total no larger than `eccCount` gives zero or less, which
        // `blocksAddUp` rejects.
        lengths.push_back(total - eccCount);
    }
    return lengths;
}

bool blocksAddUp(const PlacementTable& table)
{
    const std::vector<int>& lengths = table.dataBlockLengths;
    const int dataCodewords = std::reduce(lengths.begin(), lengths.end());
    // Lengths are checked one by one as well, since a negative one could cancel out in the sum.
    // One block of 16 + 10 passes for version 1 at level M: 8 * 16 = 128 data bits, and 26
    // codewords.
    return std::ranges::all_of(lengths, [](int length) { return length > 0; })
           && 8 * dataCodewords == maxDataBitsArray[table.level][table.version]
           && dataCodewords + table.rsEccCodewords * std::ssize(lengths) == maxCodewordsArray[table.version];
}

} // namespace

std::optional<PlacementTable> PlacementTable::parse(QByteArrayView file, int version, int level)
{
    const int side = modulesPerSide(version);
    const int bits = encodingRegionSize(version);
    // The reads follow the order of the lists in the file, so they cannot be rearranged. Checking
    // the size of the last one covers the file's length.
    const QByteArrayView matrixX = LoadStringStream(file, bits);
    const QByteArrayView matrixY = LoadStringStream(file, bits);
    const QByteArrayView masks = LoadStringStream(file, bits);
    const QByteArrayView formatX = LoadStringStream(file, kFormatBits);
    const QByteArrayView formatY = LoadStringStream(file, kFormatBits);
    const QByteArrayView eccCount = LoadStringStream(file, 1);
    const QByteArrayView blockList = LoadStringStream(file, kBlockListSize);
    if (blockList.size() < kBlockListSize)
        return std::nullopt;

    PlacementTable table{.version = version, .level = level};
    table.cells.resize(bits);
    // Coordinates become indexes here, with the row padding included, so the table fits only a
    // matrix of this side. The largest, 176 + 179 * 176 = 31680 for version 40, still fits in
    // `quint16`.
    for (int bit = 0; bit < bits; ++bit)
        table.cells[bit] = ModuleMatrix::cellIndex(side, quint8(matrixX[bit]), quint8(matrixY[bit]));
    table.maskArray.assign(masks.begin(), masks.end());
    std::ranges::copy(formatX, table.formatInformationX2.begin());
    std::ranges::copy(formatY, table.formatInformationY2.begin());
    table.rsEccCodewords = quint8(eccCount.front());
    table.dataBlockLengths = dataLengthsOf(blockList, table.rsEccCodewords);
    table.isSound = allBelow(matrixX, side) && allBelow(matrixY, side) && allBelow(formatX, side)
                    && allBelow(formatY, side) && blocksAddUp(table);
    return table;
}

} // namespace engine
