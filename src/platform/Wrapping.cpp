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

} // namespace

bool hasLongUnbrokenRun(QStringView text)
{
    if (text.size() <= kLongestUnbrokenRun)
        return false;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text.data(), text.size());
    qsizetype nextBoundary = finder.toNextBoundary();
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == nextBoundary) {
            runStart = i;
            nextBoundary = finder.toNextBoundary();
        }
        if (breaksAfter(text[i]))
            runStart = i + 1;
        else if (i + 1 - runStart > kLongestUnbrokenRun)
            return true;
    }
    return false;
}

QTextOption::WrapMode wrapModeFor(QStringView text)
{
    return hasLongUnbrokenRun(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

} // namespace platform
