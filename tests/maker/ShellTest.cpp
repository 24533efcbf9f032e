/*
 * Checks the program around its documents: start, splash, state files, the window list and the
 * windows that all documents share. The tests send application events to app or choose menu items,
 * then look at the shown windows, at desktop.messages and at the bytes in the settings folder.
 * Shell begins with a running program and a document window, while StartUp leaves the start to the
 * test so that it can lay out files first.
 */
#include "drawing/DrawPrefModule.h"
#include "drawing/DrawWindow.h"
#include "drawing/model/DrawingFormat.h"
#include "maker/MakerFixture.h"
#include "maker/prefs/PreferModule.h"
#include "maker/shell/AboutWindow.h"
#include "maker/window/MakerMail.h"
#include "mobile/palette/EmoWin.h"
#include "platform/Files.h"
#include "support/LayoutFaults.h"
#include "support/MailServer.h"

#include <QTest>

using namespace test;
using maker::AboutWindow;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class Shell : public MakerFixture {};

/// The program before its start.
class StartUp : public MakerFixture {
protected:
    // Replaces the fixture's own SetUp() instead of extending it, so a test here must call
    // app.Event_Open() itself and set window before using it.
    void SetUp() override { QDir(settingsPath({})).removeRecursively(); }
};

const QString kPositionFile = u"MainWinInfo001.prf"_s;

} // namespace

TEST_F(StartUp, TheSplashGivesWayToAWindowWithTheLastDocumentHandedOver)
{
    ASSERT_TRUE(app.Event_Open());
    EXPECT_EQ(shownWindows<AboutWindow>().at(0)->size(), QSize(420, 275));
    // Documents that arrive during the splash are held back: the window list stays empty until it
    // ends.
    app.Event_NewDocument();
    app.Event_OpenDocument(folder.write(u"first.qrc"_s, freeTextDocument("first")));
    app.Event_OpenDocument(folder.write(u"second.qrc"_s, freeTextDocument("second")));
    EXPECT_THAT(maker::PreferModule::gCWL().windows(), IsEmpty());

    // The title ends in a bracket once it names a document, so this waits for the splash to end
    // and for the loading as well. Of the two documents handed over, the second is the one shown.
    ASSERT_TRUE(waitUntil([] { return !documentWindows().isEmpty() && documentWindows()[0]->title().endsWith(u']'); }));
    EXPECT_THAT(shownWindows<AboutWindow>(), IsEmpty());
    EXPECT_THAT(maker::PreferModule::gCWL().windows(), SizeIs(1));
    EXPECT_EQ(test::textOf(documentWindows()[0], "FreeEF"), u"second"_s);
}

TEST_F(StartUp, WhatWritesCutShortLeftInTheSettingsFoldersIsGone)
{
    const QDir shared = platform::preferencesFolder().filePath(u"Nivaro Utilities"_s);
    // These are names of state files with a dot and six characters added, as QSaveFile names its
    // temporary files until they are committed.
    const QStringList left = {
        settingsPath(u"Preference002.prf.QKIjJS"_s),
        settingsPath(u"RECENT_DATA/3.qrc.a1B2c3"_s),
        settingsPath(u"SIGNATURE_DATA/1.qrc.XyZ987"_s),
        shared.filePath(u"Internet/NetPrefFile0002.prf.Ab12Cd"_s),
        shared.filePath(u"NivaroSimpleDraw/DrawPrefFile0001.prf.Qq11Ww"_s),
        shared.filePath(u"NivaroSimpleDraw/Work/200712310905.nsd.Zz99Yy"_s),
    };
    // The ordinary 2.qrc is the counterexample: the cleaning goes by name and must not empty the
    // folder, even though the content here is no document.
    for (const QString& path : left + QStringList{settingsPath(u"RECENT_DATA/2.qrc"_s)})
        putFile(path, "x");
    ASSERT_TRUE(app.Event_Open());
    for (const QString& path : left)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_TRUE(QFileInfo::exists(settingsPath(u"RECENT_DATA/2.qrc"_s)));
}

TEST_F(StartUp, DamagedStateFilesAreIgnoredWithoutAWord)
{
    // Ends after the first string. Although 8BIM could be read, the preferences must equal the
    // defaults: a file counts as a whole or not at all.
    putFile(settingsPath(u"Preference002.prf"_s), ints({48, 0}) + strings({"8BIM"}));
    putFile(settingsPath(u"PreviousData003.prf"_s), ints({1, 3, 3, 3}));
    // The height and the two flag bytes are absent, so the width 700 is dropped too and the window
    // gets its usual 635 by 530.
    putFile(settingsPath(kPositionFile), ints({1, 50, 50, 700}));
    ASSERT_TRUE(app.Event_Open());
    // Closing the splash by hand brings the first window at once, without waiting for its time to
    // pass.
    shownWindows<AboutWindow>().at(0)->close();
    window = documentWindows().at(0);

    EXPECT_EQ(maker::PreferModule::gPref(), maker::PreferClass());
    EXPECT_EQ(window->state(), maker::sampleDocument());
    EXPECT_EQ(window->contentSize(), QSize(635, 530));
    // Stays in force to the end of the test, so the writes on closing fail as well. Unlike OK in
    // the preferences window, these automatic writes report nothing.
    const FullDisk full;
    window->close();
    app.Event_Close();
    EXPECT_THAT(desktop.messages, IsEmpty());
}

