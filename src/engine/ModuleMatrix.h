#pragma once

#include "engine/PlacementTable.h"

#include <QByteArray>

#include <span>
#include <vector>

class QImage;

namespace engine {

/// The modules of a symbol under all eight masks at once: bit k of a cell is set if its module is dark under mask k.
///
/// The cells lie row after row. Light padding follows each row and the last row, so that a pattern can be looked for
/// at every cell without a check for the edges. Tables handed to a matrix must be sound and of its version.
class ModuleMatrix {
public:
    /// All light.
    explicit ModuleMatrix(int side);

    /// The modules of a black and white RGB32 picture at one pixel a module, the same under every mask.
    explicit ModuleMatrix(const QImage& symbol);

    static constexpr int cellIndex(int side, int x, int y) { return x + (side + kRowPadding) * y; }

    /// The cell of a module that no mask changes.
    static constexpr quint8 underEveryMask(bool dark) { return dark ? 0xFF : 0x00; }

    int side() const { return m_side; }
    int stride() const { return cellIndex(m_side, 0, 1); }
    std::span<const quint8> cells() const { return m_cells; }

    quint8& at(int x, int y) { return m_cells[cellIndex(m_side, x, y)]; }
    quint8 at(int x, int y) const { return m_cells[cellIndex(m_side, x, y)]; }

    /// Fills the encoding region with all codewords of the symbol and the remainder bits.
    void attachData(QByteArrayView codewords, const PlacementTable& table);

    /// The reverse of `attachData`, for a symbol that was drawn with that mask.
    QByteArray DecodeQRCodePickup(const PlacementTable& table, int mask) const;

    /// The finished symbol, with the function patterns of a frame file: one byte a module, row after row, 1 for dark.
    QByteArray applyMask(int mask, QByteArrayView frameData) const;

private:
    /// A finder-like pattern has no two light modules in a row, so none can reach across this gap.
    static constexpr int kRowPadding = 2;

    /// Room for a pattern of seven modules that starts in the last row, read a machine word at a time.
    static constexpr int kPaddingRows = 7;

    int m_side;
    std::vector<quint8> m_cells;
};

} // namespace engine
