/*
 * Checks how the text area treats long lines that it holds in one block: words and lines as keys
 * and clicks select them, the filling of its rows, the choice of wrapping and the direction of the
 * text. The fixture shows a field of its own for each test, and the tests read the document and
 * its layout directly. In the last two, some edits work on the text that an earlier step has left,
 * so their order matters.
 */
#include "controls/EditFields.h"
#include "support/Test.h"
#include "support/Ui.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextBlock>

namespace {

// Rounds up and then cuts: the 12 characters of "short words " are repeated 8334 times for
// 100,000, and the last repetition keeps 4. An empty pattern would divide by zero.
QString repeated(QStringView pattern, qsizetype length)
{
    return pattern.toString().repeated(length / pattern.size() + 1).left(length);
}

struct TextArea : testing::Test {
    void SetUp() override
    {
        area->resize(300, 200);
        test::activate(area.get());
    }

    void putCursor(int position) const
    {
        QTextCursor cursor(area->document());
        cursor.setPosition(position);
        area->setTextCursor(cursor);
    }

    /// Where the character at `position` is shown, in the coordinates of the viewport, which takes the mouse.
    QPoint placeOf(int position) const
    {
        QTextCursor cursor(area->document());
        cursor.setPosition(position);
        // The cursor stands in front of the character, so two pixels further right is a point on
        // the character and not on the edge between two.
        return area->cursorRect(cursor).center() + QPoint(2, 0);
    }

    // The sizes give a short message when they differ, and the texts themselves are not printed.
    void expectText(const QString& text, const QString& expected) const
    {
        EXPECT_EQ(text.size(), expected.size());
        EXPECT_TRUE(text == expected);
    }

    std::unique_ptr<ExTextAreaClass> area = std::make_unique<ExTextAreaClass>();
};

} // namespace

TEST_F(TextArea, ALongLineIsOneLineToTheKeysAndClicksOnLinesAndWords)
{
    // Digits alone offer no boundary between words, so the whole line is one word.
    const QString line = test::digits(4001);
    struct Case {
        const char* action;
        int at;
        std::function<void()> act;
        QString text;     ///< What is left.
        QString selected; ///< What is then selected.
    };
    const QWidget* view = area->viewport();
    const auto click = [this, view](int at, bool twice) {
        if (twice)
            QTest::mouseDClick(const_cast<QWidget*>(view), Qt::LeftButton, {}, placeOf(at));
        else
            QTest::mouseClick(const_cast<QWidget*>(view), Qt::LeftButton, {}, placeOf(at));
    };
    const auto press = [this](QKeySequence::StandardKey key) { QTest::keySequence(area.get(), key); };
    // With a single word, Ctrl+Backspace at 3000 deletes all that is in front and leaves 1001
    // digits, and Ctrl+Delete at 2000 leaves the first 2000. The selecting keys reach just as far
    // and leave the text alone.
    const Case cases[] = {
        {"a triple click", 100,
         [&] {
             // Qt takes a press that soon follows a double click in the same place for a triple
             // click.
             click(100, true);
             click(100, false);
         },
         line, line},
        {"a double click", 100, [&] { click(100, true); }, line, line},
        {"Ctrl+Backspace", 3000, [&] { press(QKeySequence::DeleteStartOfWord); }, line.mid(3000), {}},
        {"Ctrl+Delete", 2000, [&] { press(QKeySequence::DeleteEndOfWord); }, line.left(2000), {}},
        {"Ctrl+Shift+Right", 2000, [&] { press(QKeySequence::SelectNextWord); }, line, line.mid(2000)},
        {"Ctrl+Shift+Left", 3000, [&] { press(QKeySequence::SelectPreviousWord); }, line, line.left(3000)},
    };
    for (const Case& step : cases) {
        SCOPED_TRACE(step.action);
        area->setText(line);
        putCursor(step.at);
        step.act();
        expectText(area->text(), step.text);
        // toPlainText() has a line break wherever a new block starts, so this fails if the line is
        // held in pieces, even where text() leaves the breaks out.
        expectText(area->toPlainText(), step.text);
        expectText(area->textCursor().selectedText(), step.selected);
    }

    // What a triple click selects is what is copied.
    area->setText(line);
    click(3000, true);
    click(3000, false);
    QTest::keySequence(area.get(), QKeySequence::Copy);
    expectText(QApplication::clipboard()->text(), line);
}

