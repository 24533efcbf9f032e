/*
 * Follows a drawing window through its life: saving, opening, undo, automatic snapshots, closing
 * and quitting. The tests act on the window as a person would and queue the answers to file panels
 * and questions beforehand. Much depends on a periodic check that compares the drawing with its
 * earlier states: it sets the modified mark, takes undo steps and writes snapshots. waitForCheck()
 * lets it run, so where a test calls it or leaves it out is part of what is tested.
 */
#include "drawing/DrawCancelWindow.h"
#include "drawing/DrawPrefModule.h"
#include "drawing/Editor.h"
#include "drawing/model/DrawingFormat.h"
#include "helpers/AutomaticWrites.h"
#include "platform/CustomIcon.h"
#include "support/LayoutFaults.h"

#include <QTest>

using namespace drawing;
using enum ShapeKind;
using test::choose;
using test::click;
using test::menuItem;
using testing::ElementsAre;

namespace {

// stored() answers a file that cannot be parsed with an invalid size, so the result cannot pass
// for an untouched drawing, which has a size of its own.
struct DocumentLife : test::Editor {
    void undo() { press(Qt::Key_Z, Qt::ControlModifier); }
    Drawing stored(const QString& name) const { return parseDrawing(folder.read(name)).valueOr({.size = {}}); }
    QString otherFile() const
    {
        return folder.write(u"other.nsd"_s, serializeDrawing({.obj = {{.syurui = u"楕円"_s, .name = u"other"_s}}}));
    }
};

QStringList snapshots()
{
    return DrawPrefModule::gDrawWorkFolder().entryList(QDir::Files);
}

} // namespace

TEST_F(DocumentLife, SavingNamesTheWindowAndChangingBackClearsTheMark)
{
    EXPECT_EQ(window->title(), u"名称未設定"_s);
    EXPECT_FALSE(test::find(window, "SaveBB")->isEnabled());
    add(Rectangle);
    EXPECT_TRUE(window->isWindowModified());
    // The name is given without a suffix, and the file is expected as card.nsd.
    desktop.paths << folder.path(u"card"_s);
    click(window, "SaveBB");
    EXPECT_THAT(desktop.proposals, ElementsAre(u"Untitled.nsd"_s));
    EXPECT_EQ(window->title(), u"card.nsd"_s);
    EXPECT_TRUE(stored(u"card.nsd"_s) == drawing());
    EXPECT_FALSE(platform::customIcon(folder.path(u"card.nsd"_s)).isNull());
    EXPECT_FALSE(menuItem(window, "FileSave")->isEnabled());

    // Left moves the shape one pixel away from what was saved and Right moves it back. The mark
    // has to go again without a save, so it must follow the content and not the mere fact that
    // something was edited.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right}) {
        press(key);
        waitForCheck();
        EXPECT_EQ(window->isWindowModified(), key == Qt::Key_Left);
        EXPECT_EQ(test::find(window, "SaveBB")->isEnabled(), key == Qt::Key_Left);
    }
}

TEST_F(DocumentLife, ChangesByMouseKeyAndMenuAllSetTheMarkThoughAnExportFollows)
{
    add(Rectangle);
    desktop.colors = {Qt::yellow};
    const std::function<void()> changes[] = {
        [&] {
            dragOnCanvas({100, 140}, {105, 140});
        },
        [&] { choose(window, "CanvasBackgroundColor"); },
        [&] { test::type(window, "EditField1", u"renamed"_s); },
        [&] { pick("QualityPM", u"Q10"_s); },
        [&] { press(Qt::Key_Backspace); },
    };
    // Backspace comes last because it removes the shape that the changes before it work on. The
    // shape starts at 80, 122 with a size of 80 x 50, so the click at 100, 140 still hits it after
    // the drag by 5.
    for (const auto& change : changes) {
        saveAs(u"a.nsd"_s);
        // A timeout between the change and the export could note the change early and hide an
        // export that swallows it.
        test::find<QTimer>(window, "CheckTimer")->stop();
        clickCanvas({100, 140});
        change();
        click(window, "BevelButton4");
        waitForCheck();
        EXPECT_TRUE(window->isWindowModified()) << &change - changes;
    }
}

TEST_F(DocumentLife, SaveTakesAChangeThatTheCheckHasNotSeenYet)
{
    add(Rectangle);
    saveAs(u"a.nsd"_s);
    // No wait for the check stands between the move and the save, so the save itself has to pick
    // up the latest state.
    press(Qt::Key_Left);
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(stored(u"a.nsd"_s) == drawing());
}

