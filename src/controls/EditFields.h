#pragma once

#include "controls/Commands.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

// Both fields serve the Edit menu while they have the focus, and pop it up on a contextual click. They take dropped
// text, but leave dropped files to their window.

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
    void focusOutEvent(QFocusEvent* event) override;
};

/// A field of several lines. A long line costs it no more than the same text in short lines: it is held in pieces
/// that the user neither sees nor edits as line breaks (see LongLines.h).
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

    /// Runs an edit of the field as one step to undo, and then tidies the pieces of the lines around the cursor, where
    /// it was before and where it is after.
    void editAsOneStep(const std::function<void()>& edit);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void stepOverHiddenBreak(const QKeyEvent* event);
    bool takeLastOfPiece(const QKeyEvent* event);
};
