// Typing at the end of one long line of a text area: digits without a place to break against the same digits with a
// space after every ten.

#include "Comparison.h"
#include "Offscreen.h"
#include "controls/EditFields.h"
#include "support/Test.h"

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

/// A field of the size of the maker's free text, shown with the cursor at the end of `text`.
class Field {
public:
    explicit Field(const QString& text)
        : m_text(text)
    {
        m_area.resize(360, 314);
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

} // namespace

int main(int argc, char** argv)
{
    const bench::Offscreen offscreen(argc, argv);

    Field unbroken(test::digits(kDigits));
    Field words(spaced(test::digits(kDigits)));
    bench::run({{"type-long-line", [&] { unbroken.typeAndDelete(); }, [&] { words.typeAndDelete(); }}});

    Field megabyte(test::digits(kMegabyte));
    std::fprintf(stderr, "a key at the end of %lld digits on one line: %.0f ms\n", static_cast<long long>(kMegabyte),
                 megabyte.millisecondsAKey());
    return 0;
}
