/*
 * Follows the bar and its neighbours through hiding, showing and changes of mode in a real window.
 * edges() turns the layout into one string, which is compared with the resting places shown and
 * hidden. A slide takes time, so after starting one a test calls endOfSlide(), which waits for a
 * signal and empties the log. Signals left from earlier steps would end that wait too soon and
 * have to be cleared first.
 */
#include "ToolbarFixture.h"
#include "support/Ui.h"

namespace {

using testing::ElementsAre;

class InWindow : public ToolbarFixture {
protected:
    InWindow() { bar.SmoothResize = false; }

    /// The top and the bottom of the bar and of each control, then the window's height, all from below the menu bar.
    QString edges() const
    {
        // The menu bar's height depends on the style, so it is taken out of the numbers.
        const int origin = window.menuBar()->height();
        QString text;
        for (const QWidget* control : {static_cast<QWidget*>(&bar), fixed, stretching, bottom}) {
            const int top = control->mapTo(&window, QPoint()).y() - origin;
            text += u"%1..%2 "_s.arg(top).arg(top + control->height());
        }
        return text + QString::number(window.height() - origin);
    }

    QStringList endOfSlide()
    {
        EXPECT_TRUE(test::waitUntil([this] { return !m_heard.isEmpty(); }));
        return heard();
    }

    QWidget* fixed = window.content()->add<QWidget>("Fixed", {0, 60, 50, 20});
    QWidget* stretching = window.content()->add<QWidget>("Stretching", {0, 100, 50, 150, Follow::Height});
    QWidget* bottom = window.content()->add<QWidget>("Bottom", {0, 270, 50, 20, Follow::Bottom});

    // Opening has taken 4 of the 60 pixels of the bar's place, and the window has shrunk by as much.
    const QString shown = u"0..56 56..76 96..246 266..286 296"_s;
    // The bar rests just above the content and what lies below moves up by 56. The stretching
    // control gains that height, with its lower edge still at 246, and neither the bottom control
    // nor the window changes.
    const QString hidden = u"-56..0 0..20 40..246 266..286 296"_s;
};

} // namespace

TEST_F(InWindow, TheCornerButtonSlidesTheBarAwayAndBack)
{
    EXPECT_EQ(edges(), shown);
    clickCornerButton();
    EXPECT_THAT(endOfSlide(), ElementsAre(u"Resized -56"_s));
    EXPECT_EQ(edges(), hidden);
    EXPECT_EQ(bar.LastMode(), ToolbarMode::IconsAndText);

    // With the bar hidden, Ctrl does not step the mode: the click just brings the bar back.
    clickCornerButton(Qt::ControlModifier);
    EXPECT_THAT(endOfSlide(), ElementsAre(u"Resized 56"_s));
    EXPECT_EQ(edges(), shown);
    EXPECT_EQ(bar.LastMode(), ToolbarMode::NotDrawn);
}

TEST_F(InWindow, SmoothResizeMovesEveryControlAndTheLowerEdge)
{
    bar.SmoothResize = true;
    bar.Hide();
    endOfSlide();
    // Here the window shrinks too, 296 - 56 = 240, and the stretching control keeps its height of
    // 150.
    EXPECT_EQ(edges(), u"-56..0 0..20 40..190 210..230 240"_s);
    bar.Show();
    endOfSlide();
    EXPECT_EQ(edges(), shown);
}

TEST_F(InWindow, WithoutMoveControlsOnlyTheBarMoves)
{
    bar.MoveControls = false;
    bar.Hide();
    EXPECT_THAT(endOfSlide(), ElementsAre(u"Resized -56"_s));
    EXPECT_EQ(edges(), u"-56..0 56..76 96..246 266..286 296"_s);
}

TEST_F(InWindow, TogglingDuringASlideStillEndsAtARestingPlace)
{
    // The second round starts from the shown bar that the first leaves: an even number of toggles
    // ends shown, an odd one hidden.
    for (const auto& [toggles, end] : {std::pair(4, shown), {3, hidden}}) {
        for (int toggle = 0; toggle < toggles; ++toggle) {
            heard();
            const QString before = edges();
            bar.Toggle();
            // Waits only for the first visible step, so that the next toggle can catch the bar in
            // mid-slide.
            ASSERT_TRUE(test::waitUntil([&] { return edges() != before || !m_heard.isEmpty(); }));
        }
        endOfSlide();
        EXPECT_EQ(edges(), end);
    }
    bar.Hide();
    bar.Show();
    endOfSlide();
    EXPECT_EQ(edges(), shown) << "hiding a hidden bar must not take it further";
}

TEST_F(InWindow, AModeChosenWhileHiddenShowsOnlyWhenTheBarIsBack)
{
    bar.Hide();
    endOfSlide();
    bar.setMode(ToolbarMode::TextOnly);
    // The hidden bar takes its new height of 21 upwards, so the controls stay where they are.
    EXPECT_EQ(edges(), u"-21..0 0..20 40..246 266..286 296"_s);
    // Drops what the change of mode reported, so that endOfSlide() waits for the slide itself.
    heard();
    bar.Show();
    endOfSlide();
    EXPECT_EQ(edges(), u"0..21 21..41 61..246 266..286 296"_s);
}

TEST_F(InWindow, CtrlClicksOnTheCornerButtonStepThroughTheModes)
{
    for (const int mode : {2, 1, 3, 4, 0}) {
        clickCornerButton(Qt::ControlModifier);
        // Entry 0 is the Resized signal: each step changes the height, from 56 to 31, 37, 31, 21
        // and back to 56.
        EXPECT_EQ(heard().value(1), u"ModeChanged %1"_s.arg(mode));
    }
    EXPECT_EQ(edges(), shown);

    // Without customizing, a Ctrl click acts as a plain one and toggles the bar, provided it can
    // be hidden.
    bar.Customizable = false;
    bar.CanBeHidden = false;
    clickCornerButton(Qt::ControlModifier);
    EXPECT_TRUE(bar.IsVisible());
    bar.CanBeHidden = true;
    clickCornerButton(Qt::ControlModifier);
    EXPECT_FALSE(bar.IsVisible());
    EXPECT_EQ(bar.Mode(), ToolbarMode::IconsAndText);
}
