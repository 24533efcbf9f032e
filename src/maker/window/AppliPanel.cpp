/*
 * Shows an ADF URL, a command and a fixed number of name and value pairs for editing, and converts
 * them to and from an AppliContent. The list's rows are made once, in the constructor, and
 * content() and setContent() reach them by index and rely on their being there. A cell's text goes
 * into the list while it is typed, and the list's change signal is passed on as edited.
 */
#include "maker/window/AppliPanel.h"

#include "controls/EditFields.h"
#include "controls/ListBox.h"
#include "helpers/LumoLocalizeModule.h"
#include "platform/Literals.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace maker {

using namespace LumoLocalizeModule;

namespace {

// The columns follow the headings in ParameterList and the order of a pair: first the name, second
// the value.
constexpr int kNameColumn = 0;
constexpr int kValueColumn = 1;

/// Stores a cell at every keystroke, so that the symbols and a save see what is typed before the cell is left.
class LiveCellEditor : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* field = new ExtEditFieldClass(parent);
        field->setFrame(false);
        // Filled before the connection is made, so that the stored text is not taken for typing.
        setEditorData(field, index);
        // createEditor is const, but the signal has to be emitted from an object that is not.
        auto* self = const_cast<LiveCellEditor*>(this);
        connect(field, &QLineEdit::textChanged, self, [self, field] { emit self->commitData(field); });
        return field;
    }

    /// Each stored keystroke comes back here, and must not move the cursor.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        static_cast<ExtEditFieldClass*>(editor)->setText(index.data().toString());
    }
};

class ParameterList : public ListBox {
public:
    ParameterList()
        : ListBox({u"Name"_s, u"Value"_s})
    {}

protected:
    /// Tab leads from a name to its value, where a list would go down the column.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        if (action != MoveNext && action != MovePrevious)
            return ListBox::moveCursor(action, modifiers);
        // Cells are numbered along the rows: from row 1, column 1, Tab gives 1 * 2 + 1 + 1 = 4,
        // which is row 2, column 0. A step back from the first cell gives column -1 and a step
        // past the last a row that does not exist, and both yield an invalid index.
        const int cell = currentIndex().row() * columnCount() + currentColumn() + (action == MoveNext ? 1 : -1);
        return model()->index(cell / columnCount(), cell % columnCount());
    }
};

} // namespace

AppliPanel::AppliPanel(const Place& place)
    : EditPanel(place)
    , AppliAdfEF(addLine("AppliAdfEF", fieldPlace(125, 22)))
    , AppliCmdEF(addLine("AppliCmdEF", fieldPlace(155, 22)))
    , AppliParamLB(add<ParameterList>("AppliParamLB", fieldPlace(185, 234, Follow::Height)))
{
    addCaption(21, 125, u"ADFURL:"_s, AppliAdfEF, u'U');
    addCaption(22, 155, kCap_Command(), AppliCmdEF, u'O');
    addCaption(23, 185, kCap_Parameter(), AppliParamLB, u'P');
    AppliParamLB_Open();
}

AppliContent AppliPanel::content() const
{
    AppliContent content{AppliAdfEF->text(), AppliCmdEF->text()};
    // Rows left blank are included as pairs of empty strings, so a pair keeps its row.
    for (int row = 0; row < AppliContent::kParameterCount; ++row)
        content.parameters[row] = {AppliParamLB->cell(row, kNameColumn), AppliParamLB->cell(row, kValueColumn)};
    return content;
}

// A cell that changes here emits edited, just as typing does. CodingWindow::read therefore sets
// the window's modified mark after it has filled the pages.
void AppliPanel::setContent(const AppliContent& content)
{
    AppliAdfEF->setText(content.adfUrl);
    AppliCmdEF->setText(content.command);
    for (int row = 0; row < AppliContent::kParameterCount; ++row) {
        QTreeWidgetItem* item = AppliParamLB->topLevelItem(row);
        item->setText(kNameColumn, content.parameters[row].first);
        item->setText(kValueColumn, content.parameters[row].second);
    }
}

void AppliPanel::AppliParamLB_Open()
{
    for (int row = 0; row < AppliContent::kParameterCount; ++row) {
        QTreeWidgetItem* item = AppliParamLB->addRow({QString(), QString()});
        // Tree items cannot be edited by default, and without this flag the edit triggers below
        // would have no effect.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    // A view does not own its delegate, so the list is also made its parent and deletes it.
    AppliParamLB->setItemDelegate(new LiveCellEditor(AppliParamLB));
    AppliParamLB->setEditTriggers(QAbstractItemView::AllEditTriggers);
    AppliParamLB->setAlternatingRowColors(true);
    AppliParamLB->header()->setSectionResizeMode(QHeaderView::Stretch);

    // Connected last, so that adding the rows does not count as an edit.
    connect(AppliParamLB, &QTreeWidget::itemChanged, this, &EditPanel::edited);
    connect(AppliParamLB, &ListBox::selectedRowChanged, this, &EditPanel::edited);
}

} // namespace maker
