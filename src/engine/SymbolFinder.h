#pragma once

#include <QImage>

#include <optional>

namespace engine {

/// Finds an upright symbol, dark on light at a whole number of pixels a module, whose top-left corner is the first
/// dark pixel of a picture. Its top row gives its width. Whatever lies outside the picture is light.
class SymbolFinder {
public:
    explicit SymbolFinder(const QImage& picture);

    /// The width of the symbol in modules, which need not be that of any version; 0 if none was found.
    int side() const { return m_side; }

    /// The symbol in black and white at one pixel a module; null if none was found.
    QImage symbol() const;

private:
    bool isDarkAt(QPoint pixel) const;

    std::optional<QPoint> firstDarkPixel() const;
    int darkDiagonalLength() const;
    bool showsFinderPattern() const;
    int topRowWidth() const;

    QImage m_picture;
    QPoint m_corner;
    int m_moduleSize = 0;
    int m_side = 0;
};

} // namespace engine