TEST_F(DocumentLife, AFailedSaveOrOpenChangesNothing)
{
    add(Rectangle);
    const QString file = saveAs(u"a.nsd"_s);
    const QByteArray saved = folder.read(u"a.nsd"_s);
    add(Ellipse);
    const Drawing edited = drawing();
    {
        // The full disk lasts for this block only, since the damaged file below has to be written
        // normally.
        const test::FullDisk disk(50);
        choose(window, "FileSave");
        saveAs(u"b.nsd"_s);
        waitForCheck();
    }
    window->MyDataRead(folder.write(u"cut.nsd"_s, saved.chopped(1)));

    // One message each for the save, the save under a new name and the open. The snapshot that
    // failed as well adds none here.
    EXPECT_EQ(desktop.messages.size(), 3);
    EXPECT_TRUE(desktop.messages.last().contains(u"cut.nsd"));
    EXPECT_EQ(folder.read(u"a.nsd"_s), saved);
    EXPECT_THAT(folder.names(), ElementsAre(u"a.nsd"_s, u"cut.nsd"_s));
    EXPECT_TRUE(drawing() == edited);
    EXPECT_EQ(window->windowFilePath(), file);
    EXPECT_TRUE(window->isWindowModified()) << "though the snapshot could not be written either";
}

TEST_F(DocumentLife, UndoGoesOneStepBackAndThenForthAgain)
{
    add(Text);
    pick("PopupMenu4", u"24"_s);
    waitForCheck();
    const Drawing first = drawing();
    EXPECT_FALSE(menuItem(window, "EditUndo")->isEnabled());

    // Two changes before one check make a single step, so one undo takes back both the move and
    // the new width.
    press(Qt::Key_Left);
    slider("Slider1")->setValue(100);
    waitForCheck();
    const Drawing second = drawing();
    undo();
    EXPECT_TRUE(drawing() == first);
    EXPECT_EQ(slider("Slider1")->value(), 240);
    EXPECT_EQ(text("StaticText8"), u"選択されていません"_s);
    // The second undo returns to the state before the first one; it does not go further back.
    undo();
    EXPECT_TRUE(drawing() == second);

    // Without a wait, the rectangle is in no recorded step. Undo must still remove just the
    // rectangle and not fall back to the first state.
    add(Rectangle);
    undo();
    EXPECT_TRUE(drawing() == second) << "a change that no check has seen yet is a step of its own";
}

TEST_F(DocumentLife, ASlowDragIsOneStep)
{
    add(Rectangle);
    waitForCheck();
    const Drawing before = drawing();
    int firings = 0;
    QObject::connect(test::find<QTimer>(window, "CheckTimer"), &QTimer::timeout, [&] { ++firings; });

    const QPoint start = canvas()->mapTo(window, QPoint(100, 140));
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, start);
    QTest::mouseMove(window->windowHandle(), start + QPoint(5, 0));
    // At least one timeout has to fall while the button is down. If it recorded the half-finished
    // drag, the undo below would stop at 85 and not at the start.
    ASSERT_TRUE(test::waitUntil([&] { return firings > 0; }));
    QTest::mouseMove(window->windowHandle(), start + QPoint(9, 0));
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, start + QPoint(9, 0));
    EXPECT_EQ(selected().ichi.L, 89);
    undo();
    EXPECT_TRUE(drawing() == before);
}

TEST_F(DocumentLife, ADialogDuringAPressDoesNotHoldTheCheckForEver)
{
    add(Rectangle);
    // The test sends no release for this press. A check that waits for the release would never run
    // again after the dialog, and the last wait would fail.
    QTest::mousePress(canvas(), Qt::LeftButton, {}, {100, 140});
    answer(kCancel);
    press(Qt::Key_W, Qt::ControlModifier);
    press(Qt::Key_Left);
    waitForCheck();
}

TEST_F(DocumentLife, UndoDoesNotReachBehindAnOpenedFile)
{
    add(Rectangle);
    waitForCheck();
    add(Text);
    waitForCheck();
    // Opening a file starts the history afresh: the first undo finds nothing to go back to, and
    // the second goes back to the file's content, which also clears the mark.
    window->MyDataRead(otherFile());
    undo();
    EXPECT_THAT(names(), ElementsAre(u"other"_s));
    add(Rectangle);
    undo();
    EXPECT_THAT(names(), ElementsAre(u"other"_s));
    EXPECT_FALSE(window->isWindowModified());
}

TEST_F(DocumentLife, TwoWindowsKeepTwoSnapshotsUntilTheProgramEnds)
{
    add(Rectangle);
    waitForCheck();
    window = newWindow();
    // The second window passes two checks but keeps one snapshot, the newest with two shapes,
    // beside the first window's with one shape.
    for (const ShapeKind kind : {Ellipse, Text}) {
        add(kind);
        waitForCheck();
    }
    QList<qsizetype> counts;
    for (const QString& name : snapshots())
        counts
            << parseDrawing(test::contentOf(DrawPrefModule::gDrawWorkFolder().filePath(name))).valueOr({}).obj.size();
    EXPECT_THAT(counts, testing::UnorderedElementsAre(1, 2));
    DrawPrefModule::FinishDraw();
    EXPECT_EQ(snapshots(), QStringList());
}