TEST_F(Shell, ThePreferencesAreCreatedAtTheFirstStartAndWrittenAtTheEnd)
{
    // The whole file as bytes, with the zoom as the one variable part. A new field or another
    // order changes this layout, and files already stored would no longer fit.
    const auto expected = [](int zoom) {
        return ints({48, 0}) + strings({"SCMR"}) + ints({200}) + strings({"Untitled"}) + ints({0}) + strings({"0"})
               + ints({0}) + strings({"0"}) + ints({0}) + strings({"_", "0"}) + ints({zoom, 20, 0, 0, 0, 0}) + '\1';
    };
    EXPECT_EQ(contentOf(settingsPath(u"Preference002.prf"_s)), expected(0));
    // Changes memory alone; the file follows when the program closes.
    maker::PreferModule::gPref().exportSettings.mQrExpPrevZoom = 3;
    app.Event_Close();
    EXPECT_EQ(contentOf(settingsPath(u"Preference002.prf"_s)), expected(3));
}

TEST_F(Shell, TheNextWindowStartsWhereTheLastOneLeftOff)
{
    EXPECT_FALSE(window->isWindowModified());
    // Typed on a page that the next line hides, to show that the state covers pages out of sight.
    type(window, "FreeEF", u"hidden page"_s);
    choose(window, "MailMode2");
    choose(window, "DataLiveUpdate");
    window->resizeContent({700, 540});
    // Passes the current size back in, so the window moves without changing the size set just
    // before.
    window->setGeometry({{40, 50}, window->size()});
    const maker::DocumentState last = window->state();

    replaceWindow();
    // The file holds the content size, not the outer size of the window. The last byte is 00
    // because the palette is closed.
    EXPECT_EQ(contentOf(settingsPath(kPositionFile)), ints({1, 40, 50, 700, 540}) + hex("00 00"));
    EXPECT_EQ(window->geometry().topLeft(), QPoint(40, 50));
    EXPECT_EQ(window->contentSize(), QSize(700, 540));
    EXPECT_EQ(window->state(), last);
    EXPECT_EQ(window->focusWidget(), find(window, "MailAddressEF"));
    // The button is enabled because automatic refresh was switched off before, a setting that
    // passes to the next window too.
    EXPECT_TRUE(isEnabled("MakeQRcodeBB") && find(window, "KisyuPM")->isVisible());
    EXPECT_FALSE(window->isWindowModified());
}

TEST_F(Shell, ADrawingGetsAWindowOnlyIfItCanBeRead)
{
    const QByteArray whole = drawing::serializeDrawing({});
    // One missing byte is enough to refuse the file, with a message and without an empty window.
    app.Event_OpenDocument(folder.write(u"cut.nsd"_s, whole.chopped(1)));
    EXPECT_THAT(desktop.messages, SizeIs(1));
    EXPECT_THAT(shownWindows<drawing::DrawWindow>(), IsEmpty());

    app.Event_OpenDocument(folder.write(u"whole.nsd"_s, whole));
    ASSERT_THAT(drawing::DrawPrefModule::gDWL().windows(), SizeIs(1));
    EXPECT_EQ(drawing::DrawPrefModule::gDWL().windows()[0]->title(), u"whole.nsd"_s);
}

TEST_F(Shell, ADrawingIsMailedThroughTheMakersComposeWindowWhichRemembersTheDraft)
{
    MailServer server;
    choose(window, "FileNewDraw");
    auto* drawing = shownWindows<drawing::DrawWindow>().at(0);
    click(drawing, "SendBB");
    auto* compose = shownWindows<maker::MailEditWindow>().at(0);
    EXPECT_EQ(compose->draft().subject, u"QRコード添付"_s);
    type(compose, "MailAddressEF", u"friend@example.com"_s);
    type(compose, "MailSubjectEF", u"名刺"_s);
    type(compose, "MailAccountEF", u"me@example.com"_s);
    // Account and server are typed in the compose window itself, so no preferences are needed
    // beforehand.
    type(compose, "MailSMTPEF", MailServer::host());
    click(compose, "SendMailBB");

    const ReceivedMail mail = server.takeMail();
    EXPECT_THAT(mail.recipients, ElementsAre(u"friend@example.com"_s));
    EXPECT_EQ(mail.attachmentType, u"image/gif"_s);
    click(drawing, "SendBB");
    // The first compose window is gone after sending, so at(0) is the new one, with the subject
    // typed before instead of the default.
    EXPECT_EQ(shownWindows<maker::MailEditWindow>().at(0)->draft().subject, u"名刺"_s);
}

