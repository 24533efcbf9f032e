#pragma once

#include "controls/MenuBar.h"
#include "controls/Panel.h"
#include "platform/WindowFrame.h"

#include <QDialog>

class QAbstractButton;
class QPushButton;

/// A resizable window: a panel of controls below an optional menu bar. It deletes itself when it closes, so others
/// hold it by `QPointer`. All sizes here are the content's; the menu bar comes on top of them.
class Window : public QWidget, public CommandTarget {
    Q_OBJECT

public:
    /// `designedSize` is the size that the controls' places are given for, and also the smallest at first.
    explicit Window(QSize designedSize, QWidget* parent = nullptr);

    Panel* content() const { return m_content; }

    /// Gives the window its menus, once. `programCommands` take what the window does not, and must outlive it.
    void setMenus(const std::vector<MenuItem>& menus, const Commands* programCommands);
    /// Null before `setMenus`.
    MenuBar* menuBar() const { return m_menuBar; }

    /// The title, with room for the mark of `setWindowModified`.
    void setTitle(const QString& title);
    QString title() const { return m_title; }

    QSize contentSize() const;
    void resizeContent(QSize size);
    void setMinimumContentSize(QSize size);

    /// Slides the whole content by `pixels` (negative: up, out of sight) and moves the window's lower edge with it, so
    /// that no control changes its size.
    void setTopInset(int pixels);
    int topInset() const { return m_topInset; }

    /// Moves only the content's upper edge by `pixels` (negative: up, out of sight), so that the controls follow as
    /// they do a resize. The window stays as it is, and so does `contentSize`.
    void setTopStretch(int pixels);
    int topStretch() const { return m_topStretch; }

signals:
    /// The window came to the front.
    void activated();
    /// The window has agreed to close, and is about to hide and delete itself.
    void closed();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int contentTop() const;
    void reframe(QSize size);
    void placeChildren();

    Panel* m_content;
    MenuBar* m_menuBar = nullptr;
    QSize m_minimumContentSize;
    int m_topInset = 0;
    int m_topStretch = 0;
    QString m_title;
};

/// A window of fixed size without menus, whose frame has a close box alone. Escape and the close box reject it.
class Dialog : public QDialog {
    Q_OBJECT

public:
    explicit Dialog(QSize size, QWidget* parent = nullptr);

    Panel* content() const { return m_content; }

private:
    Panel* m_content;
};

namespace controls {

/// Has every window of the program that is made from now on tell the window manager sizes that it reads alike.
void keepWindowsWithinTheirScreens();

/// Shows a window in front of the others, also when it was minimised.
void bringToFront(QWidget* window);

/// Whether `window` holds a document or a drawing: those windows have menus of their own. A window that serves the
/// program as a whole, rather than one mail or dialog, is owned by one of them.
bool holdsDocument(const QWindow* window);

/// Gives a window of fixed size a frame with those buttons, and without a maximise button or edges to resize by,
/// whenever it is shown. A frameless window stays without a frame.
void fixFrame(QWidget* window, platform::FrameFeatures buttons);

/// Names `owner` to the window manager as the owner of `window`, which it keeps above its owner. A plain window becomes
/// a dialog, the kind of window that has an owner, so this comes before it is first shown. A shown window comes to the
/// top as it changes owner.
void setOwner(QWidget* window, QWindow* owner);
/// The same, with the window of `owner`, which may be null, for its owner.
void setOwner(QWidget* window, const QWidget* owner);

/// Gives a window that is not a `QDialog` a dialog's keys: Return and Enter press `defaultButton`, if there is one and
/// it is enabled, and Escape presses `cancelButton`.
void addDialogKeys(QWidget* window, QPushButton* defaultButton, QAbstractButton* cancelButton);

/// Moves a window that is about to be shown over the middle of `owner`, and wholly onto the owner's screen.
void placeOver(QWidget* window, const QWidget* owner);
/// Moves a shown window so that the middle of its frame is `middle`, and wholly onto its screen.
void placeAround(QWidget* window, QPoint middle);
/// Where a window of `size` goes, as `QWidget::geometry` tells a place, when it opens next after `previous` in a
/// cascade: its frame, taken to be that of `previous`, a step below and to the right of the frame of `previous`, wholly
/// within the work area and not exactly where a frame of `others` lies, as `nextInCascade` says. A `previous` that is
/// not shown yet counts where it will be shown.
QPoint cascadePlace(const QWidget* previous, QSize size, const QList<QWidget*>& others);
/// Moves a window that is about to be shown to its `cascadePlace` after `previous`, if that is shown.
void cascade(QWidget* window, const QWidget* previous, const QList<QWidget*>& others);
/// Moves a shown window as little as it takes to lie wholly on its screen, where it fits.
void keepOnScreen(QWidget* window);
/// Resizes a shown window to `size`, or as near to it as lets its frame lie within the work area of its screen, but not
/// below its present size, and keeps it on the screen. Until the window manager has framed the window, its frame is not
/// known, so this is done again once it has.
void growOnScreen(QWidget* window, QSize size);

} // namespace controls
