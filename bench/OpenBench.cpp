// Opening a document of free text in the maker: one long line against the same text in short lines.

#include "Comparison.h"
#include "Offscreen.h"
#include "maker/Fields.h"
#include "maker/prefs/PreferModule.h"
#include "maker/shell/AboutWindow.h"
#include "maker/shell/App.h"
#include "maker/window/CodingWindow.h"
#include "support/Scratch.h"
#include "support/Ui.h"

#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTest>

namespace {

constexpr qsizetype kTextBytes = 1024 * 1024;
constexpr qsizetype kShortLine = 100;

/// Letters and digits without a space: a line gives the wrapping no place to break.
QByteArray unbrokenText()
{
    QRandomGenerator random(7);
    QByteArray text(kTextBytes, Qt::Uninitialized);
    std::ranges::generate(
        text, [&random] { return char(random.bounded(2) ? 'a' + random.bounded(26) : '0' + random.bounded(10)); });
    return text;
}

QByteArray inLines(const QByteArray& text)
{
    QByteArray lines;
    for (qsizetype start = 0; start < text.size(); start += kShortLine)
        lines += text.mid(start, kShortLine) + '\n';
    lines.chop(1);
    return lines;
}

void check(bool condition, const char* what)
{
    if (!condition)
        qFatal("open-long-line: %s", what);
}

/// Opens the document in a window of its own as the desktop would hand it over, paints the window, and closes it.
void open(maker::App& app, const QString& path, qsizetype characters)
{
    app.Event_OpenDocument(path);
    maker::CodingWindow* window = nullptr;
    check(test::waitUntil([&] {
              window = maker::PreferModule::gCWL().windows().value(1);
              return window && window->windowFilePath() == path;
          }),
          "the document was not opened");
    check(window->findChild<QPlainTextEdit*>(u"FreeEF"_s)->document()->characterCount() > characters,
          "the free text is not shown whole");
    std::ignore = window->grab();
    window->close();
    check(test::waitUntil([] { return maker::PreferModule::gCWL().windows().size() == 1; }),
          "the window did not close");
}

} // namespace

int main(int argc, char** argv)
{
    const bench::Offscreen offscreen(argc, argv);
    const test::ScratchFolder folder;
    maker::App app;
    check(bool(app.Event_Open()), "the maker did not start");
    QTest::mouseClick(test::shownWindows<maker::AboutWindow>().value(0), Qt::LeftButton);

    const QByteArray text = unbrokenText();
    const QString oneLine = folder.write(u"line.qrc"_s, test::documentOf(0, 0, test::record(text)));
    const QString lines = folder.write(u"lines.qrc"_s, test::documentOf(0, 0, test::record(inLines(text))));
    bench::run({{"open-long-line", [&] { open(app, oneLine, text.size()); }, [&] { open(app, lines, text.size()); }}});
    return 0;
}
