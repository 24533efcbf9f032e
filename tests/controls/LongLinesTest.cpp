/*
 * Checks that a very long line costs the text area little layout and still behaves as one line.
 * The field holds it as several blocks of the document, and the breaks between these pieces are no
 * part of the text. So the tests look at two sides: the blocks, which show how the line is held,
 * and text(), the clipboard and undo, which must not betray the pieces.
 */
#include "controls/LongLines.h"

#include "controls/EditFields.h"
#include "controls/Window.h"
#include "support/Test.h"
#include "support/Ui.h"

#include <QClipboard>
#include <QTest>
#include <QTextBlock>

using controls::kLongestBlock;

namespace {

/// Far more than the field shows: laid out whole, such a line has thousands of lines on the screen.
constexpr qsizetype kLongLine = 100'000;
/// The field shows about a dozen lines. Around them it lays out a few pieces of a line, and the last page.
constexpr int kFewLines = 600;

// One repetition more than the division gives makes up for its rounding: 17 characters go 5882
// times into 100,000, and 5883 of them are cut back to the exact length. The pattern must not be
// empty.
QString repeated(QStringView pattern, qsizetype length)
{
    return pattern.toString().repeated(length / pattern.size() + 1).left(length);
}

/// Letters that give the wrapping no place to break, and no two neighbours alike.
QString unbroken(qsizetype length)
{
    QString text(length, Qt::Uninitialized);
    // Gives a, h, o, v, c and so on, with no letter coming back within 26. Among equal neighbours,
    // an edit that hits the wrong one would leave the right text.
    for (qsizetype i = 0; i < length; ++i)
        text[i] = QChar(char16_t(u'a' + (i * 7) % 26));
    return text;
}

struct TextArea : testing::Test {
    void SetUp() override
    {
        area->resize(300, 200);
        test::activate(area.get());
    }

    /// The lines that the field has laid out so far, once it has painted itself.
    int laidOutLines() const
    {
        std::ignore = area->grab();
        int lines = 0;
        // A block that has not been laid out yet counts as zero lines.
        for (QTextBlock block = area->document()->begin(); block.isValid(); block = block.next())
            lines += block.layout()->lineCount();
        return lines;
    }

    bool hasEmptyBlock() const
    {
        for (QTextBlock block = area->document()->begin(); block.isValid(); block = block.next()) {
            // The length includes the block's separator, so 1 means that it holds no character.
            if (block.length() == 1)
                return true;
        }
        return false;
    }

    // Takes a position in the document, where each break between two pieces counts as one
    // character, and not an index into text().
    void putCursor(int position) const
    {
        QTextCursor cursor(area->document());
        cursor.setPosition(position);
        area->setTextCursor(cursor);
    }

    std::unique_ptr<ExTextAreaClass> area = std::make_unique<ExTextAreaClass>();
};

} // namespace

TEST_F(TextArea, ALongLineIsLaidOutOnlyWhereItIsShownAndComesBackWhole)
{
    const struct {
        const char* kind;
        QString line;
    } lines[] = {
        {"letters without a space", unbroken(kLongLine)},
        {"words", repeated(u"many short words ", kLongLine)},
        {"kana", repeated(u"あいうえおかきくけこ", kLongLine)},
        {"emoji of two code units", repeated(u"\U0001F600\U0001F431", kLongLine)},
    };
    for (const auto& [kind, line] : lines) {
        SCOPED_TRACE(kind);
        area->setText(line);
        EXPECT_LT(laidOutLines(), kFewLines);
        // Compared inside EXPECT_TRUE, so that a failure does not print two texts of 100,000
        // characters.
        EXPECT_TRUE(area->text() == line);
        // A pair cut in two leaves its low half at the front of the next piece, so looking there
        // is enough.
        for (QTextBlock block = area->document()->begin(); block.isValid(); block = block.next())
            EXPECT_FALSE(block.text().front().isLowSurrogate()) << "an emoji is cut in two at " << block.position();
    }
}

