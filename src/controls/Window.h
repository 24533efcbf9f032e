#pragma once

#include "controls/MenuBar.h"
#include "controls/Panel.h"
#include "platform/WindowFrame.h"

#include <QDialog>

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

/// Shows a window in front of the others, also when it was minimised.
void bringToFront(QWidget* window);

/// Gives a window of fixed size a frame with those buttons, and without a maximise button or edges to resize by,
/// whenever it is shown. A frameless window stays without a frame.
void fixFrame(QWidget* window, platform::FrameFeatures buttons);
/// Tells the window manager again, after a change of the flags of the window's native window.
void refreshFrame(QWidget* window);

/// Moves a window that is about to be shown over the middle of `owner`, and wholly onto the owner's screen.
void placeOver(QWidget* window, const QWidget* owner);
/// Moves a shown window as little as it takes to lie wholly on its screen, where it fits.
void keepOnScreen(QWidget* window);

} // namespace controls
