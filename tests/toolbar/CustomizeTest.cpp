/*
 * Tests the sheet for customizing the toolbar by using its controls as a person would. A test
 * fills the bar, passes its steps to `inSheet`, which opens the sheet, runs them in it and clicks
 * OK, and then compares the bar's `row()` and the notices from `heard()`. Inside the steps `sheet`
 * points to the open window.
 */
#include "ToolbarFixture.h"
#include "controls/ListBox.h"
#include "support/LayoutFaults.h"
#include "support/Ui.h"
#include "toolbar/ZtToolbarSupportCustomizeWindow.h"

#include <QComboBox>
#include <QTest>
#include <QTimer>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Customize : public ToolbarFixture {
protected:
    /// Runs `use` in the sheet that `open` brings up, and then clicks OK.
    void inSheet(const std::function<void()>& open, const std::function<void()>& use)
    {
        // `open` does not return while the sheet is up, so the steps have to come from a timer
        // that fires in the sheet's own event loop. With no interval set it looks again on every
        // pass of that loop.
        QTimer watch;
        watch.callOnTimeout([&] {
            sheet = test::shownWindows<ZtToolbarSupportCustomizeWindow>().value(0);
            if (!sheet)
                return;
            // Stopped before the steps run, as they may process events and would otherwise be
            // started a second time. The check after `open` also takes the stopped timer as proof
            // that a sheet came up.
            watch.stop();
            use();
            test::click(sheet, "SaveButton");
        });
        watch.start();
        open();
        EXPECT_FALSE(watch.isActive()) << "no sheet came up";
    }

    void inSheet(const std::function<void()>& use)
    {
        inSheet([this] { chooseInMenu([this] { click({200, 10}, Qt::RightButton); }, u"Customize..."_s); }, use);
    }

    void select(const char* name, int row) const
    {
        const auto* list = test::find<ListBox>(sheet, name);
        // The item's rectangle is in the viewport's coordinates, and the viewport is what receives
        // a list's mouse events.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(row)).center());
    }

    QString rowsOf(const char* name) const
    {
        const auto* list = test::find<ListBox>(sheet, name);
        QStringList rows;
        for (int row = 0; row < list->rowCount(); ++row)
            rows << list->cell(row, 0);
        return rows.join(u' ');
    }

    QString enabledButtons() const
    {
        QStringList captions;
        for (const char* name : {"AddButton", "RemoveButton", "UpPb", "DwPb"}) {
            if (test::find(sheet, name)->isEnabled())
                captions << test::textOf(sheet, name);
        }
        return captions.join(u' ');
    }

    // Set by `inSheet` just before the steps run; the helpers above need it.
    QWidget* sheet = nullptr;
};

} // namespace

TEST_F(Customize, ItemsGoToThePaletteAndBack)
{
    add(u"A | B"_s);
    inSheet([this] {
        EXPECT_THAT(test::layoutFaults(sheet), IsEmpty());
        // Row 0 twice: once A has gone, the separator has moved up to it. The palette gains A
        // alone, as it lists a separator already.
        for (const int row : {0, 0}) {
            select("ToolList", row);
            test::click(sheet, "RemoveButton");
            EXPECT_EQ(enabledButtons(), QString());
        }
        EXPECT_EQ(rowsOf("HiddenToolList"), u"Separator (Fixed Space : 20 px) (Dynamic Space) A"_s);
        // Takes the dynamic space, A and the fixed space. Spaces stay in the palette when added,
        // so A is still at row 3 after the first step; the bar goes from B to B ~ A _.
        for (const int row : {2, 3, 1}) {
            select("HiddenToolList", row);
            EXPECT_EQ(enabledButtons(), u">>"_s);
            test::click(sheet, "AddButton");
        }
        EXPECT_EQ(rowsOf("HiddenToolList"), u"Separator (Fixed Space : 20 px) (Dynamic Space)"_s);
    });
    EXPECT_EQ(row(), u"B ~ A _"_s);
    // Two removals and three additions give a single notice.
    EXPECT_THAT(heard(), ElementsAre(u"Modified"_s));
}

TEST_F(Customize, ButtonsAndDraggingKeepTheListAndTheBarInOneOrder)
{
    add(u"A B C D"_s);
    inSheet([this] {
        select("ToolList", 1);
        test::click(sheet, "UpPb");
        EXPECT_EQ(row(), u"B A C D"_s);
        // The selection has followed B to the top, where Up is disabled.
        EXPECT_EQ(enabledButtons(), u"<< Down"_s);
        test::click(sheet, "DwPb");
        EXPECT_EQ(row(), u"A B C D"_s);

        QWidget* rows = test::find<ListBox>(sheet, "ToolList")->viewport();
        const QPoint firstRow(50, 9);
        // Below the last of the four rows, so A is dropped at the end.
        const QPoint belowTheRows(50, 120);
        QTest::mousePress(rows, Qt::LeftButton, {}, firstRow);
        QTest::mouseMove(rows, belowTheRows);
        QTest::mouseRelease(rows, Qt::LeftButton, {}, belowTheRows);
        EXPECT_EQ(rowsOf("ToolList"), u"B C D A"_s);
        EXPECT_EQ(enabledButtons(), u"<< Up"_s);
    });
    EXPECT_EQ(row(), u"B C D A"_s);
    // Three moves, by Up, Down and dragging, are reported as one Reordered and one Modified.
    EXPECT_THAT(heard(), ElementsAre(u"Reordered"_s, u"Modified"_s));
}

TEST_F(Customize, TheModeChangesAtOnceAndIsNoModification)
{
    bar.setMode(ToolbarMode::SmallIcons);
    // Takes away the notices of the setMode above, so that the last check sees just those from the
    // sheet.
    heard();
    inSheet([this] {
        EXPECT_EQ(test::textOf(sheet, "ModePopup"), u"Small icons"_s);
        QTest::keyClick(test::find(sheet, "ModePopup"), Qt::Key_Down);
        // Checked inside the steps, since the bar has to change before OK is clicked.
        EXPECT_EQ(bar.Mode(), ToolbarMode::TextOnly);
    });
    EXPECT_THAT(heard(), ElementsAre(u"Resized -10"_s, u"ModeChanged 4"_s));
}

TEST_F(Customize, CtrlAltClickOnTheCornerButtonOpensTheSheet)
{
    add(u"A"_s);
    inSheet([this] { clickCornerButton(Qt::ControlModifier | Qt::AltModifier); },
            [this] { EXPECT_EQ(rowsOf("ToolList"), u"A"_s); });
    bar.Hide();
    EXPECT_FALSE(bar.IsVisible()) << "the bar is free again once the sheet has gone";
}
