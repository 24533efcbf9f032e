/*
 * Checks the notice for automatic writes that fail: two writes fail in a row before a window is
 * shown, and once the document appears a single box must name the first file, sit above the
 * document and block nothing.
 */
#include "controls/AutomaticWriteNotice.h"

#include "controls/Window.h"
#include "helpers/AutomaticWrites.h"
#include "support/Scratch.h"
#include "support/Test.h"
#include "support/Ui.h"

#include <QMessageBox>
#include <QWindow>

using testing::IsEmpty;
using testing::SizeIs;

TEST(AutomaticWriteNotice, OnlyTheFirstFailureOfARunIsShownAboveItsDocumentAndNothingWaitsForIt)
{
    controls::installAutomaticWriteNotice();
    const test::ScratchFolder folder;
    // A file where the folder should be fails every write below it.
    const QString blocked = folder.write(u"Blocked"_s, "in the way");
    const Commands program;
    Window document({200, 100});
    document.setMenus({}, &program);

    // As at the start, before the first document is shown: that would come over the notice.
    EXPECT_FALSE(NivUtil::writeAutomatically(blocked + u"/Settings.prf"_s, "x"));
    EXPECT_FALSE(NivUtil::writeAutomatically(blocked + u"/Places.prf"_s, "x"));
    EXPECT_THAT(test::shownWindows<QMessageBox>(), IsEmpty());
    document.show();
    document.activateWindow();
    // The box need not be there as soon as the document is shown, so the test waits for it.
    ASSERT_TRUE(test::waitUntil([] { return !test::shownWindows<QMessageBox>().isEmpty(); }));

    const QList<QMessageBox*> boxes = test::shownWindows<QMessageBox>();
    ASSERT_THAT(boxes, SizeIs(1));
    EXPECT_EQ(boxes[0]->text(), u"ファイル「Settings.prf」を自動で保存できませんでした。\n"
                                u"「Blocked」がフォルダではなくファイルです。\n\n"
                                u"作業は続けられますが、この内容は次の起動に引き継がれません。"_s);
    EXPECT_EQ(boxes[0]->windowHandle()->transientParent(), document.windowHandle());
    EXPECT_FALSE(boxes[0]->isModal());
    EXPECT_FALSE(boxes[0]->testAttribute(Qt::WA_QuitOnClose)) << "it would keep the program from quitting";
    EXPECT_TRUE(document.isEnabled());
    boxes[0]->close();
    // Deferred deletes otherwise wait for the event loop; sending them here lets a box that is
    // deleted on closing go before the test's locals do.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