TEST_F(DocumentLife, SnapshotsAndSettingsThatCannotBeWrittenAreToldOnceAndStopNothing)
{
    QStringList told;
    NivUtil::setAutomaticWriteReporter([&](const QString& path, const QString&) { told << path; });
    {
        const test::FullDisk full;
        add(Rectangle);
        waitForCheck();
        add(Ellipse);
        waitForCheck();
        answer(kDoNotSave);
        choose(window, "FileClose");
    }
    EXPECT_THAT(DrawPrefModule::gDWL().windows(), ElementsAre());
    // Two snapshots fail here, and closing goes on without being held up, yet one report is all
    // that may come.
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(DrawPrefModule::gDrawWorkFolder().path())) << told[0].toStdString();
}

TEST_F(DocumentLife, ClosingAlwaysAsksAndOnlyAnAnswerThatWasCarriedOutCloses)
{
    // Five ways to leave the window open: three that cancel, a save for which no path is queued,
    // and a save into a folder that does not exist. The last two open the file panel, hence two
    // proposals below, and only the last one fails in writing, hence one message.
    const std::function<void(DrawCancelWindow*)> refusals[] = {
        [](DrawCancelWindow* question) {
            EXPECT_EQ(test::layoutFaults(question), QStringList());
            click(question, kCancel);
        },
        [](DrawCancelWindow* question) { QTest::keyClick(question, Qt::Key_Escape); },
        [](DrawCancelWindow* question) { question->close(); },
        [](DrawCancelWindow* question) { click(question, kSave); },
        [this](DrawCancelWindow* question) {
            desktop.paths << folder.path(u"missing/a.nsd"_s);
            click(question, kSave);
        },
    };
    for (const auto& refusal : refusals) {
        // Must be registered before the command that raises the question.
        test::whenShown(refusal);
        choose(window, "FileClose");
        ASSERT_THAT(DrawPrefModule::gDWL().windows(), ElementsAre(window.data())) << &refusal - refusals;
    }
    EXPECT_EQ(desktop.proposals.size(), 2);
    EXPECT_EQ(desktop.messages.size(), 1);

    slider("Slider1")->setValue(123);
    desktop.paths << folder.path(u"a.nsd"_s);
    test::whenShown<DrawCancelWindow>([](DrawCancelWindow* question) { QTest::keyClick(question, Qt::Key_Return); });
    choose(window, "FileClose");
    EXPECT_THAT(DrawPrefModule::gDWL().windows(), ElementsAre());
    EXPECT_EQ(stored(u"a.nsd"_s).size, QSize(123, 294));

    DrawPrefClass written;
    written.Read(DrawPrefModule::gDrawPrefFile());
    EXPECT_EQ(written.mPrevWidth, 123);
}

TEST_F(DocumentLife, QuittingAsksOnlyAboutModifiedDrawingsAndCancellingClosesNone)
{
    window = newWindow();
    add(Rectangle);
    saveAs(u"a.nsd"_s);
    press(Qt::Key_Left);

    answer(kCancel);
    EXPECT_FALSE(DrawWindow::closeAllForQuit());
    EXPECT_EQ(DrawPrefModule::gDWL().windows().size(), 2);
    answer(kSave);
    EXPECT_TRUE(DrawWindow::closeAllForQuit());
    // One question per attempt to quit, although two windows are open: the untouched one is passed
    // over.
    EXPECT_EQ(questions, 2);
    EXPECT_THAT(test::shownWindows<DrawWindow>(), ElementsAre());
    // The rectangle starts at 80, so 79 shows that the file got the move made after the first
    // save.
    EXPECT_EQ(stored(u"a.nsd"_s).obj.value(0).ichi.L, 79);
}

TEST_F(DocumentLife, ANewDrawingAfterALargeOneStartsUnchangedAndWithinItsSliders)
{
    // The size of the last drawing is carried over to a new window, but 2000 x 2000 has to be cut
    // to what the new sliders allow.
    ASSERT_TRUE(window->MyDataRead(folder.write(u"large.nsd"_s, serializeDrawing({.size = {2000, 2000}}))));
    window = newWindow();
    // As far as the sliders reach in a window of the size that it opens with.
    EXPECT_EQ(drawing().size, QSize(300, 320));
    EXPECT_EQ(drawing().size, QSize(slider("Slider1")->value(), slider("Slider2")->value()));

    answer(kCancel);
    EXPECT_TRUE(DrawWindow::closeAllForQuit());
    EXPECT_EQ(questions, 0);
}

TEST_F(DocumentLife, ADroppedDrawingReplacesAModifiedOneOnlyWithConsent)
{
    // On the second round the opened file's ellipse is still there below the new rectangle, which
    // is why just the last name is compared after a refusal.
    for (QWidget* place : {canvas(), test::find(window, "GroupBox2")}) {
        add(Rectangle);
        answer(kCancel);
        test::dropFiles(place, {otherFile(), otherFile()});
        EXPECT_EQ(names().last(), u"矩形 1"_s);

        answer(kDoNotSave);
        test::dropFiles(place, {otherFile(), otherFile()});
        EXPECT_THAT(names(), ElementsAre(u"other"_s));
        EXPECT_EQ(window->title(), u"other.nsd"_s);
    }
    // Two places with two drops each. Every drop brings two files but asks once.
    EXPECT_EQ(questions, 4);
}
