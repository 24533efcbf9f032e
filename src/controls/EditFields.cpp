#include "controls/EditFields.h"

#include "controls/DragAndDrop.h"
#include "controls/Keyboard.h"
#include "controls/MenuBar.h"
#include "helpers/LumoLocalizeModule.h"
#include "platform/Clipboard.h"
#include "platform/Literals.h"
#include "platform/Text.h"
#include "platform/Wrapping.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTextBlock>

#include <optional>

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

const QString kTextFormat = u"text/plain"_s;

bool clipboardHasText(QClipboard::Mode mode = QClipboard::Clipboard)
{
    return platform::clipboardFormats(mode).contains(kTextFormat);
}

void insertText(QLineEdit* field, const QString& text)
{
    field->insert(text);
}

void insertText(QPlainTextEdit* field, const QString& text)
{
    field->insertPlainText(text);
}

/// Qt's own paste waits for an owner that does not answer, and can lose the data it reads under it.
template <typename Field>
void pasteText(Field* field, QClipboard::Mode mode = QClipboard::Clipboard)
{
    if (field->isReadOnly())
        return;
    if (const std::unique_ptr<QMimeData> content = platform::clipboardContent({kTextFormat}, mode))
        insertText(field, content->text());
}

/// Ctrl+V, Shift+Insert and the like paste the clipboard, and Ctrl+Shift+Insert, as in Qt's fields, the selection.
template <typename Field>
bool pastesOnKey(Field* field, const QKeyEvent* event)
{
    if (!event->matches(QKeySequence::Paste))
        return false;
    const bool selection = event->key() == Qt::Key_Insert
                           && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
                           && QGuiApplication::clipboard()->supportsSelection();
    pasteText(field, selection ? QClipboard::Selection : QClipboard::Clipboard);
    return true;
}

/// A middle click pastes the selection, where the system has one.
bool pastesSelection(const QMouseEvent* event)
{
    return event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection();
}

/// Which of the clipboards Qt hands over as `data`, if any: reading it through Qt could wait.
std::optional<QClipboard::Mode> clipboardOf(const QMimeData* data)
{
    const QClipboard* clipboard = QApplication::clipboard();
    for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        if (data == clipboard->mimeData(mode))
            return mode;
    }
    return std::nullopt;
}

/// A middle click in a one-line field, whose press has put the cursor where the text goes.
void pasteSelectionAtClick(QLineEdit* field)
{
    if (!field->isReadOnly()) {
        field->deselect();
        pasteText(field, QClipboard::Selection);
    }
}

template <typename Field>
void addEditCommands(Commands& commands, Field* field)
{
    const auto canRemove = [field] { return !field->isReadOnly() && hasSelection(field); };
    const auto canPaste = [field] { return !field->isReadOnly() && clipboardHasText(); };
    commands.add("EditUndo", {.run = [field] { field->undo(); }, .enabled = [field] { return canUndo(field); }});
    commands.add("EditCut", {.run = [field] { field->cut(); }, .enabled = canRemove});
    commands.add("EditCopy", {.run = [field] { field->copy(); }, .enabled = [field] { return hasSelection(field); }});
    commands.add("EditPaste", {.run = [field] { pasteText(field); }, .enabled = canPaste});
    commands.add("EditClear", {.run = [field] { removeSelection(field); }, .enabled = canRemove});
    commands.add("EditSelectAll", {.run = [field] { field->selectAll(); }});
}

} // namespace

std::vector<MenuItem> controls::editItems(const EditTexts& texts)
{
    return {
        MenuItem::command("EditUndo", texts.undo, "Ctrl+Z", u'U'),
        MenuItem::separator(),
        MenuItem::command("EditCut", texts.cut, "Ctrl+X", u'T'),
        MenuItem::command("EditCopy", texts.copy, "Ctrl+C", u'C'),
        MenuItem::command("EditPaste", texts.paste, "Ctrl+V", u'P'),
        MenuItem::command("EditClear", texts.clear, {}, u'L'),
        MenuItem::separator(),
        MenuItem::command("EditSelectAll", texts.selectAll, texts.selectAllShortcut ? "Ctrl+A" : "", u'A'),
    };
}