TEST_F(TextArea, KeysBesideAPieceOfALongLineActAsInTheLineItself)
{
    const QString line = unbroken(5000);
    // Where the first piece ends and the second starts, in the field and in the line.
    const auto firstPiece = [this] { return area->document()->firstBlock().length() - 1; };
    // Pairs the keys with the same edit on a plain string, where `at` is the index at which the
    // second piece starts. If the first piece held 2000 letters, Backspace at the start of the
    // second would have to remove the letter at 1999, and not just the hidden break. Right from
    // the end of the first has to pass the letter at 2000, so X lands at 2001.
    const struct {
        const char* keys;
        bool atEndOfFirstPiece; ///< Else at the start of the second, which is the same place in the line.
        std::function<void()> press;
        std::function<QString(QString, int)> expected;
    } cases[] = {
        {"Backspace", false, [this] { QTest::keyClick(area.get(), Qt::Key_Backspace); },
         [](QString text, int at) { return text.remove(at - 1, 1); }},
        {"Delete", true, [this] { QTest::keyClick(area.get(), Qt::Key_Delete); },
         [](QString text, int at) { return text.remove(at, 1); }},
        {"Right, then a letter", true,
         [this] { QTest::keyClick(area.get(), Qt::Key_Right), QTest::keyClicks(area.get(), u"X"_s); },
         [](QString text, int at) { return text.insert(at + 1, u"X"_s); }},
        {"Left, then a letter", false,
         [this] { QTest::keyClick(area.get(), Qt::Key_Left), QTest::keyClicks(area.get(), u"X"_s); },
         [](QString text, int at) { return text.insert(at - 1, u"X"_s); }},
        {"Shift+Left, then a cut", false,
         [this] {
             // The selection spans the hidden break and one letter, and the cut has to take
             // exactly that letter from the line.
             QTest::keyClick(area.get(), Qt::Key_Left, Qt::ShiftModifier);
             QTest::keySequence(area.get(), QKeySequence::Cut);
         },
         [](QString text, int at) { return text.remove(at - 1, 1); }},
        {"Return", false, [this] { QTest::keyClick(area.get(), Qt::Key_Return); },
         [](QString text, int at) { return text.insert(at, u'\n'); }},
        {"Return at the end of the piece", true, [this] { QTest::keyClick(area.get(), Qt::Key_Return); },
         [](QString text, int at) { return text.insert(at, u'\n'); }},
    };
    for (const auto& [keys, atEnd, press, expected] : cases) {
        SCOPED_TRACE(keys);
        area->setText(line);
        const int at = firstPiece();
        ASSERT_LT(at, line.size()) << "the line is held in one piece";
        // The first piece ends at document position `at`, and the break after it puts the start of
        // the second at `at + 1`.
        putCursor(atEnd ? at : at + 1);
        press();
        EXPECT_TRUE(area->text() == expected(line, at));
        EXPECT_FALSE(hasEmptyBlock()) << "a line break shows where there is none";
        // A single undo has to restore everything, so whatever the field does to its pieces after
        // an edit must belong to the same step.
        QTest::keySequence(area.get(), QKeySequence::Undo);
        EXPECT_TRUE(area->text() == line);
    }
}

TEST_F(TextArea, APastedLongLineIsHeldInPiecesAndCopiedWhole)
{
    const QString line = unbroken(kLongLine);
    area->setText(u"before\nafter"_s);
    // Position 6 is the end of "before", so the pasted line continues that one, while the real
    // break ahead of "after" stays.
    putCursor(6);
    QApplication::clipboard()->setText(line);
    QTest::keySequence(area.get(), QKeySequence::Paste);
    const QString pasted = u"before"_s + line + u"\nafter"_s;
    EXPECT_TRUE(area->text() == pasted);
    EXPECT_LT(laidOutLines(), kFewLines);

    // A piece that is cut out whole leaves no empty line behind.
    const QTextBlock second = area->document()->firstBlock().next();
    // No hidden break comes before the second piece's start in the text, so the length of the
    // first piece is also the index in `pasted`.
    const int cutFrom = area->document()->firstBlock().length() - 1;
    const int cutLength = second.length() - 1;
    QTextCursor cursor(second);
    // Reaches to the start of the third piece and so takes in the hidden break behind the second.
    // The clipboard may hold the letters only.
    cursor.setPosition(second.next().position(), QTextCursor::KeepAnchor);
    area->setTextCursor(cursor);
    QTest::keySequence(area.get(), QKeySequence::Cut);
    EXPECT_TRUE(QApplication::clipboard()->text() == pasted.mid(cutFrom, cutLength));
    EXPECT_TRUE(area->text() == QString(pasted).remove(cutFrom, cutLength));
    EXPECT_FALSE(hasEmptyBlock());
    QTest::keySequence(area.get(), QKeySequence::Undo);
    EXPECT_TRUE(area->text() == pasted);

    QTest::keySequence(area.get(), QKeySequence::SelectAll);
    QTest::keySequence(area.get(), QKeySequence::Copy);
    EXPECT_TRUE(QApplication::clipboard()->text() == area->text());
}

TEST_F(TextArea, TheLastCharacterOfAPieceTakesTheHiddenBreakWithIt)
{
    // Cut into a piece of 2000 letters and one of the last letter.
    const QString line = unbroken(kLongestBlock + 1);
    // The first piece ends at position 2000, the break takes it to 2001, and the last letter lies
    // between 2001 and 2002. Backspace from 2002 and Delete from 2001 remove the same letter. The
    // second piece is then empty, and unless the break goes with it, an empty line shows.
    const struct {
        Qt::Key key;
        int at;
    } cases[] = {{Qt::Key_Backspace, kLongestBlock + 2}, {Qt::Key_Delete, kLongestBlock + 1}};
    for (const auto& [key, at] : cases) {
        SCOPED_TRACE(at);
        area->setText(line);
        // The two positions above hold only for this division.
        ASSERT_EQ(area->document()->blockCount(), 2);
        putCursor(at);
        QTest::keyClick(area.get(), key);
        EXPECT_TRUE(area->text() == line.left(kLongestBlock));
        EXPECT_FALSE(hasEmptyBlock()) << "a line break shows where there is none";
        QTest::keySequence(area.get(), QKeySequence::Undo);
        EXPECT_TRUE(area->text() == line);
    }
}
