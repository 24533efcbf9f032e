/*
 * Checks how a list of windows and its target follow windows that close, refuse to close or are
 * deleted. The fixture makes two windows, adds them in order and makes the second the target, so
 * each test starts from first, second. It holds them by QPointer, which turns null when its window
 * is deleted, so a test may delete one without leaving the fixture a dangling pointer.
 */
#include "controls/WindowList.h"

#include "support/Test.h"

#include <QCloseEvent>
#include <QPointer>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A window that closes only when it is allowed to.
class Closable : public Window {
public:
    Closable()
        : Window({100, 100})
    {}

    bool mayClose = true;

protected:
    void closeEvent(QCloseEvent* event) override { event->setAccepted(mayClose); }
};

struct OpenWindows : testing::Test {
    OpenWindows()
    {
        for (auto* window : {&first, &second}) {
            *window = new Closable;
            list.add(*window);
        }
        list.setTarget(second);
    }
    // Runs before any member is destroyed, so the windows go while the list still exists. Where a
    // test has deleted a window already, its QPointer is null and the delete does nothing.
    ~OpenWindows() override
    {
        delete first;
        delete second;
    }

    WindowList<Closable> list;
    QPointer<Closable> first;
    QPointer<Closable> second;
};

} // namespace

TEST_F(OpenWindows, AClosedWindowLeavesAtOnceAndTakesTheTargetWithIt)
{
    second->show();
    second->close();
    EXPECT_THAT(list.windows(), ElementsAre(first.data()));
    EXPECT_EQ(list.target(), nullptr);
    EXPECT_FALSE(second.isNull()); // Only leaving the list is at once; the deletion comes later.
}

TEST_F(OpenWindows, AWindowThatRefusesToCloseStays)
{
    second->show();
    second->mayClose = false;
    second->close();
    EXPECT_THAT(list.windows(), ElementsAre(first.data(), second.data()));
    EXPECT_EQ(list.target(), second);
}

TEST_F(OpenWindows, ADeletedWindowLeavesAndAStrangerNeverBecomesTheTarget)
{
    delete second;
    EXPECT_THAT(list.windows(), ElementsAre(first.data()));
    EXPECT_EQ(list.target(), nullptr);

    Closable stranger;
    list.setTarget(&stranger);
    EXPECT_EQ(list.target(), nullptr);
    list.remove(first);
    EXPECT_THAT(list.windows(), IsEmpty());
}
