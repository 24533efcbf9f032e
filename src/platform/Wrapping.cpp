#include "platform/Wrapping.h"

#include <QTextBoundaryFinder>

namespace platform {
namespace {

/// Qt's layout may end a row after any blank but a no-break space, also where the line breaking rules keep the words
/// on both sides together (between two numbers, for one), and the boundary finder does not report line ends.
bool breaksAfter(QChar character)
{
    return character.isSpace() && character.decompositionTag() != QChar::NoBreak;
}

/// The finder reads the whole of its text before it answers, so it is given a piece at a time. The rules look no
/// further than a few characters from a place, but through a run of blanks or of flags, which are seldom long.
constexpr qsizetype kPiece = 32'768;
constexpr qsizetype kContext = 1'000;

} // namespace

bool hasLongUnbrokenRun(QStringView text)
{
    if (text.size() <= kLongestUnbrokenRun)
        return false;
    qsizetype runStart = 0;
    for (qsizetype from = 0; from < text.size(); from += kPiece) {
        const qsizetype to = std::min(text.size(), from + kPiece);
        // With its context on both sides, since the rules look at the characters around a place.
        const qsizetype start = std::max<qsizetype>(0, from - kContext);
        const QStringView piece = text.sliced(start, std::min(text.size(), to + kContext) - start);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, piece.data(), piece.size());
        finder.setPosition(from - start);
        qsizetype nextBoundary = finder.isAtBoundary() ? from : start + finder.toNextBoundary();
        for (qsizetype i = from; i < to; ++i) {
            if (i == nextBoundary) {
                runStart = i;
                nextBoundary = start + finder.toNextBoundary();
            }
            if (breaksAfter(text[i]))
                runStart = i + 1;
            else if (i + 1 - runStart > kLongestUnbrokenRun)
                return true;
        }
    }
    return false;
}

QTextOption::WrapMode wrapModeFor(QStringView text)
{
    return hasLongUnbrokenRun(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

} // namespace platform
