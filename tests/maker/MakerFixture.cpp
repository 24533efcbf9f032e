/*
 * Runs the whole maker inside a test: SetUp wipes the settings, starts the application and clicks
 * the splash away, and the helpers then act on `window` much as a user would. A file dialog is
 * answered by queueing a path in `desktop.paths` before the command is given. Making goes on after
 * the input, so copiedPicture first waits through awaitMaking, and scanned decodes what
 * copiedPicture returns.
 */
#include "maker/MakerFixture.h"

#include "drawing/DrawPrefModule.h"
#include "mail/NetPref.h"
#include "maker/prefs/PreferModule.h"
#include "maker/shell/AboutWindow.h"
#include "platform/Files.h"
#include "support/Peers.h"
#include "support/ProgramRun.h"
#include "toolbar/ZtToolBarItem.h"
#include "toolbar/ZtToolbar.h"

#include <QClipboard>
#include <QComboBox>
#include <QTest>

namespace test {
namespace {

[[maybe_unused]] const auto* const run = testing::AddGlobalTestEnvironment(
    new ProgramRun<NetPrefModule::NetState, drawing::DrawPrefModule::DrawState, maker::PreferModule::MakerState>);

} // namespace

void MakerFixture::SetUp()
{
    // An empty name gives the settings folder itself. It has to go before the application starts,
    // or settings stored by an earlier test could shape this one.
    QDir(settingsPath({})).removeRecursively();
    ASSERT_TRUE(app.Event_Open());
    QTest::mouseClick(shownWindows<maker::AboutWindow>().at(0), Qt::LeftButton);
    ASSERT_EQ(documentWindows().size(), 1);
    window = documentWindows().first();
}

void MakerFixture::replaceWindow()
{
    window->close();
    app.commands().find(u"FileNew"_s)->run(0);
    window = documentWindows().last();
}

void MakerFixture::open(const QByteArray& document, const QString& name)
{
    const qsizetype before = documentWindows().size();
    app.Event_OpenDocument(folder.write(name, document));
    ASSERT_TRUE(waitUntil([&] { return documentWindows().size() > before; }));
    window = documentWindows().last();
}

void MakerFixture::dropDocument(const QByteArray& document, const QString& name)
{
    const QString path = folder.write(name, document);
    const qsizetype messages = desktop.messages.size();
    // A second drop under the same name has the same path, so the path left by the first would end
    // the wait below too early.
    window->setWindowFilePath({});
    // Onto whichever field lies in the middle of the page: it has to pass the file on.
    ASSERT_TRUE(dropFiles(window->childAt(200, 300), {path}));
    ASSERT_TRUE(waitUntil([&] { return window->windowFilePath() == path || desktop.messages.size() > messages; }));
}

QByteArray MakerFixture::saved()
{
    desktop.paths << folder.path(u"saved.qrc"_s);
    choose(window, "FileSaveAs");
    return folder.read(u"saved.qrc"_s);
}

void MakerFixture::selectRow(QAnyStringView popup, int row)
{
    // setCurrentIndex works on a disabled popup too, which no user could manage, so that state is
    // reported here.
    EXPECT_TRUE(isEnabled(popup)) << popup.toString().toStdString() << " is disabled";
    find<QComboBox>(window, popup)->setCurrentIndex(row);
}

bool MakerFixture::isEnabled(QAnyStringView control) const
{
    return find(window, control)->isEnabled();
}

void MakerFixture::clickToolbar(const QString& caption)
{
    auto* bar = find<ZtToolbar>(window, "Toolbar");
    const int left = bar->Options.OffsetFromSides + bar->ItemX(bar->IndexOf(caption));
    QTest::mouseClick(bar, Qt::LeftButton, {}, {left + bar->Item(caption)->Width(bar->Mode()) / 2, bar->height() / 2});
}

void MakerFixture::awaitMaking()
{
    ASSERT_TRUE(waitUntil([this] { return textOf("ResultDataEF") != u"Please wait...."; }));
}

QImage MakerFixture::copiedPicture()
{
    awaitMaking();
    if (!menuItem(window, "EditCopy")->isEnabled())
        return {};
    choose(window, "EditCopy");
    return QApplication::clipboard()->image();
}

QByteArray MakerFixture::scanned(int columns)
{
    constexpr int kGap = 4;
    const QImage picture = copiedPicture();
    // Neighbouring symbols share a gap, so each crop is one gap larger than the pitch. A picture
    // of 204 by 204 with 2 columns has a pitch of 100 and crops of 104 at 0 and 100; the loop ends
    // at top 200, where only the gap is left. A null picture has height 0 and gives no bytes.
    const int pitch = (picture.width() - kGap) / columns;
    QByteArray bytes;
    for (int top = 0; top + kGap < picture.height(); top += pitch) {
        for (int column = 0; column < columns; ++column)
            bytes += scannedBytes(picture.copy(column * pitch, top, pitch + kGap, pitch + kGap));
    }
    return bytes;
}

QList<maker::CodingWindow*> documentWindows()
{
    QList<maker::CodingWindow*> windows = maker::PreferModule::gCWL().windows();
    windows.removeIf([](const QWidget* window) { return !window->isVisible(); });
    return windows;
}

QString settingsPath(const QString& name)
{
    return platform::preferencesFolder().filePath(u"Nivaro Utilities/QRGlyphwell/"_s + name);
}

} // namespace test
