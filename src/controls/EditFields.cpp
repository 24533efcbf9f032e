#include "controls/EditFields.h"

#include "controls/DragAndDrop.h"
#include "controls/LongLines.h"
#include "platform/Literals.h"
#include "platform/Text.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>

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

void removeSelection(ExTextAreaClass* field)
{
    field->editAsOneStep([field] { field->textCursor().removeSelectedText(); });
}

void cutSelection(QLineEdit* field)
{
    field->cut();
}

void cutSelection(ExTextAreaClass* field)
{
    field->editAsOneStep([field] { field->cut(); });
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
    commands.add("EditCut", {.run = [field] { cutSelection(field); }, .enabled = canRemove});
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

QString lineBreaksOf(const QString& text)
{
    return platform::withLineEnds(text, u"\n"_s)
        .replace(QChar::LineSeparator, u'\n')
        .replace(QChar::ParagraphSeparator, u'\n');
}

bool deletesBackward(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Backspace;
}

bool deletesCharacterBackward(const QKeyEvent* event)
{
    return deletesBackward(event) && !(event->modifiers() & ~Qt::ShiftModifier);
}

bool deletesForward(const QKeyEvent* event)
{
    return event->matches(QKeySequence::Delete) || event->matches(QKeySequence::DeleteEndOfWord);
}

bool movesByCharacterOrWord(const QKeyEvent* event)
{
    static constexpr std::array kMoves{QKeySequence::MoveToNextChar, QKeySequence::MoveToPreviousChar,
                                       QKeySequence::SelectNextChar, QKeySequence::SelectPreviousChar,
                                       QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord,
                                       QKeySequence::SelectNextWord, QKeySequence::SelectPreviousWord};
    return std::ranges::any_of(kMoves, [event](QKeySequence::StandardKey move) { return event->matches(move); });
}

/// Whether a cursor that went from one position to the other passed nothing but a hidden break.
bool passedOnlyHiddenBreak(const QTextDocument& document, int one, int other)
{
    const int later = std::max(one, other);
    const QTextBlock block = document.findBlock(later);
    return std::abs(one - other) == 1 && block.position() == later && controls::continuesLine(block);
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
    return controls::textBetween(*document(), 0, document()->characterCount() - 1);
}

QString ExTextAreaClass::selectedText() const
{
    const QTextCursor cursor = textCursor();
    return controls::textBetween(*document(), cursor.selectionStart(), cursor.selectionEnd());
}

void ExTextAreaClass::setText(const QString& text)
{
    const QString lines = lineBreaksOf(text);
    if (lines == this->text())
        return;
    QTextDocument* content = document();
    const bool undoable = content->isUndoRedoEnabled();
    content->setUndoRedoEnabled(false);
    QTextCursor cursor(content);
    cursor.select(QTextCursor::Document);
    controls::insertLines(cursor, lines);
    content->setUndoRedoEnabled(undoable);
    setTextCursor(QTextCursor(content));
}

void ExTextAreaClass::editAsOneStep(const std::function<void()>& edit)
{
    const QTextCursor before = textCursor();
    // Not within an edit block: the edit asks for the layout of what it has just changed.
    edit();
    const QTextCursor after = textCursor();
    // Tidying would take away the steps to redo; what undo brings back was tidy.
    if (document()->isRedoAvailable())
        return;
    QTextCursor step(document());
    step.joinPreviousEditBlock();
    controls::tidyBlocks(step, std::min(before.selectionStart(), after.selectionStart()),
                         std::max(before.selectionEnd(), after.selectionEnd()));
    step.endEditBlock();
}

void ExTextAreaClass::keyPressEvent(QKeyEvent* event)
{
    if (!isReadOnly() && event->matches(QKeySequence::InsertParagraphSeparator)) {
        QTextCursor cursor = textCursor();
        controls::insertLines(cursor, u"\n"_s);
        setTextCursor(cursor);
        return event->accept();
    }
    stepOverHiddenBreak(event);
    if (!isReadOnly() && takeLastOfPiece(event))
        return event->accept();
    if (textCursor().hasSelection()
        && (deletesBackward(event) || deletesForward(event) || event->matches(QKeySequence::Cut)))
        return editAsOneStep([this, event] { QPlainTextEdit::keyPressEvent(event); });
    const int before = textCursor().position();
    QPlainTextEdit::keyPressEvent(event);
    if (movesByCharacterOrWord(event) && passedOnlyHiddenBreak(*document(), before, textCursor().position()))
        QPlainTextEdit::keyPressEvent(event);
}

void ExTextAreaClass::dropEvent(QDropEvent* event)
{
    editAsOneStep([this, event] { QPlainTextEdit::dropEvent(event); });
}

QMimeData* ExTextAreaClass::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    data->setText(selectedText());
    return data;
}

void ExTextAreaClass::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source->hasText())
        return;
    QTextCursor cursor = textCursor();
    controls::insertLines(cursor, lineBreaksOf(source->text()));
    setTextCursor(cursor);
}

/// A key that deletes takes the character beside a hidden break, never the break.
void ExTextAreaClass::stepOverHiddenBreak(const QKeyEvent* event)
{
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection())
        return;
    if (deletesBackward(event) && cursor.atBlockStart() && controls::continuesLine(cursor.block()))
        cursor.setPosition(cursor.position() - 1);
    else if (deletesForward(event) && cursor.atBlockEnd() && controls::continuesLine(cursor.block().next()))
        cursor.setPosition(cursor.position() + 1);
    else
        return;
    setTextCursor(cursor);
}

/// A key that would leave a piece of a line empty takes the hidden break with the character, or an empty line would
/// show. Whether it did.
bool ExTextAreaClass::takeLastOfPiece(const QKeyEvent* event)
{
    QTextCursor cursor = textCursor();
    const QTextBlock block = cursor.block();
    QTextCursor afterFirst(block);
    afterFirst.movePosition(QTextCursor::NextCharacter);
    const bool onlyOne = !block.text().isEmpty() && afterFirst.atBlockEnd();
    const bool takesIt = (deletesCharacterBackward(event) && cursor.atBlockEnd())
                         || (event->matches(QKeySequence::Delete) && cursor.atBlockStart());
    const bool before = controls::continuesLine(block);
    if (cursor.hasSelection() || !onlyOne || !takesIt || !(before || controls::continuesLine(block.next())))
        return false;
    const int end = block.position() + block.length() - 1;
    cursor.setPosition(before ? block.position() - 1 : block.position());
    cursor.setPosition(before ? end : end + 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    setTextCursor(cursor);
    return true;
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