controls::EditTexts controls::localizedEditTexts()
{
    using namespace LumoLocalizeModule;
    return {.undo = u"Undo"_s,
            .cut = kMenu_Edit_Cut(),
            .copy = kMenu_Edit_Copy(),
            .paste = kMenu_Edit_Paste(),
            .clear = kMenu_Edit_Clear(),
            .selectAll = kMenu_Edit_SelectAll()};
}

controls::EditTexts controls::japaneseEditTexts()
{
    return {.undo = u"取り消し"_s,
            .cut = u"カット"_s,
            .copy = u"コピー"_s,
            .paste = u"ペースト"_s,
            .clear = u"消去"_s,
            .selectAll = u"すべてを選択"_s};
}

namespace {

/// The field's commands as a menu of their own. Not Qt's standard one, which asks the clipboard through Qt for its
/// Paste item.
QMenu* newEditMenu(QWidget* field, const Commands& commands)
{
    auto* menu = new QMenu(field);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const MenuItem& item : controls::editItems(controls::localizedEditTexts())) {
        const Command* command = item.kind == MenuItem::Kind::Command ? commands.find(item.name) : nullptr;
        if (!command) {
            menu->addSeparator();
            continue;
        }
        QString text = controls::withMnemonic(item.texts.first(), item.keys.front());
        if (!item.shortcut.isEmpty())
            text += u'\t' + QKeySequence(item.shortcut).toString(QKeySequence::NativeText);
        QAction* action = menu->addAction(text);
        action->setObjectName(item.name);
        action->setEnabled(!command->enabled || command->enabled(0));
        QObject::connect(action, &QAction::triggered, field, [command] { command->run(0); });
    }
    return menu;
}

/// In a window without menus the field's own menu of the same commands takes the Edit menu's place.
template <typename Field>
void popUpEditMenu(Field* field, const QPoint& position)
{
    field->setFocus(Qt::MouseFocusReason);
    auto* menu = field->window()->template findChild<QMenu*>(u"EditMenu"_s);
    if (!menu)
        menu = newEditMenu(field, field->commands());
    menu->popup(position);
}

/// The commands of a field that keeps none, for as long as its menu lives.
class MenuCommands : public QObject {
public:
    Commands commands;
};

/// Whether `steps` would change the value, so that the item is enabled as in Qt's own menu of a spin box.
bool canStep(const QAbstractSpinBox* spinBox, int steps)
{
    const auto within = [steps](const auto* box) {
        return steps > 0 ? box->value() < box->maximum() : box->value() > box->minimum();
    };
    if (spinBox->isReadOnly())
        return false;
    if (spinBox->wrapping())
        return true;
    if (const auto* box = qobject_cast<const QSpinBox*>(spinBox))
        return within(box);
    if (const auto* box = qobject_cast<const QDoubleSpinBox*>(spinBox))
        return within(box);
    return true;
}

/// The items that Qt's own menu of a spin box adds to the edit commands, in Qt's words.
void addSteps(QMenu* menu, QAbstractSpinBox* spinBox)
{
    menu->addSeparator();
    for (const int steps : {1, -1}) {
        QAction* action =
            menu->addAction(steps > 0 ? QAbstractSpinBox::tr("&Step up") : QAbstractSpinBox::tr("Step &down"));
        action->setEnabled(canStep(spinBox, steps));
        QObject::connect(action, &QAction::triggered, spinBox, [spinBox, steps] { spinBox->stepBy(steps); });
    }
}

