// Typing at the end of one long line of a text area, the blinking cursor there, and setting such a line where a short
// text was: digits without a place to break against the same digits with a space after every ten, and the blink
// against that in a field of one word. Typing at the end of a long text shape's name against typing into a field of
// the same size that holds the same text: what the drawing adds to the field's own work.

#include "Comparison.h"
#include "Offscreen.h"
#include "controls/EditFields.h"
#include "drawing/DrawPrefModule.h"
#include "drawing/DrawWindow.h"
#include "mail/NetPref.h"
#include "support/Test.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QTest>

#include <cstdio>
#include <limits>

namespace {

/// The most digits that a divided set holds: 16 symbols of 7,089.
constexpr qsizetype kDigits = 16 * 7089;
constexpr qsizetype kMegabyte = 1024 * 1024;
constexpr qsizetype kWord = 10;

QString spaced(const QString& text)
{
    QString words;
    for (qsizetype start = 0; start < text.size(); start += kWord)
        words += text.mid(start, kWord) + u' ';
    return words;
}

void check(bool condition, const char* what)
{
    if (!condition)
        qFatal("type-long-line: %s", what);
}

/// The size of the maker's free text.
constexpr QSize kFreeText(360, 314);
/// The size of the field of a drawing's shape name.
constexpr QSize kShapeName(160, 56);

/// A field shown with the cursor at the end of `text`.
class Field {
public:
    explicit Field(const QString& text, QSize size = kFreeText)
        : m_text(text)
    {
        m_area.resize(size);
        m_area.setText(text);
        m_area.show();
        check(QTest::qWaitForWindowExposed(&m_area), "the field is not shown");
        m_area.moveCursor(QTextCursor::End);
        m_area.setFocus();
    }

    /// Types a digit and takes it back, and shows the field after each key.
    void typeAndDelete()
    {
        press(Qt::Key_5);
        press(Qt::Key_Backspace);
        check(m_area.document()->characterCount() == m_text.size() + 1, "the keys did not reach the field");
    }

    /// The least time of a key in a few, from the key to the field shown again, in milliseconds.
    double millisecondsAKey()
    {
        double least = std::numeric_limits<double>::infinity();
        for (int round = 0; round < 3; ++round) {
            QElapsedTimer clock;
            clock.start();
            typeAndDelete();
            least = std::min(least, double(clock.nsecsElapsed()) / 2e6);
        }
        return least;
    }

private:
    void press(Qt::Key key)
    {
        QTest::keyClick(&m_area, key);
        m_area.viewport()->repaint();
    }

    QString m_text;
    ExTextAreaClass m_area;
};

/// A drawing window whose one shape is a text named `text`, selected, with the cursor at the end of the name's field.
class Drawn {
public:
    explicit Drawn(const QString& text)
        : m_text(text)
    {
        drawing::DrawPrefModule::InitDraw();
        m_window.show();
        check(QTest::qWaitForWindowExposed(&m_window), "the drawing is not shown");
        auto* textButton = m_window.findChild<QAbstractButton*>(u"KatachiButton2"_s);
        m_field = m_window.findChild<ExTextAreaClass*>(u"EditField1"_s);
        check(textButton && m_field, "the drawing window has no text button or no name field");
        textButton->click();
        m_field->setText(text);
        m_field->setFocus();
        m_field->moveCursor(QTextCursor::End);
        m_window.repaint();
    }
    Drawn(const Drawn&) = delete;
    Drawn& operator=(const Drawn&) = delete;
    ~Drawn() { drawing::DrawPrefModule::FinishDraw(); }

    /// Types a digit and takes it back, and shows the window after each key.
    void typeAndDelete()
    {
        press(Qt::Key_5);
        press(Qt::Key_Backspace);
        const drawing::Katachi* shape = m_window.document().FocusObj();
        check(shape && shape->name.size() == m_text.size(), "the keys did not reach the shape");
    }

private:
    void press(Qt::Key key)
    {
        QTest::keyClick(m_field, key);
        m_window.repaint();
    }

    NetPrefModule::NetState m_net;
    drawing::DrawPrefModule::DrawState m_draw;
    QString m_text;
    drawing::DrawWindow m_window{nullptr, {}};
    ExTextAreaClass* m_field = nullptr;
};

/// A field with the focus, and its cursor at the start of `text`, as after it was set.
class Blinking {
public:
    explicit Blinking(const QString& text)
    {
        m_area.resize(160, 56);
        m_area.setText(text);
        m_area.show();
        check(QTest::qWaitForWindowExposed(&m_area), "the field is not shown");
        m_area.setFocus();
    }

    /// Draws the cursor's place again, as each blink of the cursor does.
    void blink() { m_area.viewport()->repaint(m_area.cursorRect()); }

private:
    ExTextAreaClass m_area;
};

/// A field that shows a short text, as the inspector of a drawing does between two selected shapes.
class Shown {
public:
    Shown()
    {
        m_area.resize(160, 56);
        m_area.setText(kShort);
        m_area.show();
        check(QTest::qWaitForWindowExposed(&m_area), "the field is not shown");
    }

    /// Shows `text`, and then the short text again.
    void showAndLeave(const QString& text)
    {
        m_area.setText(text);
        m_area.viewport()->repaint();
        check(m_area.document()->characterCount() == text.size() + 1, "the text did not reach the field");
        m_area.setText(kShort);
        m_area.viewport()->repaint();
    }

private:
    const QString kShort = u"短い"_s;
    ExTextAreaClass m_area;
};

} // namespace

int main(int argc, char** argv)
{
    const bench::Offscreen offscreen(argc, argv);

    Field unbroken(test::digits(kDigits));
    Field words(spaced(test::digits(kDigits)));
    Blinking blinkingInRun(test::digits(kMegabyte));
    Blinking blinkingInWord(u"word"_s);
    Shown shown;
    Drawn drawn(test::digits(kDigits));
    Field shapeName(test::digits(kDigits), kShapeName);
    const QString digits = test::digits(kDigits);
    const QString spacedDigits = spaced(digits);
    bench::run({{"type-long-line", [&] { unbroken.typeAndDelete(); }, [&] { words.typeAndDelete(); }},
                {"blink-long-line", [&] { blinkingInRun.blink(); }, [&] { blinkingInWord.blink(); }},
                {"set-long-line", [&] { shown.showAndLeave(digits); }, [&] { shown.showAndLeave(spacedDigits); }},
                {"type-long-shape", [&] { drawn.typeAndDelete(); }, [&] { shapeName.typeAndDelete(); }}});

    Field megabyte(test::digits(kMegabyte));
    std::fprintf(stderr, "a key at the end of %lld digits on one line: %.0f ms\n", static_cast<long long>(kMegabyte),
                 megabyte.millisecondsAKey());
    return 0;
}
