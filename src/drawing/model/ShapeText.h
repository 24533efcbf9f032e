#pragma once

#include <QFont>
#include <QSize>
#include <QString>

#include <memory>

class QPainter;
class QTextLayout;

// A shape's name, set in the shape's font. Lines break at line ends, between words, and within a word that is too long;
// anywhere while the name holds a long run without a place to break (see platform/Wrapping.h).
namespace drawing {

struct Katachi;

/// Stands in for a font that is not installed.
inline constexpr QStringView kFallbackFont = u"Noto Sans CJK JP";

/// Keeps the lines of a shape's name, since setting them costs time in the length of the name: they are set again only
/// when the name, the font or the width has changed, or when more of them are needed. A copy of a shape starts without
/// them, so that earlier states of a drawing do not hold on to lines that they may never draw.
class TextLayoutCache {
public:
    TextLayoutCache();
    ~TextLayoutCache();
    TextLayoutCache(const TextLayoutCache&);
    TextLayoutCache(TextLayoutCache&&) noexcept;
    TextLayoutCache& operator=(const TextLayoutCache&);
    TextLayoutCache& operator=(TextLayoutCache&&) noexcept;

    /// What is cached is no part of a shape's value.
    bool operator==(const TextLayoutCache&) const { return true; }

    struct Lines;
    /// The name wrapped to `width`, in the lines that start within `height` at least.
    const Lines& of(const Katachi& shape, int width, int height) const;

    /// How often lines were set, in this run: a seam for tests.
    static int layoutsMade();

private:
    mutable std::unique_ptr<Lines> m_lines;
};

/// The widest line and the height of all lines, in whole pixels, when the text is wrapped to `width`.
QSize textSize(const Katachi& shape, int width);

/// Draws from the top-left corner of the bounds, wrapped to their width. Lines that start below `bottom` are left out.
void drawText(QPainter& surface, const Katachi& shape, int bottom);

} // namespace drawing