TEST_F(TextArea, ALongParagraphShowsNoShortRowBeforeItsEnd)
{
    const struct {
        const char* kind;
        QString paragraph;
    } paragraphs[] = {
        {"Japanese", repeated(u"日本語の長い段落を、改行せずに入力する。", 5600)},
        {"digits", test::digits(5600)},
    };
    // A row may end a character early, where the next one may not start a row.
    const int slack = 2 * QFontMetrics(area->font()).horizontalAdvance(u"日"_s);
    for (const auto& [kind, paragraph] : paragraphs) {
        SCOPED_TRACE(kind);
        area->setText(paragraph);
        // Makes the field lay out its text, so that there are rows to measure.
        std::ignore = area->grab();
        ASSERT_EQ(area->document()->blockCount(), 1);
        const QTextLayout& layout = *area->document()->firstBlock().layout();
        ASSERT_GT(layout.lineCount(), 100);
        // Leaves out the last row, which may be as short as it likes.
        for (int row = 0; row + 1 < layout.lineCount(); ++row) {
            const QTextLine line = layout.lineAt(row);
            EXPECT_GT(line.naturalTextWidth(), line.width() - slack) << "row " << row << " of " << layout.lineCount();
        }
    }
}

TEST_F(TextArea, WrapsAnywhereOnlyWhileALineHoldsALongRunWithoutABreak)
{
    const QString words = repeated(u"short words ", 100'000);
    // A run of 400 digits in the middle of the second line.
    const QString withRun = words + u'\n' + words.left(600) + test::digits(400) + words.mid(600);
    // The first line and its break come first, then 800 characters of the second. The run covers
    // 600 to 999 there, so this is its middle, and 200 less is where it starts.
    const int inRun = int(words.size()) + 1 + 800;
    struct Step {
        const char* edit;
        std::function<void()> apply;
        bool anywhere;
    };
    // Every edit but those that set the text anew builds on the one before. The limit is 300
    // characters without a break: 300 digits leave the wrapping at words, and one more changes it.
    // The line break typed at 5 shifts the run by one, so the space goes in at inRun + 1 and
    // divides the 400 digits into 200 and 200.
    const Step steps[] = {
        {"words", [&] { area->setText(words + u'\n' + words); }, false},
        {"a run pasted into the second line",
         [&] {
             putCursor(inRun - 200);
             QApplication::clipboard()->setText(test::digits(400));
             QTest::keySequence(area.get(), QKeySequence::Paste);
         },
         true},
        {"a line added to the first line", [&] { putCursor(5), QTest::keyClick(area.get(), Qt::Key_Return); }, true},
        {"the run broken by a space", [&] { putCursor(inRun + 1), QTest::keyClicks(area.get(), u" "_s); }, false},
        {"the space undone", [&] { QTest::keySequence(area.get(), QKeySequence::Undo); }, true},
        {"the run's line deleted",
         [&] {
             QTextCursor cursor(area->document()->lastBlock());
             // Takes the break in front of the line as well, so no empty line remains.
             cursor.select(QTextCursor::BlockUnderCursor);
             area->setTextCursor(cursor);
             QTest::keyClick(area.get(), Qt::Key_Delete);
         },
         false},
        {"a run set with the text", [&] { area->setText(withRun); }, true},
        {"a run of 300 digits", [&] { area->setText(test::digits(300)); }, false},
        {"a digit more", [&] { putCursor(300), QTest::keyClicks(area.get(), u"0"_s); }, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.edit);
        step.apply();
        // The mode belongs to the whole field, so one long run in a single line decides it for all
        // the others.
        EXPECT_EQ(area->wordWrapMode(),
                  step.anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    }
}

// Qt looks for the direction of a line wherever it places the cursor, through the whole of a line without letters.
TEST_F(TextArea, SetsTheDirectionThatAllItsLinesShareAndLeavesMixedOnesToQt)
{
    const QString arabic = repeated(u"نص عربي ", 400);
    const struct {
        const char* kind;
        QString text;
        Qt::LayoutDirection direction;
    } texts[] = {
        {"digits", test::digits(20'000), Qt::LeftToRight},
        {"Arabic", arabic + u"\n\n"_s + arabic, Qt::RightToLeft},
        {"digits and Arabic", test::digits(20) + u'\n' + arabic, Qt::LayoutDirectionAuto},
    };
    // Digits count as left to right, and the empty line between two Arabic ones does not stand in
    // the way of a shared direction. Where lines differ, the choice is left open for each.
    for (const auto& [kind, text, direction] : texts) {
        SCOPED_TRACE(kind);
        area->setText(text);
        EXPECT_EQ(area->document()->defaultTextOption().textDirection(), direction);
        const bool rightToLeft = direction == Qt::RightToLeft;
        // The cursor is in the first line, at the right only if that line runs from there. In the
        // mixed text it is the digits' line, so the cursor is at the left.
        EXPECT_EQ(area->cursorRect().center().x() > area->viewport()->width() / 2, rightToLeft);
    }
    // Works on the mixed text, which the loop has left in the field. The selection takes the
    // digits with their break, and only Arabic remains.
    QTextCursor digitsLine(area->document());
    digitsLine.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    area->setTextCursor(digitsLine);
    QTest::keyClick(area.get(), Qt::Key_Delete);
    EXPECT_EQ(area->document()->defaultTextOption().textDirection(), Qt::RightToLeft) << "the digits' line deleted";
}
