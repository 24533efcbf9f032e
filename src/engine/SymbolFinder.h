#pragma once

#include <QImage>

#include <optional>
#include <vector>

namespace engine {

/// Finds an upright symbol, dark on light at a whole number of pixels a module. Whatever lies outside the picture is
/// light.
class SymbolFinder {
public:
    /// The symbol whose top-left corner is the first dark pixel of the picture, and whose top row gives its width.
    explicit SymbolFinder(const QImage& picture);

    /// Every symbol of the size of a version whose three finder patterns and two timing patterns show, wherever it
    /// lies and whatever surrounds it; row by row from the top, each row from the left; none overlaps another.
    std::vector<SymbolFinder> everySymbol() const;

    /// The width of the symbol in modules, which need not be that of any version; 0 if none was found.
    int side() const { return m_side; }

    /// The symbol in black and white at one pixel a module; null if none was found.
    QImage symbol() const;

    /// The pixels that the symbol covers; empty if none was found.
    QRect area() const { return {m_corner, QSize(m_side, m_side) * m_moduleSize}; }

    /// Whether anything dark lies where the picture has room for another symbol beside this one.
    bool leavesRoomForAnother() const;

private:
    /// A symbol of a version's size whose top-left corner is at `corner`, if its patterns show there.
    SymbolFinder(const QImage& flattenedPicture, QPoint corner, int moduleSize);

    bool isDarkAt(QPoint pixel) const;

    std::optional<QPoint> firstDarkPixel() const;
    /// Up to `most`.
    int darkDiagonalLength(int most) const;
    bool showsFinderPatternAt(QPoint corner) const;
    bool showsTimingPatterns(int side) const;
    int topRowWidth() const;
    int versionSideAtCorner() const;

    QImage m_picture;
    QPoint m_corner;
    int m_moduleSize = 0;
    int m_side = 0;
};

} // namespace engine
