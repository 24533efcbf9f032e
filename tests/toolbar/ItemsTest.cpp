/*
 * Checks how the bar's items are found, moved, hidden and measured, by calling the bar directly
 * instead of using the mouse. add() fills the row from words and row() reads it back, so an order
 * can be compared as one string. Two lists are in play: the row, addressed by Item(index), and the
 * palette from HiddenItems(), which starts with three prototypes and feeds ShowItem(index). The
 * pixel counts rest on a bar 400 wide that leaves 374 for items.
 */
#include "ToolbarFixture.h"
#include "toolbar/ZtToolBarSpaces.h"

using Items = ToolbarFixture;

TEST_F(Items, AreFoundByCaptionAndIndexesOutOfRangeAreIgnored)
{
    add(u"Mail Page mail"_s);
    EXPECT_EQ(bar.Item(u"MAIL"), bar.Item(0));
    EXPECT_EQ(bar.Item(u"Nothing"), nullptr);

    // Row and palette hold three entries each here, so 4 lies past the end of both.
    for (const int index : {-2, -1, 4}) {
        EXPECT_EQ(bar.Item(index), nullptr);
        bar.RemoveItem(index);
        bar.HideItem(index);
        bar.ShowItem(index);
        bar.SwapItemPositions(index, 0);
        bar.InsertItem(index, new ZtToolBarSeparator);
    }
    bar.AddItem(nullptr);
    EXPECT_EQ(row(), u"Mail Page mail"_s);
    EXPECT_EQ(bar.HiddenItems().size(), 3);

    // The call moves an item rather than exchanging two, and clamps the destination: 99 means the
    // end, giving "Page mail Mail", and -5 then means the front, which brings "mail" forward from
    // index 1.
    bar.SwapItemPositions(0, 99);
    bar.SwapItemPositions(1, -5);
    EXPECT_EQ(row(), u"mail Page Mail"_s);
}

TEST_F(Items, HidingTheSecondCopyOfAPrototypeLeavesTheFirst)
{
    bar.ShowItem(0);
    add(u"A"_s);
    bar.ShowItem(0);
    // A prototype stays in the palette when shown, so the row now holds one pointer twice. Hiding
    // must go by position: a search for the pointer would take index 0 and leave "A |".
    ASSERT_EQ(bar.Item(0), bar.Item(2));

    bar.HideItem(2);
    EXPECT_EQ(row(), u"| A"_s);
    EXPECT_EQ(bar.HiddenItems().size(), 3);
}

TEST_F(Items, AHiddenButtonWaitsInThePaletteAndComesBackAtTheEnd)
{
    add(u"A B"_s);
    const ZtToolBarItem* a = bar.Item(0);
    bar.HideItem(a);
    EXPECT_EQ(bar.HiddenItems().value(3), a);
    EXPECT_FALSE(a->Visible());

    // The mode changes while the button is out of the row, so its height below shows that it still
    // follows the current mode.
    bar.setMode(ToolbarMode::TextOnly);
    bar.ShowItem(3);
    EXPECT_EQ(row(), u"B A"_s);
    EXPECT_EQ(bar.HiddenItems().size(), 3);
    EXPECT_TRUE(a->Visible());
    EXPECT_EQ(a->Height(), 20);
}

TEST_F(Items, EveryModeHasItsHeightAndButtonWidth)
{
    add(u"Longer-than-its-icon"_s);
    const ZtToolBarItem* button = bar.Item(0);
    const int text = QFontMetrics(bar.captionFont()).horizontalAdvance(button->Caption());
    const struct {
        int mode, height, width;
    } cases[] = {{1, 37, 40},       {2, 31, text + 27}, {3, 31, 24},       {4, 21, text + 8},
                 {7, 56, text + 8}, {-1, 0, text + 8},  {0, 56, text + 16}};
    for (const auto& [mode, height, width] : cases) {
        bar.setMode(ToolbarMode(mode));
        EXPECT_EQ(bar.height(), height) << mode;
        EXPECT_EQ(button->Width(bar.Mode()), width) << mode;
    }

    // Both margins widen the button: 40 + 2 + 3 = 45.
    bar.Options.ItemsLeftMargin = 2;
    bar.Options.ItemsRightMargin = 3;
    EXPECT_EQ(button->Width(ToolbarMode::Icons), 45);
}

TEST_F(Items, OnlyAMultilineCaptionIsHeldToItsLimit)
{
    auto* button = new ZtToolBarButton(u"A caption that goes on for a good deal longer"_s);
    bar.AddItem(button);
    // The limit applies to the text alone: 128 + 16 of padding gives 144.
    const int text = button->SW(button->Caption());
    ASSERT_GT(text, 128);
    EXPECT_EQ(button->Width(ToolbarMode::IconsAndText), text + 16);
    button->Multiline = true;
    EXPECT_EQ(button->Width(ToolbarMode::IconsAndText), 144);
    EXPECT_EQ(button->Width(ToolbarMode::TextOnly), text + 8);
}

TEST_F(Items, FlexibleSpacesShareWhatIsLeftAndNeverGoBelowZero)
{
    auto* fixed = new ZtToolBarFixedSpace(3);
    EXPECT_EQ(fixed->Caption(), u"(Fixed Space : 8 px)"_s);
    add(u"~ ~"_s);
    bar.InsertItem(1, fixed);
    const auto shares = [&] { return std::pair(bar.Item(0)->Width(bar.Mode()), bar.Item(2)->Width(bar.Mode())); };

    // Of the 101 pixels left over, the first space gets the rounded-down half and the last one the
    // odd pixel.
    fixed->setWidth(374 - 101);
    EXPECT_EQ(shares(), std::pair(50, 51));
    fixed->setWidth(500);
    EXPECT_EQ(shares(), std::pair(0, 0));

    // The bar follows the window's width: 536 - 26 = 510, which leaves 10 beside the fixed 500.
    window.resizeContent({536, 300});
    EXPECT_EQ(shares(), std::pair(5, 5));
}

TEST_F(Items, TheLastOneFitsToThePixel)
{
    EXPECT_EQ(bar.LastVisibleItem(), -1);
    EXPECT_EQ(bar.ItemAtX(5), -1);

    add(u"| _"_s);
    // The separator takes 9 pixels, so the two fill the 374 exactly; one pixel more, below, pushes
    // the space out and brings up the chevron.
    bar.Item(1)->setWidth(374 - 9);
    EXPECT_EQ(bar.LastVisibleItem(), 1);
    for (const auto& [x, index] : {std::pair(5, 0), {22, 0}, {23, 1}, {387, 1}, {388, -1}})
        EXPECT_EQ(bar.ItemAtX(x), index) << x;
    const QImage chevronless = picture().copy(bar.chevronRect());

    bar.Item(1)->setWidth(374 - 8);
    EXPECT_EQ(bar.LastVisibleItem(), 0);
    EXPECT_EQ(bar.ItemAtX(23), -1);
    EXPECT_NE(picture().copy(bar.chevronRect()), chevronless);
}