TEST_F(Shell, NewWindowsCascadeAndOnlyReuseHandsOnTheContent)
{
    window->setGeometry({{40, 50}, window->size()});
    type(window, "FreeEF", u"reused"_s);
    choose(window, "FileNew");
    choose(window, "FileNew");
    choose(window, "FileReuse");

    QList<QPoint> corners;
    QList<bool> reused;
    for (const maker::CodingWindow* each : documentWindows()) {
        corners << each->geometry().topLeft();
        reused << (test::textOf(each, "FreeEF") == u"reused");
    }
    // Every window stands 20 pixels right of and below the one made before it. All three were
    // opened from the first window, so the step counts from the newest, not from the one in use.
    EXPECT_THAT(corners, ElementsAre(QPoint(40, 50), QPoint(60, 70), QPoint(80, 90), QPoint(100, 110)));
    EXPECT_THAT(reused, ElementsAre(true, false, false, true));
}

TEST_F(Shell, AWindowThatHasClosedIsNoLongerUsed)
{
    choose(window, "FileNew");
    const QPointer closed = documentWindows().last();
    choose(closed, "FileClose");
    // The window leaves the list and stops being the target at once, while its object may live on
    // until the event loop deletes it.
    EXPECT_THAT(maker::PreferModule::gCWL().windows(), ElementsAre(window));
    EXPECT_NE(maker::PreferModule::gTarget(), closed);

    // Opens the next window after the object is really gone, so a pointer kept to it anywhere
    // would now dangle.
    ASSERT_TRUE(waitUntil([&] { return closed.isNull(); }));
    choose(window, "FileNew");
    EXPECT_THAT(documentWindows(), SizeIs(2));
}

TEST_F(Shell, FoldersAndFilesOfOtherKindsOpenNothing)
{
    // The folder has the right ending and the text file has valid content; neither alone is
    // enough.
    QDir(folder.path()).mkdir(u"folder.qrc"_s);
    app.Event_OpenDocument(folder.path(u"folder.qrc"_s));
    app.Event_OpenDocument(folder.write(u"document.txt"_s, freeTextDocument("text")));
    EXPECT_FALSE(dropFiles(find(window, "FreeEF"), {folder.path(u"document.txt"_s)}));
    EXPECT_THAT(maker::PreferModule::gCWL().windows(), ElementsAre(window));
}

TEST_F(Shell, TheEmojiPaletteIsOneForAllWindowsAndComesBackWithTheNext)
{
    clickToolbar(u"Emoji"_s);
    ASSERT_THAT(shownWindows<EmoWin>(), SizeIs(1));
    EXPECT_EQ(menuItem(window, "WindowEmojiWin")->text(), u"Close \"&Emoji\" Tray"_s);
    choose(window, "FileNew");
    // Closed from another window than the one that opened it; the menu text of the first has to
    // follow.
    choose(documentWindows().last(), "WindowEmojiWin");
    EXPECT_THAT(shownWindows<EmoWin>(), IsEmpty());
    EXPECT_EQ(menuItem(window, "WindowEmojiWin")->text(), u"Open \"&Emoji\" Tray"_s);

    // Places the window far left of the screen, with the palette flag set. The window must be
    // brought back into view, and the palette must return with it.
    putFile(settingsPath(kPositionFile), ints({1, -5000, 0, 635, 530}) + hex("00 01"));
    const maker::CodingWindow* next = app.OpenNewCodingWindow();
    EXPECT_GE(next->x(), 0);
    // Shown before its window, the palette would have to leave the screen to come above it.
    ASSERT_TRUE(waitUntil([] { return !shownWindows<EmoWin>().isEmpty(); }));
    EXPECT_EQ(shownWindows<EmoWin>().at(0)->windowHandle()->transientParent(), next->windowHandle());
}

TEST_F(Shell, TheAboutBoxStaysUntilItIsClicked)
{
    choose(window, "AppleAbout");
    AboutWindow* about = shownWindows<AboutWindow>().at(0);
    EXPECT_EQ(about->size(), QSize(420, 330));
    EXPECT_THAT(layoutFaults(about), IsEmpty());
    // Clicks a label inside the box, so a click on a child has to close it too.
    QTest::mouseClick(find(about, "StaticText1"), Qt::LeftButton);
    EXPECT_THAT(shownWindows<AboutWindow>(), IsEmpty());
    EXPECT_THAT(documentWindows(), SizeIs(1));
}
