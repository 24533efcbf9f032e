/*
 * Drives the bar with mouse events sent to its window and compares the signals and menu rows that
 * result. Most tests fill the row with add(), aim with middleOf() and read the log with heard(),
 * which also empties it, so a later check sees only what came after. Menus go through
 * chooseInMenu(), which needs the opening click as a function because the menu blocks until it
 * closes. Single-letter buttons are 48 pixels wide in the starting mode, and the first begins 13
 * pixels in.
 */
#include "ToolbarFixture.h"
#include "toolbar/MainToolbar.h"

using Mouse = ToolbarFixture;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Mouse, AClickIsAPressAndAReleaseOverTheSameEnabledButton)
{
    add(u"A B Off | _ ~"_s);
    bar.Item(2)->setEnabled(false);
    // In turn the disabled button, the separator, the fixed space and the flexible space.
    for (const int index : {2, 3, 4, 5})
        click(middleOf(index));
    click(middleOf(0), Qt::MiddleButton);
    press(middleOf(0));
    moveTo(middleOf(1));
    release(middleOf(1));
    EXPECT_THAT(heard(), IsEmpty());

    press(middleOf(1));
    // The release is at y = 28 + 70 = 98, well below the 56-pixel bar, yet it counts, since its x
    // is still over B.
    release(middleOf(1) + QPoint(0, 70));
    // x = 5 lies in the margin before the first item and counts as that item.
    click({5, 10});
    EXPECT_THAT(heard(), ElementsAre(u"Action 1 B"_s, u"Action 0 A"_s));
}

TEST_F(Mouse, AStickyButtonReleasesTheOthersAndIsReportedEveryTime)
{
    add(u"*A *B C"_s);
    auto* a = qobject_cast<ZtToolBarStickyButton*>(bar.Item(0));
    auto* b = qobject_cast<ZtToolBarStickyButton*>(bar.Item(1));
    QObject::connect(b, &ZtToolBarStickyButton::Action, [this] { m_heard << u"B pressed"_s; });
    a->setValue(true);

    // The second click on B finds it pressed already, so the button's own signal stays silent
    // while the bar reports again. The click on the plain C leaves B pressed.
    for (const int index : {1, 1, 2})
        click(middleOf(index));
    EXPECT_THAT(heard(), ElementsAre(u"B pressed"_s, u"Action 1 B"_s, u"Action 1 B"_s, u"Action 2 C"_s));
    EXPECT_FALSE(a->Value());
    EXPECT_TRUE(b->Value());

    // The caption is matched without regard to case, and the change is silent, unlike a click.
    toolbar::pressOnly(bar, u"a");
    EXPECT_TRUE(a->Value());
    EXPECT_FALSE(b->Value());
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Mouse, CtrlDragMovesAnItemWithoutClickingOrBouncingBack)
{
    add(u"A B C D"_s);
    press(middleOf(1), Qt::ControlModifier);
    moveTo(middleOf(2), Qt::ControlModifier);
    // B has moved to index 2 by now, and going back over C at index 1 must not exchange them
    // again.
    moveTo(middleOf(1), Qt::ControlModifier);
    release(middleOf(1));
    EXPECT_EQ(row(), u"A C B D"_s);
    EXPECT_THAT(heard(), ElementsAre(u"Reordered"_s));

    press(middleOf(0), Qt::ControlModifier);
    // The four buttons end at 13 + 4 * 48 = 205, so x = 300 is past the row and A goes to the end.
    // The dark red is its red icon drawn pressed.
    moveTo({300, 20}, Qt::ControlModifier);
    EXPECT_EQ(picture().pixelColor(middleOf(3).x(), 20), QColor(136, 0, 0)) << "the item waits, pressed, in its place";
    release({300, 20});
    EXPECT_EQ(row(), u"C B D A"_s);
}

TEST_F(Mouse, CtrlPressedLateTakesTheItemUnderTheMouse)
{
    add(u"A B C"_s);
    press(middleOf(0));
    // The first move with Ctrl picks up B, which is under the mouse, not A, which was pressed.
    // Nothing moves until the next item is reached.
    moveTo(middleOf(1), Qt::ControlModifier);
    EXPECT_EQ(row(), u"A B C"_s);
    moveTo(middleOf(2), Qt::ControlModifier);
    release(middleOf(2));
    EXPECT_EQ(row(), u"A C B"_s);
}

TEST_F(Mouse, WithoutDragReorderCtrlMakesNoDifference)
{
    add(u"A B"_s);
    bar.DragReorder = false;
    // Press and release are both over A, so this is an ordinary click in spite of the detour over
    // B.
    press(middleOf(0), Qt::ControlModifier);
    moveTo(middleOf(1), Qt::ControlModifier);
    release(middleOf(0));
    EXPECT_THAT(heard(), ElementsAre(u"Action 0 A"_s));
}

