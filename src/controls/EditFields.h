#pragma once

#include "controls/Commands.h"

#include <QLineEdit>
#include <QPlainTextEdit>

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

/// A field of several lines.
class ExTextAreaClass : public QPlainTextEdit, public CommandTarget {
    Q_OBJECT

public:
    explicit ExTextAreaClass(QWidget* parent = nullptr);

    /// Every character as it was typed or set, with LF between lines.
    QString text() const;

    /// CR and CR LF become line breaks. `textChanged` is emitted once, and only if the text differs.
    void setText(const QString& text);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
};
