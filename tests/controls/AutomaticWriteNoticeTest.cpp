#include "controls/AutomaticWriteNotice.h"

#include "helpers/AutomaticWrites.h"
#include "support/Scratch.h"
#include "support/Test.h"
#include "support/Ui.h"

#include <QMessageBox>

using testing::SizeIs;

TEST(AutomaticWriteNotice, OnlyTheFirstFailureOfARunIsShownAndNothingWaitsForIt)
{
    controls::installAutomaticWriteNotice();
    const test::ScratchFolder folder;
    // A file where the folder should be fails every write below it.
    const QString blocked = folder.write(u"Blocked"_s, "in the way");
    QWidget window;
    window.show();

    EXPECT_FALSE(NivUtil::writeAutomatically(blocked + u"/Settings.prf"_s, "x"));
    EXPECT_FALSE(NivUtil::writeAutomatically(blocked + u"/Places.prf"_s, "x"));
    const QList<QMessageBox*> boxes = test::shownWindows<QMessageBox>();
    ASSERT_THAT(boxes, SizeIs(1));
    EXPECT_EQ(boxes[0]->text(), u"ファイル「Settings.prf」を自動で保存できませんでした。\n"
                                u"「Blocked」がフォルダではなくファイルです。\n\n"
                                u"作業は続けられますが、この内容は次の起動に引き継がれません。"_s);
    EXPECT_FALSE(boxes[0]->isModal());
    EXPECT_FALSE(boxes[0]->testAttribute(Qt::WA_QuitOnClose)) << "it would keep the program from quitting";
    EXPECT_TRUE(window.isEnabled());
    boxes[0]->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
