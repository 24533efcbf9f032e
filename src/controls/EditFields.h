#pragma once

#include "controls/Commands.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <vector>

struct MenuItem;

// Both fields serve the Edit menu while they have the focus, and pop it up on a contextual click, or in a window
// without one a menu of the same commands. They take dropped text, but leave dropped files to their window. They paste
// plain text only, and never wait long for the clipboard or the X selection.

/// A field of one line.
class ExtEditFieldClass : public QLineEdit, public CommandTarget {
    Q_OBJECT

public:
    explicit ExtEditFieldClass(QWidget* parent = nullptr);

    /// Shows `text` from its start. Setting the text that is already there changes nothing, the cursor included.
    void setText(const QString& text);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

/// A field of several lines. It wraps at word boundaries, and anywhere while it holds a run of characters too long for
/// that to stay quick (see platform/Wrapping.h).
class ExTextAreaClass : public QPlainTextEdit, public CommandTarget {
    Q_OBJECT

public:
    explicit ExTextAreaClass(QWidget* parent = nullptr);

    /// Every character as it was typed or set, with LF between lines.
    QString text() const;
    /// The same of the selection.
    QString selectedText() const;

    /// CR, CR LF and the Unicode separators become line breaks. `textChanged` is emitted once, and only if the text
    /// differs. The cursor goes to the start.
    void setText(const QString& text);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    /// Notes which of the blocks from `position` to `position + added` hold a long unbroken run and which way they
    /// run, and chooses the wrap mode and the direction before the document lays them out.
    void followUnbrokenRuns(int position, int added);
    /// Lays the text out again only if the wrap mode or the direction differs.
    void setLayoutOption(const QTextOption& option);
};

namespace controls {

/// The words of the Edit commands in a program's language.
struct EditTexts {
    QString undo, cut, copy, paste, clear, selectAll;
    /// Without its shortcut, Ctrl+A is left to the focused control, and Select All shows none.
    bool selectAllShortcut = true;
};

/// The Edit commands that each field registers, in their order, with their separators, shortcuts and mnemonics: the
/// Edit menu of every window, and a field's own menu.
std::vector<MenuItem> editItems(const EditTexts& texts);

/// The localised words, which a field's own menu shows.
EditTexts localizedEditTexts();

/// The Japanese words, which the reader's and the drawing editor's menu bars show.
EditTexts japaneseEditTexts();

/// Makes the line edits of Qt's own, in its dialogs and inside its spin boxes and editable combo boxes, paste as the
/// fields above do: on the same keys and middle click, from a menu of the same commands in place of Qt's standard one,
/// and without waiting long for the clipboard. What they take still passes their validator. Once, when the application
/// exists.
void installPlainFieldPastes();

} // namespace controls
