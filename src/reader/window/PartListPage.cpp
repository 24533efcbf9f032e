/*
 * Shows the parts of a divided set in a list, with a button for the joined result above it. The
 * selected row decides everything else: `PartitionLB_Change` derives the button's pressed look
 * from it and announces it as the target. A click on a row or on the button ends there, and `list`
 * takes the same way after it has refilled the rows.
 */
#include "reader/window/PartListPage.h"

#include "controls/BevelButton.h"
#include "controls/ListBox.h"
#include "platform/Literals.h"
#include "reader/document/QRCodeStackClass.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace reader {
namespace {

enum Column { NumberColumn, PictureColumn, InfoColumn };

constexpr int kPictureRole = Qt::UserRole;
constexpr QRect kThumbnail(2, 2, 32, 32);
// The 32 pixels of the thumbnail and a margin of 2 on either side.
constexpr QSize kPictureCell(36, 36);

class ThumbnailDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return kPictureCell; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        // The base class paints the cell first, or it would cover the picture. `kThumbnail` is
        // relative to the cell, hence the shift; the picture is stretched to its 32 by 32 pixels.
        painter->drawImage(kThumbnail.translated(option.rect.topLeft()), index.data(kPictureRole).value<QImage>());
    }
};

} // namespace

PartListPage::PartListPage(const Place& place)
    : Panel(place)
{
    JoinBB = addBevelButton("JoinBB", {10, 310, 210, 22}, u"連結結果"_s);
    JoinBB->setToolTip(u"分割コードの連結結果を表示"_s);
    JoinBB->setCheckable(true);

    PartitionLB = addListBox("PartitionLB", {10, 332, 210, 135, Follow::Height}, {{}, {}, {}});
    PartitionLB->setColumnWidth(NumberColumn, 26);
    PartitionLB->setColumnWidth(PictureColumn, kPictureCell.width());
    PartitionLB->setColumnWidth(InfoColumn, 500);
    PartitionLB->setItemDelegateForColumn(PictureColumn, new ThumbnailDelegate(this));
    // A click on the wide last column would scroll the numbers and pictures out of sight.
    PartitionLB->setAutoScroll(false);

    connect(JoinBB, &BevelButton::clicked, this, &PartListPage::JoinBB_Action);
    connect(PartitionLB, &ListBox::selectedRowChanged, this, &PartListPage::PartitionLB_Change);
    connect(PartitionLB, &ListBox::doubleClicked, this, &PartListPage::morePartsRequested);
}

void PartListPage::list(const QRCodeStackClass& stack)
{
    // Blocks the signals of this page, not those of its controls: the list still reaches
    // `PartitionLB_Change`, but no `targetChosen` goes out while the rows are replaced.
    const QSignalBlocker quiet(this);
    PartitionLB->clear();
    for (const QImage& picture : stack.IsPartition() ? stack.pictures() : QList<QImage>()) {
        const int position = PartitionLB->rowCount();
        QTreeWidgetItem* row = PartitionLB->addRow({QString::number(position + 1), {}, stack.MakeInfoString(position)});
        row->setTextAlignment(NumberColumn, Qt::AlignCenter);
        row->setData(PictureColumn, kPictureRole, picture);
    }
    PartitionLB->selectRow(stack.target);
    JoinBB->setEnabled(stack.Complete());
    PartitionLB_Change();
}

void PartListPage::JoinBB_Action()
{
    PartitionLB->selectRow(QRCodeStackClass::kJoined);
    // Also when nothing was selected: the click has just released the button.
    PartitionLB_Change();
}

void PartListPage::PartitionLB_Change()
{
    const int row = PartitionLB->selectedRow();
    // Without a selected row the list goes back to its top: a row of -1 becomes 0.
    PartitionLB->scrollToItem(PartitionLB->topLevelItem(std::max(row, 0)));
    JoinBB->setChecked(row == QRCodeStackClass::kJoined);
    emit targetChosen(row);
}

} // namespace reader
