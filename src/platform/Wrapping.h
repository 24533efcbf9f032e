#pragma once

#include <QStringView>
#include <QTextOption>

// Qt wraps a row at its last break opportunity, and in a run of characters that has none it searches the rest of the
// run for every row, so a long run costs time in the square of its length. Wrapping anywhere sets each row at once,
// but breaks words that would fit on the next row, so it is chosen only where the search would be long.
namespace platform {

/// The most characters without a break opportunity that rows wrapped at word boundaries lay out quickly: a
/// field shows a few dozen a row.
inline constexpr qsizetype kLongestUnbrokenRun = 300;

/// Whether `text` holds more than kLongestUnbrokenRun characters (UTF-16 units) in a row without a place where Qt's
/// layout may end a row: such a place is after a blank or a line end, a no-break space aside, and wherever the Unicode
/// line breaking rules allow a break.
bool hasLongUnbrokenRun(QStringView text);

/// WrapAnywhere while `text` holds a long unbroken run, else WrapAtWordBoundaryOrAnywhere.
QTextOption::WrapMode wrapModeFor(QStringView text);

} // namespace platform
