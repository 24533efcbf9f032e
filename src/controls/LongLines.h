#pragma once

#include <QString>

class QTextBlock;
class QTextCursor;
class QTextDocument;

// A text field lays out each block whole, and a block that offers the wrapping no place to break costs time in the
// square of its length. So a text area holds a long line as several blocks of at most kLongestBlock characters. The
// block separator between two blocks of one line is a hidden break: its character format is marked, it stands for no
// character, and every text that leaves the field is joined again. A deletion that takes a separator away takes its
// mark with it, so the text stays right whatever is deleted.
namespace controls {

inline constexpr int kLongestBlock = 2000;

/// Whether a hidden break stands before `block`, which then continues the line of the block before it.
bool continuesLine(const QTextBlock& block);

/// The characters from `from` to `to`, with LF between lines and nothing for a hidden break.
QString textBetween(const QTextDocument& document, int from, int to);

/// Replaces the selection with `text`, whose lines end in LF alone, and leaves the cursor after it. Then tidies the
/// blocks that it touched. One step to undo.
void insertLines(QTextCursor& cursor, const QString& text);

/// Tidies the blocks from the one before `from` to the one after `to`: afterwards none is longer than kLongestBlock,
/// no hidden break stands beside an empty block, and no two blocks of a line would fit into one. It adds and takes
/// away hidden breaks alone, so the text stays the same. The caller frames it in an edit block.
void tidyBlocks(QTextCursor& cursor, int from, int to);

} // namespace controls