/// A line edit of Qt's own, such as one in its dialogs, has no Edit menu to serve, and so always its own menu.
void popUpPlainEditMenu(QLineEdit* field, const QPoint& position)
{
    field->setFocus(Qt::MouseFocusReason);
    auto* held = new MenuCommands;
    addEditCommands(held->commands, field);
    QMenu* menu = newEditMenu(field, held->commands);
    held->setParent(menu);
    if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(field->parentWidget()))
        addSteps(menu, spinBox);
    menu->popup(position);
}

/// The line edit that a widget of Qt's own edits its text in: itself, or that of a spin box or an editable combo box.
/// None for the programs' own fields, which paste by themselves.
QLineEdit* plainLineEditOf(QObject* watched)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(watched))
        field = spinBox->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    else if (auto* comboBox = qobject_cast<QComboBox*>(watched))
        field = comboBox->lineEdit();
    return qobject_cast<ExtEditFieldClass*>(field) ? nullptr : field;
}

/// Takes the roads on which Qt's own line edits would read the clipboard through Qt: a spin box or a combo box hands
/// its keys and its context menu on to its line edit, but the mouse goes to the line edit itself.
class PlainFieldPastes : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            // Qt lets a paste key pass a read-only field on to the window.
            QLineEdit* field = plainLineEditOf(watched);
            return field && !field->isReadOnly() && pastesOnKey(field, static_cast<QKeyEvent*>(event));
        }
        case QEvent::MouseButtonRelease: {
            QLineEdit* field = qobject_cast<QLineEdit*>(watched) ? plainLineEditOf(watched) : nullptr;
            if (!field || !pastesSelection(static_cast<QMouseEvent*>(event)))
                return false;
            pasteSelectionAtClick(field);
            return true;
        }
        case QEvent::ContextMenu: {
            // Qt's standard menu asks the clipboard for its Paste item. A widget that shows a menu of its own, or none,
            // keeps its way.
            QLineEdit* field = plainLineEditOf(watched);
            if (!field || static_cast<QWidget*>(watched)->contextMenuPolicy() != Qt::DefaultContextMenu)
                return false;
            popUpPlainEditMenu(field, static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        default:
            return false;
        }
    }
};

bool bringsFiles(const QDragEnterEvent* event)
{
    return !controls::localFiles(*event->mimeData()).isEmpty();
}

/// A text with LF between its lines, of a field that holds them as blocks or separates them within a block.
QString withLineFeeds(QString lines)
{
    return lines.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
}

/// The longest block whose layout data are built afresh for each drawing of it, in characters.
constexpr int kLongestUncachedBlock = 10'000;

/// What a block notes in its user state, as bits; a block that was never noted has -1.
enum BlockNote { kHoldsLongRun = 1, kLeftToRight = 2, kRightToLeft = 4 };

/// Of a block or a line; one without text has no direction.
int noteOf(QStringView text)
{
    int note = platform::hasLongUnbrokenRun(text) ? kHoldsLongRun : 0;
    if (!text.isEmpty())
        note |= text.isRightToLeft() ? kRightToLeft : kLeftToRight;
    return note;
}

int notesOf(const QTextDocument& document)
{
    int notes = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        notes |= std::max(block.userState(), 0);
    return notes;
}

/// Qt finds a block's direction afresh wherever it places the cursor, and in a text without letters that costs the
/// whole block, so while all lines agree their direction is set, and they are laid out as Qt would lay them out.
QTextOption optionFor(QTextOption option, int notes)
{
    option.setWrapMode(notes & kHoldsLongRun ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    const int directions = notes & (kLeftToRight | kRightToLeft);
    option.setTextDirection(directions == kLeftToRight   ? Qt::LeftToRight
                            : directions == kRightToLeft ? Qt::RightToLeft
                                                         : Qt::LayoutDirectionAuto);
    return option;
}

bool sameLayout(const QTextOption& one, const QTextOption& other)
{
    return one.wrapMode() == other.wrapMode() && one.textDirection() == other.textDirection();
}

} // namespace

