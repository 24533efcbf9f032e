/*
 * These tests check what closing a window or quitting does with changed documents when the recent
 * copy, the save or the settings write fails. Each test queues the user's answers in
 * desktop.buttons and desktop.paths before the action that needs them, then compares the questions
 * asked, the windows still visible and the files written. Paths of failed automatic writes gather
 * in told.
 */
#include "helpers/AutomaticWrites.h"
#include "maker/MakerFixture.h"

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class Closing : public MakerFixture {
protected:
    void SetUp() override
    {
        MakerFixture::SetUp();
        NivUtil::setAutomaticWriteReporter([this](const QString& path, const QString&) { told << path; });
    }

    /// A file in the folder's place, which no copy gets past.
    void blockRecentCopies()
    {
        // An ASSERT here ends only this helper, not the test that calls it. The folder has to go
        // first, since its path must be free for the file.
        ASSERT_TRUE(QDir(settingsPath(u"RECENT_DATA"_s)).removeRecursively());
        putFile(settingsPath(u"RECENT_DATA"_s), "in the way");
    }

    /// A changed document in a window of its own.
    maker::CodingWindow* changedWindow(const QString& text)
    {
        app.commands().find(u"FileNew"_s)->run(0);
        // Relies on the new window being the last in the list.
        maker::CodingWindow* changed = documentWindows().last();
        type(changed, "FreeEF", text);
        return changed;
    }

    QStringList told;
};

} // namespace

TEST_F(Closing, AChangedDocumentThatNoCopyKeepsStaysUntilTheUserSaysWhatBecomesOfIt)
{
    blockRecentCopies();
    type(window, "FreeEF", u"typed"_s);
    window->close();
    // No button was queued, so the question goes unanswered and the window stays.
    ASSERT_THAT(desktop.questions, SizeIs(1));
    EXPECT_TRUE(desktop.questions[0].contains(u"1.qrc"_s));
    EXPECT_TRUE(window->isVisible());

    desktop.buttons << u"別名で保存..."_s;
    window->close();
    EXPECT_TRUE(window->isVisible()) << "the save dialog was cancelled";

    // The button is queued again because each attempt to close asks anew; this time a path follows
    // it.
    desktop.buttons << u"別名で保存..."_s;
    desktop.paths << folder.path(u"kept.qrc"_s);
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(folder.read(u"kept.qrc"_s), freeTextDocument("typed"));
}

TEST_F(Closing, ARecentCopiesFolderRemovedSinceTheStartIsMadeAgain)
{
    ASSERT_TRUE(QDir(settingsPath(u"RECENT_DATA"_s)).removeRecursively());
    type(window, "FreeEF", u"typed"_s);
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_THAT(desktop.questions, IsEmpty());
    EXPECT_THAT(told, IsEmpty());
    EXPECT_EQ(contentOf(settingsPath(u"RECENT_DATA/1.qrc"_s)), freeTextDocument("typed"));
}

TEST_F(Closing, ChangesThatTheUserLetsGoAndUnchangedDocumentsCloseWithOneMessageAtMost)
{
    blockRecentCopies();
    maker::CodingWindow* changed = changedWindow(u"let go"_s);
    desktop.buttons << u"保存しないで閉じる"_s;
    changed->close();
    EXPECT_FALSE(changed->isVisible());

    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_THAT(desktop.questions, SizeIs(1));
    // The single entry comes from the changed window; closing the unchanged one neither asks nor
    // tries a copy.
    EXPECT_THAT(told, ElementsAre(settingsPath(u"RECENT_DATA/1.qrc"_s)));
}

TEST_F(Closing, EveryFailedSettingsWriteIsToldOnceAndStopsNothing)
{
    {
        // Both the window's and the application's closing run inside this scope, yet told gets one
        // entry for the two.
        const FullDisk full;
        window->close();
        app.Event_Close();
    }
    EXPECT_FALSE(window->isVisible());
    EXPECT_THAT(desktop.questions, IsEmpty());
    ASSERT_THAT(told, SizeIs(1));
    EXPECT_TRUE(told[0].startsWith(settingsPath({}))) << told[0].toStdString();
}

TEST_F(Closing, AQuitAsksOnceForAllChangedDocumentsThatNoCopyKeeps)
{
    maker::CodingWindow* first = changedWindow(u"one"_s);
    maker::CodingWindow* second = changedWindow(u"two"_s);
    blockRecentCopies();
    const auto quit = [this] { app.commands().find(u"FileQuit"_s)->run(0); };

    quit();
    ASSERT_THAT(desktop.questions, SizeIs(1));
    EXPECT_TRUE(desktop.questions[0].contains(u"2 個"_s)) << desktop.questions[0].toStdString();
    EXPECT_TRUE(first->isVisible() && second->isVisible());

    // One button answers for both documents, while each takes a path of its own, in the order the
    // windows were made.
    desktop.buttons << u"別名で保存..."_s;
    desktop.paths << folder.path(u"one.qrc"_s) << folder.path(u"two.qrc"_s);
    quit();
    EXPECT_EQ(folder.read(u"one.qrc"_s), freeTextDocument("one"));
    EXPECT_EQ(folder.read(u"two.qrc"_s), freeTextDocument("two"));
    EXPECT_FALSE(first->isVisible() || second->isVisible());

    maker::CodingWindow* third = changedWindow(u"three"_s);
    desktop.buttons << u"保存しないで終了"_s;
    quit();
    EXPECT_FALSE(third->isVisible());
    // Three quits gave three questions, however many documents were changed.
    EXPECT_THAT(desktop.questions, SizeIs(3));
}
