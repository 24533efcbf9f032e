/*
 * Rows are top-level items addressed by index, and each selection change is passed on as a signal
 * with the row that `selectedRow` then finds, or -1.
 */
#include "controls/ListBox.h"

#include <QHeaderView>

ListBox::ListBox(const QStringList& headings, QWidget* parent)
    : QTreeWidget(parent)
{
    // With a height of its own the heading is not measured, for which Qt would load the bold typeface.
    constexpr int kHeadingHeight = 20;
    auto* heading = new QTreeWidgetItem(headings);
    for (int column = 0; column < headings.size(); ++column)
        heading->setSizeHint(column, {0, kHeadingHeight});
    setHeaderItem(heading);
    // The joined text is empty only if every heading is: {"", ""} hides the heading row but still
    // makes two columns.
    setHeaderHidden(headings.join(QString()).isEmpty());
    header()->setSectionsMovable(false);
    header()->setMinimumSectionSize(0);
    setRootIsDecorated(false);
    // The view measures one row for all, so no row may need more height than the others.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { emit selectedRowChanged(selectedRow()); });
}

QTreeWidgetItem* ListBox::addRow(const QStringList& cells)
{
    // Its parent argument appends the item to the list, which then owns it.
    return new QTreeWidgetItem(this, cells);
}

QString ListBox::cell(int row, int column) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(column) : QString();
}

int ListBox::selectedRow() const
{
    const QList<QTreeWidgetItem*> items = selectedItems();
    return items.isEmpty() ? -1 : indexOfTopLevelItem(items.first());
}

void ListBox::selectRow(int row)
{
    // Outside the list the item is null, and `ClearAndSelect` then only clears.
    setCurrentItem(topLevelItem(row), 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
