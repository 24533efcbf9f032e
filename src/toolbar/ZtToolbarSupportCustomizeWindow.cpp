/*
 * Fills a sheet with two lists, the palette and the items on the bar, and passes each change
 * straight to the bar. Row numbers double as indexes into the bar's own item lists, so both lists
 * must keep the bar's order. Adding or removing refills both from the bar; moving a row, by button
 * or drag, changes the bar and then shifts just that row.
 */
#include "toolbar/ZtToolbarSupportCustomizeWindow.h"

#include "controls/ListBox.h"
#include "controls/Look.h"
#include "platform/Literals.h"
#include "toolbar/ZtToolBarItem.h"
#include "toolbar/ZtToolbar.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QtMath>

namespace {

// Serves both as the rows' height hint and as the divisor that turns a drag distance into rows;
// the two uses must agree.
constexpr int kRowHeight = 18;

/// A list whose selected row can be dragged up and down.
class DraggableList : public ListBox {
public:
    /// `moveTo` is asked to move the selected row to each row that the mouse reaches.
    explicit DraggableList(std::function<void(int row)> moveTo)
        : ListBox({QString()})
        , m_moveTo(std::move(moveTo))
    {}

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        const int from = selectedRow();
        if (from == -1 || !event->buttons().testFlag(Qt::LeftButton))
            return ListBox::mouseMoveEvent(event);
        // Measured from the top of the selected row and rounded down: 5 pixels above the top of
        // row 3 gives -1 and so row 2, 20 pixels below it gives 1 and row 4. The clamp holds a
        // drag beyond either end at the first or last row.
        const qreal below = event->position().y() - visualItemRect(topLevelItem(from)).top();
        if (const int to = std::clamp(from + qFloor(below / kRowHeight), 0, rowCount() - 1); to != from)
            m_moveTo(to);
    }

private:
    std::function<void(int row)> m_moveTo;
};

void fill(ListBox& list, const QList<ZtToolBarItem*>& items)
{
    list.clear();
    for (const ZtToolBarItem* item : items) {
        QTreeWidgetItem* row = list.addRow({item->Caption()});
        row->setIcon(0, QPixmap::fromImage(item->Icon(true)));
        row->setSizeHint(0, {0, kRowHeight});
    }
}

/// By their numbers, which are also their rows.
QStringList modeNames()
{
    QStringList names;
    // Takes the modes to be numbered from 0 without gaps, as many as the cycle has, since the
    // popup's row is cast back to a mode.
    for (int mode = 0; mode < std::ssize(toolbar::kModeCycle); ++mode)
        names.append(toolbar::modeName(ToolbarMode(mode)).toString());
    return names;
}

} // namespace

ZtToolbarSupportCustomizeWindow::ZtToolbarSupportCustomizeWindow(ZtToolbar& bar)
    : Dialog({558, 331}, &bar)
    , m_bar(bar)
{
    setWindowTitle(u"Customize Toolbar"_s);
    setWindowModality(Qt::WindowModal);
    buildForm();
    LoadToolbar();

    using Sheet = ZtToolbarSupportCustomizeWindow;
    // Connected after the form is built, so that giving the popup its first row does not set the
    // bar's mode.
    connect(HiddenToolList, &ListBox::selectedRowChanged, this, &Sheet::enableButtons);
    connect(ToolList, &ListBox::selectedRowChanged, this, &Sheet::enableButtons);
    connect(AddButton, &QPushButton::clicked, this, &Sheet::AddButton_Action);
    connect(RemoveButton, &QPushButton::clicked, this, &Sheet::RemoveButton_Action);
    connect(UpPb, &QPushButton::clicked, this, [this] { moveSelectedRowTo(ToolList->selectedRow() - 1); });
    connect(DwPb, &QPushButton::clicked, this, [this] { moveSelectedRowTo(ToolList->selectedRow() + 1); });
    connect(ModePopup, &QComboBox::currentIndexChanged, this, [this](int row) { m_bar.setMode(ToolbarMode(row)); });
    connect(SaveButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(this, &QDialog::finished, &bar, &ZtToolbar::Update);
}

void ZtToolbarSupportCustomizeWindow::buildForm()
{
    const ToolbarMode mode = m_bar.Mode() == ToolbarMode::NotDrawn ? m_bar.LastMode() : m_bar.Mode();
    Panel& form = *content();
    controls::bold(form.addLabel("StaticText1", {9, 11, 477, 20}, u"Customize Toolbar  :"_s));
    HiddenToolList = form.addListBox("HiddenToolList", {21, 37, 215, 230}, {QString()});
    AddButton = form.addPushButton("AddButton", {244, 119, 72, 20}, u">>"_s);
    RemoveButton = form.addPushButton("RemoveButton", {244, 148, 72, 20}, u"<<"_s);
    UpPb = controls::bold(form.addPushButton("UpPb", {244, 188, 72, 20}, u"Up"_s));
    DwPb = controls::bold(form.addPushButton("DwPb", {244, 220, 72, 20}, u"Down"_s));
    ToolList = form.add<DraggableList>("ToolList", {323, 35, 215, 230}, [this](int row) { moveSelectedRowTo(row); });
    form.addLabel("StaticText2", {138, 290, 123, 20}, u"Display Mode :"_s, Qt::AlignRight);
    ModePopup = form.addPopup("ModePopup", {273, 289, 165, 20}, modeNames(), int(mode));
    SaveButton = form.addPushButton("SaveButton", {458, 289, 80, 20}, u"OK"_s);
    SaveButton->setDefault(true);
}

void ZtToolbarSupportCustomizeWindow::LoadToolbar()
{
    fill(*ToolList, m_bar.Items());
    fill(*HiddenToolList, m_bar.HiddenItems());
    enableButtons();
}

void ZtToolbarSupportCustomizeWindow::enableButtons()
{
    const int row = ToolList->selectedRow();
    AddButton->setEnabled(HiddenToolList->selectedRow() != -1);
    RemoveButton->setEnabled(row != -1);
    UpPb->setEnabled(row > 0);
    // Without the test for -1, a list with nothing selected would pass the second comparison as
    // soon as it had a row.
    DwPb->setEnabled(row != -1 && row < ToolList->rowCount() - 1);
}

void ZtToolbarSupportCustomizeWindow::AddButton_Action()
{
    m_bar.ShowItem(HiddenToolList->selectedRow());
    m_modified = true;
    LoadToolbar();
}

void ZtToolbarSupportCustomizeWindow::RemoveButton_Action()
{
    m_bar.HideItem(ToolList->selectedRow());
    m_modified = true;
    LoadToolbar();
}

void ZtToolbarSupportCustomizeWindow::moveSelectedRowTo(int row)
{
    const int from = ToolList->selectedRow();
    m_bar.SwapItemPositions(from, row);
    m_modified = true;
    // The item is taken out before it is put back, so `row` counts without it, just as in the bar:
    // moving row 1 of A B C D to 3 gives A C D B.
    ToolList->insertTopLevelItem(row, ToolList->takeTopLevelItem(from));
    // Taking the row out ends its selection, which the buttons and the next step of a drag start
    // from.
    ToolList->selectRow(row);
}
