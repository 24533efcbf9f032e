/*
 * Supplies the symbols, GIFs and picture files for the reader's tests, and the fixture that opens
 * the program with one decode window. Payloads pass through arranged(), which has the program's
 * own QRCodeArrengeClass divide them and draws each record. Reader's queries call settle() before
 * they look at the window, so a test sees the finished result of a reading without waiting itself.
 */
#include "reader/ReaderFixture.h"

#include "controls/ListBox.h"
#include "division/QRCodeArrengeClass.h"
#include "engine/Symbols.h"
#include "mail/NetPref.h"
#include "reader/compose/ReaderMail.h"
#include "reader/settings/GlobalModule.h"
#include "reader/window/PictureReading.h"
#include "support/ProgramRun.h"
#include "toolbar/ZtToolBarButton.h"
#include "toolbar/ZtToolbar.h"

#include <QBuffer>
#include <QStackedWidget>
#include <QTest>

namespace test {
namespace {

// Registered while static objects are set up, before the tests run. GoogleTest owns the
// environment and deletes it.
[[maybe_unused]] const auto* const run = testing::AddGlobalTestEnvironment(
    new ProgramRun<NetPrefModule::NetState, reader::GlobalModule::ReaderState, reader::ReadingState,
                   reader::MailEditState, reader::DecodeWindowsState>);

QList<QImage> arranged(const QByteArray& payload, QRCodeArrengeClass::SepaType type)
{
    const bool binary = payload.startsWith("CNTS:") || QRCodeArrengeClass::CheckVodafoneCode(payload);
    const QRCodeArrengeClass set(type, 0, 40, 4, 0, binary, payload);
    QList<QImage> symbols;
    for (const QRCodeModeClass& record : set.mCode)
        symbols << symbolOf(record);
    return symbols;
}

} // namespace

QImage symbolOf(const QByteArray& payload)
{
    // value(0) gives a null picture instead of failing when the payload yields no symbol.
    return arranged(payload, QRCodeArrengeClass::kUndivided).value(0);
}

QList<QImage> dividedSymbolsOf(const QByteArray& payload)
{
    QList<QImage> symbols = arranged(payload, QRCodeArrengeClass::kByCount);
    EXPECT_GT(symbols.size(), 1);
    return symbols;
}

QImage partOf(const QByteArray& data, int position, int total, int parity)
{
    QRCodeModeClass record = recordOf({{QRMode::Byte, data}}, 1, 0);
    // Records count parts from 1: position 0 of 3 becomes part 1 of 3. Parts that belong together
    // need the same total and parity.
    record.mValue = position + 1;
    record.mTotal = total;
    record.mParity = parity;
    return symbolOf(record);
}

QByteArray claimedAnimation(const QList<QSize>& frames)
{
    const auto word = [](int value) { return QByteArray(1, char(value)) + char(value >> 8); };
    QByteArray gif = "GIF89a" + hex("0100 0100 80 00 00  000000 FFFFFF");
    // Fifteen bytes for each frame, whatever size it states, so 30,000 frames take 450,000 bytes.
    // Sizes are stored in 16 bits, low byte first: 8192 becomes 00 20.
    for (const QSize size : frames)
        gif += ',' + hex("0000 0000") + word(size.width()) + word(size.height()) + hex("00  02 02 4C01 00");
    return gif + ';';
}

QByteArray pictureBytes(const char* format, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.setPixelColor(0, 0, Qt::yellow);
    QBuffer buffer;
    // The buffer needs no open(), as the image writer opens it.
    EXPECT_TRUE(picture.save(&buffer, format));
    return buffer.data();
}

void StagedScreen::start()
{
    // The signal is sent before start() returns, so a receiver must be connected by then.
    if (displays.isEmpty())
        emit failed(u"no display"_s);
    else
        emit captured(displays);
}

void Reader::SetUp()
{
    ASSERT_TRUE(app.Event_Open());
    renewWindow();
}

void Reader::renewWindow()
{
    // On the first call the pointer is null, and deleting it does nothing.
    delete window;
    window = app.openWindow();
    // However slowly a test runs, the sample must not get in its way.
    find<QTimer>(window, "PreviewTimer")->stop();
    activate(window);
}

QString Reader::pictureFile(const QString& name, const QImage& picture) const
{
    EXPECT_TRUE(picture.save(folder.path(name), "PNG"));
    return folder.path(name);
}

void settle()
{
    // Asks every decode window, not just the fixture's, since a reading may open more. On a
    // timeout the test is marked as failed but goes on.
    const auto reading = [] {
        return std::ranges::any_of(reader::gDecodeWindows().windows(), &reader::Window1::isReading);
    };
    EXPECT_TRUE(waitUntil([&reading] { return !reading(); }));
}

QString Reader::text(QAnyStringView control) const
{
    settle();
    // The cast gives null for any other control, whose text is then read directly.
    const auto* list = qobject_cast<const ListBox*>(find(window, control));
    if (!list)
        return textOf(window, control);
    QStringList rows;
    for (int row = 0; row < list->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list->columnCount(); ++column)
            cells << list->cell(row, column);
        rows << cells.join(u'|');
    }
    return rows.join(u'\n');
}

reader::ResultPage Reader::page() const
{
    settle();
    // The pages must be stacked in the order of the ResultPage values.
    return static_cast<reader::ResultPage>(find<QStackedWidget>(window, "ResultPP")->currentIndex());
}

void Reader::clickToolbar(QStringView caption, Qt::KeyboardModifiers modifiers) const
{
    auto* bar = find<ZtToolbar>(window, "Toolbar");
    // Adds the bar's side margin to the button's own position, then half its width. The click goes
    // to the native window at that point, so Qt finds the widget under it as for a real mouse.
    // Unlike the queries, this does not wait for a reading to end.
    const int left = bar->Options.OffsetFromSides + bar->ItemX(bar->IndexOf(caption));
    const QPoint middle(left + bar->Item(caption)->Width(bar->Mode()) / 2, bar->height() / 2);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, modifiers, bar->mapTo(window, middle));
}

QString Reader::toolbar() const
{
    settle();
    QStringList captions;
    for (const ZtToolBarItem* item : find<ZtToolbar>(window, "Toolbar")->Items()) {
        // Null for a button that cannot stay pressed, which is then listed without brackets.
        const auto* sticky = qobject_cast<const ZtToolBarStickyButton*>(item);
        if (item->Enabled() && !item->isFiller())
            captions << (sticky && sticky->Value() ? u"[%1]"_s.arg(item->Caption()) : item->Caption());
    }
    return captions.join(u' ');
}

} // namespace test