ExtEditFieldClass::ExtEditFieldClass(QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
    addEditCommands(commands(), this);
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

void ExtEditFieldClass::keyPressEvent(QKeyEvent* event)
{
    if (!pastesOnKey(this, event))
        QLineEdit::keyPressEvent(event);
}

void ExtEditFieldClass::mouseReleaseEvent(QMouseEvent* event)
{
    if (pastesSelection(event))
        pasteSelectionAtClick(this);
    else
        QLineEdit::mouseReleaseEvent(event);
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
    // The document tells of a change before it lays out the blocks that changed.
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int /*removed*/, int added) { followUnbrokenRuns(position, added); });
    addEditCommands(commands(), this);
}

QString ExTextAreaClass::text() const
{
    // Not toPlainText(), which turns no-break spaces into plain ones.
    return withLineFeeds(document()->toRawText());
}

QString ExTextAreaClass::selectedText() const
{
    return withLineFeeds(textCursor().selectedText());
}

void ExTextAreaClass::setText(const QString& text)
{
    const QString lines = withLineFeeds(platform::withLineEnds(text, u"\n"_s));
    if (lines == this->text())
        return;
    // Qt lays the new text out before the document tells of it, under the options that its emptying left, so they are
    // chosen now where that makes the layout cheaper; the old text, laid out again now, costs little when wrapped
    // anywhere.
    int notes = 0;
    for (const QStringView line : QStringView(lines).tokenize(u'\n'))
        notes |= noteOf(line);
    QTextOption current = document()->defaultTextOption();
    current.setWrapMode(wordWrapMode());
    QTextOption option = optionFor(current, notes);
    if (!(notes & kHoldsLongRun))
        option.setWrapMode(current.wrapMode());
    if (option.textDirection() == Qt::LayoutDirectionAuto)
        option.setTextDirection(current.textDirection());
    setLayoutOption(option);
    setPlainText(lines);
}

void ExTextAreaClass::followUnbrokenRuns(int position, int added)
{
    const QTextDocument& content = *document();
    // Setting a text first empties the document, and then lays the new text out before it tells of that.
    if (content.isEmpty())
        return;
    const QTextBlock last = content.findBlock(position + added);
    for (QTextBlock block = content.findBlock(position); block.isValid(); block = block.next()) {
        block.setUserState(noteOf(block.text()));
        // Qt frees a block's layout data after drawing it, and the blinking cursor then costs the whole block's
        // character analysis twice a second.
        block.layout()->setCacheEnabled(block.length() > kLongestUncachedBlock);
        if (block == last)
            break;
    }
    setLayoutOption(optionFor(content.defaultTextOption(), notesOf(content)));
}

void ExTextAreaClass::setLayoutOption(const QTextOption& option)
{
    // The field keeps a wrap mode of its own, which it gives the document only where the two differ.
    if (!sameLayout(option, document()->defaultTextOption()))
        document()->setDefaultTextOption(option);
    setWordWrapMode(option.wrapMode());
}

void ExTextAreaClass::keyPressEvent(QKeyEvent* event)
{
    if (!pastesOnKey(this, event))
        QPlainTextEdit::keyPressEvent(event);
}

bool ExTextAreaClass::canInsertFromMimeData(const QMimeData* source) const
{
    const std::optional<QClipboard::Mode> clipboard = clipboardOf(source);
    return clipboard ? clipboardHasText(*clipboard) : QPlainTextEdit::canInsertFromMimeData(source);
}

void ExTextAreaClass::insertFromMimeData(const QMimeData* source)
{
    if (const std::optional<QClipboard::Mode> clipboard = clipboardOf(source))
        pasteText(this, *clipboard);
    else
        QPlainTextEdit::insertFromMimeData(source);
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

void controls::installPlainFieldPastes()
{
    qApp->installEventFilter(new PlainFieldPastes(qApp));
}