TEST_F(Mouse, HoveringReportsEachItemEnteredAndLeft)
{
    add(u"A B"_s);
    QObject::connect(&bar, &ZtToolbar::MouseEnterItem, [this](int index) { m_heard << u"enter %1"_s.arg(index); });
    QObject::connect(&bar, &ZtToolbar::MouseExitItem, [this](int index) { m_heard << u"exit %1"_s.arg(index); });
    QObject::connect(&bar, &ZtToolbar::MouseMoveItem,
                     [this](int index, ZtToolBarItem*, int x) { m_heard << u"%1 at %2"_s.arg(index).arg(x); });
    // The reported x counts from the item's left edge: 14 - 13 = 1 for A, and 70 - 13 - 48 = 9 for
    // B. At y = 200 the mouse is below the bar, which ends the hover.
    for (const QPoint at : {QPoint(13, 9), {14, 9}, {70, 9}, {70, 200}})
        moveTo(at);
    EXPECT_EQ(heard().join(u", "), u"enter 0, 0 at 1, exit 0, enter 1, 1 at 9, exit 1"_s);
}

TEST_F(Mouse, TheChevronOffersWhatDoesNotFitAndADisabledButtonAsADisabledRow)
{
    add(u"_ A *B | _ ~ Off"_s);
    // 320 + 48 = 368 fits into 374, but B does not, so the menu starts with B. Spaces get no row
    // in it.
    bar.Item(0)->setWidth(320);
    bar.Item(u"Off")->setEnabled(false);
    const auto open = [this] { click(bar.chevronRect().center()); };

    EXPECT_EQ(chooseInMenu(open, u"Off"_s), u"B;-;[Off]"_s);
    // No row has this text, so the menu is closed without a choice.
    chooseInMenu(open, u"dismissed"_s);
    EXPECT_THAT(heard(), IsEmpty());
    // Choosing the sticky button here reports its action but does not press it.
    chooseInMenu(open, u"B"_s);
    EXPECT_THAT(heard(), ElementsAre(u"Action 2 B"_s));
    EXPECT_FALSE(qobject_cast<ZtToolBarStickyButton*>(bar.Item(2))->Value());
}

TEST_F(Mouse, TheContextMenuChangesTheModeOnlyOfACustomizableBar)
{
    add(u"A"_s);
    const auto open = [this] { click(middleOf(0), Qt::RightButton); };
    // The height falls from 56 to 31, and Resized comes before ModeChanged.
    EXPECT_EQ(chooseInMenu(open, u"Small icons and text"_s),
              u"Icons and text;Small icons and text;Icons;Small icons;Text only;-;Customize..."_s);
    EXPECT_THAT(heard(), ElementsAre(u"Resized -25"_s, u"ModeChanged 2"_s));

    bar.Customizable = false;
    EXPECT_EQ(chooseInMenu(open, u"Icons"_s), QString());
    // The program can still change the mode: 37 - 31 = 6, and no ModeChanged is reported.
    bar.setMode(ToolbarMode::Icons);
    EXPECT_THAT(heard(), ElementsAre(u"Resized 6"_s));
}

TEST_F(Mouse, AnItemHearsTheChoiceInItsOwnMenuOnceAndWithoutMarks)
{
    add(u"A"_s);
    auto* button = qobject_cast<ZtToolBarButton*>(bar.Item(0));
    QObject::connect(button, &ZtToolBarButton::MenuSelection, [this](const QString& text) { m_heard << text; });
    // Blanks are trimmed only at the ends of the whole list. The first plus marks the row as
    // checked and the second belongs to the text; the ampersand is doubled for display, and the
    // signal carries it single again.
    EXPECT_EQ(chooseInMenu([&] { bar.OpenMenuFor(button, u" one; two;;-;++R&D "_s); }, u"+R&&D"_s),
              u"one; two;;-;✓+R&&D"_s);
    EXPECT_THAT(heard(), ElementsAre(u"+R&D"_s));
}

TEST_F(Mouse, AMainToolbarRunsTheCommandOfACaptionWhereverItsItemIs)
{
    using enum toolbar::Kind;
    toolbar::setUp(bar, {{Sticky, u"Mail"_s, u"SystemMail"_s, [this] { m_heard << u"mail"_s; }},
                         {Separator},
                         {Button, u"Export"_s, u"QRGlyphwell"_s, [this] { m_heard << u"export"_s; }}});
    EXPECT_EQ(bar.Item(2)->Width(ToolbarMode::Icons), 40);
    // Moving Export to the front gives Export, Mail, separator, so Mail is at index 1 below.
    bar.SwapItemPositions(2, 0);
    bar.Item(0)->setCaption(u"Export : 3"_s);
    heard();

    click(middleOf(0));
    click(middleOf(1));
    EXPECT_THAT(heard(), ElementsAre(u"Action 0 Export : 3"_s, u"export"_s, u"Action 1 Mail"_s, u"mail"_s));
}
