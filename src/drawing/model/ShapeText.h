#pragma once

#include <QSize>
#include <QString>

class QPainter;

// A shape's name, set in the shape's font. Lines break at line ends, between words, and within a word that is too long;
// anywhere while the name holds a long run without a place to break (see platform/Wrapping.h).
namespace drawing {

struct Katachi;

/// Stands in for a font that is not installed.
inline constexpr QStringView kFallbackFont = u"Noto Sans CJK JP";

/// The widest line and the height of all lines, in whole pixels, when the text is wrapped to `width`.
QSize textSize(const Katachi& shape, int width);

/// Draws from the top-left corner of the bounds, wrapped to their width. Lines that start below `bottom` are left out.
void drawText(QPainter& surface, const Katachi& shape, int bottom);

} // namespace drawing
