#include "controls/LongLines.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>

namespace controls {
namespace {

constexpr int kHiddenBreak = QTextFormat::UserProperty + 1;

/// How far before the longest piece a place to break is looked for, and how much of the text after it decides.
constexpr int kLookBack = 200;
constexpr int kLookAhead = 16;

enum class Fix { None, Split, JoinPrevious, JoinNext };

int characters(const QTextBlock& block)
{
    return block.length() - 1;
}

Fix fixFor(const QTextBlock& block)
{
    if (characters(block) > kLongestBlock)
        return Fix::Split;
    if (continuesLine(block) && characters(block.previous()) + characters(block) <= kLongestBlock)
        return Fix::JoinPrevious;
    if (characters(block) == 0 && continuesLine(block.next()))
        return Fix::JoinNext;
    return Fix::None;
}

QTextCharFormat withoutMark(QTextCharFormat format)
{
    format.clearProperty(kHiddenBreak);
    return format;
}

QTextCharFormat withMark(QTextCharFormat format)
{
    format.setProperty(kHiddenBreak, true);
    return format;
}

/// Where the piece of `line` that starts at `start` ends: at most kLongestBlock later, at the last place where the
/// line may wrap, or else between two characters as the user sees them.
qsizetype pieceEnd(const QString& line, qsizetype start)
{
    const qsizetype longest = start + kLongestBlock;
    if (line.size() <= longest)
        return line.size();
    const qsizetype from = std::max(start + 1, longest - kLookBack);
    const qsizetype length = std::min(line.size(), longest + kLookAhead) - from;
    for (const auto type : {QTextBoundaryFinder::Line, QTextBoundaryFinder::Grapheme}) {
        QTextBoundaryFinder finder(type, line.constData() + from, length);
        finder.setPosition(longest - from + 1);
        // The start of the excerpt is a boundary only because the excerpt starts there.
        if (const qsizetype end = finder.toPreviousBoundary(); end > 0)
            return from + end;
    }
    return line[longest].isLowSurrogate() ? longest - 1 : longest;
}

/// Cuts a long block into pieces. Gives the position at the end of the last one.
int split(QTextCursor& cursor, const QTextBlock& block)
{
    const QString text = block.text();
    const int first = block.position();
    cursor.setPosition(first);
    const QTextCharFormat mark = withMark(withoutMark(cursor.charFormat()));
    int inserted = 0;
    for (qsizetype end = pieceEnd(text, 0); end < text.size(); end = pieceEnd(text, end)) {
        cursor.setPosition(first + int(end) + inserted++);
        cursor.insertBlock(cursor.blockFormat(), mark);
    }
    return first + int(text.size()) + inserted;
}

void removeCharacterAt(QTextCursor& cursor, int position)
{
    cursor.setPosition(position);
    cursor.deleteChar();
}

/// Fixes `block` if it needs it; gives the block to look at next.
QTextBlock tidy(QTextCursor& cursor, const QTextBlock& block)
{
    const QTextDocument& document = *block.document();
    switch (fixFor(block)) {
    case Fix::Split:
        return document.findBlock(split(cursor, block)).next();
    case Fix::JoinPrevious: {
        const int previous = block.previous().position();
        removeCharacterAt(cursor, block.position() - 1);
        return document.findBlock(previous);
    }
    case Fix::JoinNext: {
        const int position = block.position();
        removeCharacterAt(cursor, position);
        return document.findBlock(position);
    }
    case Fix::None:
        break;
    }
    return block.next();
}

} // namespace

bool continuesLine(const QTextBlock& block)
{
    // A block's character format is that of the separator before it.
    return block.isValid() && block.position() > 0 && block.charFormat().boolProperty(kHiddenBreak);
}

QString textBetween(const QTextDocument& document, int from, int to)
{
    QString text;
    text.reserve(to - from);
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() <= to; block = block.next()) {
        if (block.position() > from && !continuesLine(block))
            text += u'\n';
        const int start = std::max(from - block.position(), 0);
        text += block.text().mid(start, to - block.position() - start);
    }
    return text.replace(QChar::LineSeparator, u'\n');
}

void insertLines(QTextCursor& cursor, const QString& text)
{
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const int start = cursor.position();
    const QTextCharFormat format = withoutMark(cursor.charFormat());
    bool first = true;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        if (!std::exchange(first, false))
            cursor.insertBlock(cursor.blockFormat(), format);
        cursor.insertText(line.toString(), format);
    }
    QTextCursor end = cursor;
    tidyBlocks(cursor, start, end.position());
    cursor = end;
    cursor.endEditBlock();
}

void tidyBlocks(QTextCursor& cursor, int from, int to)
{
    // Follows the edits that tidying makes.
    QTextCursor end = cursor;
    end.setPosition(to);
    QTextBlock block = cursor.document()->findBlock(from);
    if (block.previous().isValid())
        block = block.previous();
    for (bool pastEnd = false; block.isValid() && !pastEnd;) {
        pastEnd = block.position() > end.position();
        block = tidy(cursor, block);
    }
}

} // namespace controls
