/*
 * Checks the capture of a symbol from the screen, first the choice of an area by itself, with
 * points and times, then the windows that veil the displays. The fixture puts two pictures in
 * place of real displays, the second with two pixels to a point. A test starts a capture, lets
 * veil() wait until both veils are up, sends them mouse or key events, and then looks at the text
 * of the reader window. The time in those events comes from the fixture's own clock, because the
 * time between two presses decides whether the second one confirms.
 */
#include "platform/Picture.h"
#include "reader/ReaderFixture.h"
#include "reader/capture/MyOverlayWindowMBS.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTest>

using reader::AreaChoice;
using reader::MyOverlayWindowMBS;
using testing::IsEmpty;

namespace {

TEST(AreaChoice, ADragInAnyDirectionSpansTheSameArea)
{
    // The far corner does not belong to the area: from 100 to 300 is a width of 200, where a QRect
    // made of the two corners would give 201.
    for (const QLine drag : {QLine(100, 100, 300, 250), QLine(300, 250, 100, 100), QLine(300, 100, 100, 250)}) {
        AreaChoice choice({0, 0, 800, 600});
        choice.press(drag.p1(), 0);
        choice.drag(drag.p2());
        EXPECT_EQ(choice.area(), QRect(100, 100, 200, 150));
    }
}

TEST(AreaChoice, OnlyASecondPressWithinHalfASecondConfirmsAndATremblingHandChangesNothing)
{
    // The presses are relative to the display, the area is not. The offered square of 300 is
    // centred: (800 - 300) / 2 = 250 and (600 - 300) / 2 = 150, which from the corner (-800, 100)
    // gives (-550, 250).
    AreaChoice choice({-800, 100, 800, 600});
    EXPECT_FALSE(choice.press({5, 5}, 100));
    // 501 ms after the first press is too late, so this one counts as a new first press; the press
    // at 1101 comes exactly 500 ms after it and still confirms.
    EXPECT_FALSE(choice.press({5, 5}, 601));
    choice.drag({7, 6});
    EXPECT_TRUE(choice.press({7, 6}, 1101));
    EXPECT_EQ(choice.area(), QRect(-550, 250, 300, 300));
}

/// White, with a symbol at `corner`, and `scale` pixels to a point.
ScreenPicture displayShowing(const QByteArray& text, const QRect& geometry, QPoint corner, int scale)
{
    QImage pixels = platform::newPicture(geometry.size() * scale);
    QPainter(&pixels).drawImage(corner * scale, platform::enlarged(test::symbolOf(text), 3));
    return {geometry, pixels};
}

struct Capture : test::Reader {
    Capture()
    {
        screen->displays = {displayShowing("middle", {0, 0, 800, 600}, {300, 200}, 1),
                            displayShowing("second", {800, 0, 400, 600}, {340, 20}, 2)};
    }

    static QList<MyOverlayWindowMBS*> veils() { return test::shownWindows<MyOverlayWindowMBS>(); }

    /// Waits for the veils, and gives that of a display.
    MyOverlayWindowMBS* veil(int display) const
    {
        EXPECT_TRUE(test::waitUntil([] { return veils().size() == 2; }));
        const auto covers = [&](const MyOverlayWindowMBS* each) {
            return each->normalGeometry() == screen->displays[display].geometry;
        };
        // The list needs a name of its own, since the iterator found in it must not outlive it.
        const QList<MyOverlayWindowMBS*> all = veils();
        return *std::ranges::find_if(all, covers);
    }

    void send(QWidget* target, QEvent::Type type, QPoint position) const
    {
        QMouseEvent event(type, position, position, Qt::LeftButton, Qt::LeftButton, {});
        event.setTimestamp(now);
        QApplication::sendEvent(target, &event);
    }

    // Moves the clock on by a second afterwards, so that the next press is not taken for the
    // second half of a double click begun here.
    void drag(QWidget* target, QPoint from, QPoint to)
    {
        send(target, QEvent::MouseButtonPress, from);
        send(target, QEvent::MouseMove, to);
        now += 1000;
    }

    void doubleClick(QWidget* target) const
    {
        send(target, QEvent::MouseButtonPress, {1, 1});
        send(target, QEvent::MouseButtonDblClick, {1, 1});
    }

    ulong now = 0;
};

TEST_F(Capture, TheOfferedSquareShowsThroughTheVeilAndIsReadIntoTheWindowsFile)
{
    window->DecodeQRcode(pictureFile(u"earlier.png"_s, test::symbolOf("earlier")));
    clickToolbar(u"ショット");
    const QImage look = veil(0)->grab().toImage();
    // The offered square starts at x = (800 - 300) / 2 = 250, so these two neighbours lie on
    // either side of its left edge, both over white.
    EXPECT_EQ(look.pixelColor(249, 150), QColor(95, 95, 95));
    EXPECT_EQ(look.pixelColor(250, 150), QColor(235, 235, 235));

    doubleClick(veil(0));
    EXPECT_THAT(veils(), IsEmpty());
    EXPECT_EQ(text("EditField1"), u"middle"_s);
    EXPECT_EQ(window->title(), u"earlier.png"_s);
}

TEST_F(Capture, AnAreaIsCutFromItsOwnDisplayAtThatDisplaysResolution)
{
    test::choose(window, "FileDisplay");
    // The drag starts 50 points beyond the right edge of a display 400 wide. The double click then
    // goes to the other veil, and still confirms this area.
    drag(veil(1), {450, 80}, {330, 10});
    doubleClick(veil(0));
    EXPECT_EQ(text("EditField1"), u"second"_s);
}

TEST_F(Capture, EveryWayOutEndsItAndTheNextOneWorks)
{
    const std::function<void()> waysOut[] = {
        [this] { QTest::keyClick(veil(1), Qt::Key_Escape); },
        [this] { veil(0)->close(); },
        [this] {
            drag(veil(0), {10, 10}, {90, 10}), doubleClick(veil(0));
        },
        [this] {
            // This area would cover the symbol at (300, 200), but its corner (-50, -50) lies on
            // neither display, and nothing is read.
            drag(veil(0), {400, 400}, {-50, -50}), doubleClick(veil(0));
        },
    };
    for (const auto& leave : waysOut) {
        window->ScreenShot();
        leave();
        EXPECT_THAT(veils(), IsEmpty());
        EXPECT_EQ(text("EditField1"), QString());
    }
    window->ScreenShot();
    veil(0);
    // A second call while the veils are up must not add more: veil() expects exactly two.
    window->ScreenShot();
    doubleClick(veil(0));
    EXPECT_THAT(veils(), IsEmpty());
    EXPECT_EQ(text("EditField1"), u"middle"_s);
}

TEST_F(Capture, GoesToANewWindowIfItsOwnHasClosed)
{
    window->ScreenShot();
    window->close();
    doubleClick(veil(0));
    test::settle();
    const QList<reader::Window1*> windows = test::shownWindows<reader::Window1>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(test::textOf(windows.first(), "EditField1"), u"middle"_s);
}

TEST_F(Capture, SaysSoWhereTheScreenCannotBeRead)
{
    screen->displays.clear();
    window->ScreenShot();
    EXPECT_TRUE(test::waitUntil([this] { return desktop.messages == QStringList{u"no display"_s}; }));
    EXPECT_THAT(veils(), IsEmpty());
}

} // namespace
