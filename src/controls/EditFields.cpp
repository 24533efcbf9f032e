#include "controls/EditFields.h"

#include "controls/DragAndDrop.h"
#include "platform/Literals.h"
#include "platform/Text.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>

namespace {

bool hasSelection(const QLineEdit* field)
{
    return field->hasSelectedText();
}

bool hasSelection(const QPlainTextEdit* field)
{
    return field->textCursor().hasSelection();
}

bool canUndo(const QLineEdit* field)
{
    return field->isUndoAvailable();
}

bool canUndo(const QPlainTextEdit* field)
{
    return field->document()->isUndoAvailable();
}

void removeSelection(QLineEdit* field)
{
    field->del();
}

void removeSelection(QPlainTextEdit* field)
{
    field->textCursor().removeSelectedText();
}

bool clipboardHasText()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

template <typename Field>
void addEditCommands(Field* field)
{
    const auto canRemove = [field] { return !field->isReadOnly() && hasSelection(field); };
    const auto canPaste = [field] { return !field->isReadOnly() && clipboardHasText(); };
    Commands& commands = field->commands();
    commands.add("EditUndo", {.run = [field] { field->undo(); }, .enabled = [field] { return canUndo(field); }});
    commands.add("EditCut", {.run = [field] { field->cut(); }, .enabled = canRemove});
    commands.add("EditCopy", {.run = [field] { field->copy(); }, .enabled = [field] { return hasSelection(field); }});
    commands.add("EditPaste", {.run = [field] { field->paste(); }, .enabled = canPaste});
    commands.add("EditClear", {.run = [field] { removeSelection(field); }, .enabled = canRemove});
    commands.add("EditSelectAll", {.run = [field] { field->selectAll(); }});
}

/// In a window without menus the field's standard menu, which has the same commands, takes the Edit menu's place.
template <typename Field>
void popUpEditMenu(Field* field, const QPoint& position)
{
    field->setFocus(Qt::MouseFocusReason);
    auto* menu = field->window()->template findChild<QMenu*>(u"EditMenu"_s);
    if (!menu) {
        menu = field->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
    }
    menu->popup(position);
}

bool bringsFiles(const QDragEnterEvent* event)
{
    return !controls::localFiles(*event->mimeData()).isEmpty();
}

} // namespace

ExtEditFieldClass::ExtEditFieldClass(QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
    addEditCommands(this);
}

void ExtEditFieldClass::setText(const QString& text)
{
    if (text == this->text())
        return;
    QLineEdit::setText(text);
    setCursorPosition(0);
}

void ExtEditFieldClass::contextMenuEvent(QContextMenuEvent* event)
{
    popUpEditMenu(this, event->globalPos());
}

void ExtEditFieldClass::dragEnterEvent(QDragEnterEvent* event)
{
    if (bringsFiles(event))
        event->ignore();
    else
        QLineEdit::dragEnterEvent(event);
}

void ExtEditFieldClass::focusOutEvent(QFocusEvent* event)
{
    // A line edit keeps its selection for a pop-up, but would drop it on the keyboard's way to the Edit menu.
    QFocusEvent toPopup(QEvent::FocusOut, Qt::PopupFocusReason);
    QLineEdit::focusOutEvent(event->reason() == Qt::MenuBarFocusReason ? &toPopup : event);
}

ExTextAreaClass::ExTextAreaClass(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    // Lines wrap, but a full one can round up to a pixel more than the view has.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(2);
    addEditCommands(this);
}

QString ExTextAreaClass::text() const
{
    // Not toPlainText(), which turns no-break spaces into plain ones.
    return document()->toRawText().replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
}

void ExTextAreaClass::setText(const QString& text)
{
    const QString lines = platform::withLineEnds(text, u"\n"_s);
    if (lines != this->text())
        setPlainText(lines);
}

void ExTextAreaClass::contextMenuEvent(QContextMenuEvent* event)
{
    popUpEditMenu(this, event->globalPos());
}

void ExTextAreaClass::dragEnterEvent(QDragEnterEvent* event)
{
    if (bringsFiles(event))
        event->ignore();
    else
        QPlainTextEdit::dragEnterEvent(event);
}
