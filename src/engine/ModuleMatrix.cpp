/*
 * Fills, reads back and finishes the modules of a symbol, with one bit for each of the eight masks
 * in every cell. Because a mask only inverts modules, one XOR with the table's mask byte applies
 * all eight at once, and a single mask is picked out by its bit later.
 */
#include "engine/ModuleMatrix.h"

#include "engine/tables/TableFiles.h"
#include "platform/Picture.h"

#include <algorithm>

using namespace QRCodeModule;

namespace engine {

// The cells start at zero, which is light under every mask. Side 21 makes rows of 23 cells and 28
// rows, 644 cells in all.
ModuleMatrix::ModuleMatrix(int side)
    : m_side(side)
    , m_cells(cellIndex(side, 0, side + kPaddingRows))
{}

ModuleMatrix::ModuleMatrix(const QImage& symbol)
    : ModuleMatrix(symbol.width())
{
    for (int y = 0; y < m_side; ++y) {
        const QRgb* pixels = platform::pixelRow(symbol, y);
        // Anything but pure white counts as dark. Only the first `m_side` cells of a row are
        // written, so the padding stays light.
        std::transform(pixels, pixels + m_side, &at(0, y),
                       [](QRgb pixel) { return underEveryMask(pixel != platform::kWhite); });
    }
}

void ModuleMatrix::attachData(QByteArrayView codewords, const PlacementTable& table)
{
    const std::span matrix(m_cells);
    const std::span cellOf(table.cells);
    const std::span masksOf(table.maskArray);
    size_t streamBit = 0;
    for (const quint8 codeword : codewords) {
        // A dark bit whose mask byte is 0x05 becomes 0xFF ^ 0x05 = 0xFA: light under masks 0 and
        // 2, dark under the others.
        for (int bit = 7; bit >= 0; --bit, ++streamBit)
            matrix[cellOf[streamBit]] = underEveryMask(codeword >> bit & 1) ^ masksOf[streamBit];
    }
    // Remainder bits are 0 before masking, so the mask byte alone is the cell.
    for (; streamBit < cellOf.size(); ++streamBit)
        matrix[cellOf[streamBit]] = masksOf[streamBit];
}

QByteArray ModuleMatrix::DecodeQRCodePickup(const PlacementTable& table, int mask) const
{
    const std::span matrix(m_cells);
    const std::span cellOf(table.cells);
    const std::span masksOf(table.maskArray);
    const unsigned maskContent = 1U << mask;
    QByteArray codewords(maxCodewordsArray[table.version], Qt::Uninitialized);
    size_t streamBit = 0;
    for (char& codeword : codewords) {
        unsigned bits = 0;
        // The XOR undoes the mask. Each bit is gathered at position `mask` instead of 0, and one
        // shift after the eighth puts the whole byte right.
        for (int bit = 0; bit < 8; ++bit, ++streamBit)
            bits = 2 * bits + ((matrix[cellOf[streamBit]] ^ masksOf[streamBit]) & maskContent);
        codeword = char(bits >> mask);
    }
    return codewords;
}

QByteArray ModuleMatrix::applyMask(int mask, QByteArrayView frameData) const
{
    const quint8 maskContent = 1U << mask;
    const auto isDark = [maskContent](quint8 cell, char frame) {
        return ((cell & maskContent) != 0) | (frame == kFrameDark);
    };
    QByteArray modules(m_side * m_side, Qt::Uninitialized);
    char* out = modules.data();
    for (int y = 0; y < m_side; ++y) {
        const auto row = cells().subspan(y * stride(), m_side);
        // A frame file has one more byte after the modules of each row, hence the step of `m_side
        // + 1`.
        out = std::transform(row.begin(), row.end(), frameData.begin() + y * (m_side + 1), out, isDark);
    }
    return modules;
}

} // namespace engine
