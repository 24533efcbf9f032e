#pragma once

#include "support/VirtualDesktop.h"

#include <QImage>
#include <QRect>

#include <optional>

namespace test {

/// Somebody at a desktop of their own, who knows the programs only by what is on the screen. Every step waits for
/// what it needs, and ends the test if that never comes.
///
/// Titles are regular expressions for the whole title. Points are relative to the front window's client area.
class Person {
public:
    explicit Person(const DesktopKind& kind = {})
        : m_desktop(kind)
    {}

    VirtualDesktop& desktop() { return m_desktop; }

    /// Starts one of the built programs, or any other by its path, and waits for its window.
    QProcess& start(const QString& program, const QString& title, const QStringList& files = {});

    /// Quits from the keyboard, and waits for the end.
    void quit(QProcess& program);
    /// The program must end, and without an error.
    void awaitEnd(QProcess& program);

    /// Waits until a window with that title is in front.
    void await(const QString& title);
    void bringToFront(const QString& title);
    void moveWindow(QPoint corner);
    /// Narrows the front window towards `width`, as far as the window lets it, and waits until it is narrower.
    void narrowWindow(int width);
    /// The X window `id`, as `windowId` gives it, or else the front window.
    QRect windowPlace(const QString& id = {});
    /// The same with the frame that the window manager has put around it, in screen coordinates.
    QRect framePlace(const QString& id = {});
    /// The whole screen.
    QRect screenPlace();

    /// Keys in xdotool's notation, with blanks between them.
    void press(const QString& keys);
    void type(const QString& text);
    /// Presses Tab until the keyboard's mark shows in that part of the front window: until it looks otherwise than it
    /// did before the first Tab. At most `times` times; false if the mark never came.
    bool tabTo(const QRect& area, int times);
    /// Presses `keys`, and waits until that part of the front window looks otherwise than it did before: for a key
    /// whose effect comes a moment later, such as a mnemonic, which clicks its button as the mouse does.
    void pressAndAwaitChange(const QString& keys, const QRect& area);
    /// With mouse button 1 left, 2 middle or 3 right.
    void click(QPoint point, int times = 1, int button = 1);
    /// One notch of the wheel: in a popup, the next row.
    void scrollDown(QPoint point);
    /// At a point of the screen.
    void pointAt(QPoint point);
    /// Between two points of the screen.
    void drag(QPoint from, QPoint to);

    /// Whether the front window has that title.
    bool inFront(const QString& title);
    /// How many shown windows have that title.
    int windowsNamed(const QString& title);
    /// Whether a menu, a list of completions or another popup is open.
    bool popupIsOpen();
    /// What the focused field holds, copied from it, once the program has copied it; empty if it never does, as for an
    /// empty field.
    QString fieldText();
    /// As copying `text` in another program does.
    void putOnClipboard(const QString& text);

    /// Opens a menu of the menu bar at `title`, and chooses the enabled item with that index.
    void chooseFromMenu(QPoint title, int item);

    /// Waits for a file dialog, pastes `path` over its field and waits until the field holds it, then confirms it and
    /// waits until the dialog has gone.
    void choosePath(const QString& path);

    /// Waits until copying everything from the field at that point gives `text`.
    void awaitText(QPoint field, const QString& text);
    /// What copying everything from the field at that point gives, if the program copies it within a few seconds.
    std::optional<QString> copiedText(QPoint field);
    /// Waits until a scanner that is held to that part of the front window reads `bytes`.
    void awaitSymbol(const QRect& area, const QByteArray& bytes);

    QImage screenshot();
    /// Into the working folder; the path.
    QString saveScreenshot(const QString& moment);

    /// The X window of a shown window with that title, once there is one.
    QString windowId(const QString& title);
    /// Those properties of a shown window with that title, as xprop prints them.
    QString properties(const QString& title, const QStringList& names);
    /// The window that a shown window with that title names as its owner, as `windowId` gives it; empty if none.
    QString ownerOf(const QString& title);
    /// What a shown window with that title tells the window manager of its size and frame, as xprop prints it.
    QString frameHints(const QString& title);
    /// The program windows that the window manager has, from the lowest to the highest on the screen, as `windowId`
    /// gives them.
    QStringList stacking();
    /// Where the window manager lets windows lie: the screen less its panels.
    QRect workArea();

private:
    QString xdotool(const QString& command);
    /// Copies the focused field, and gives the copy once `wait` has seen the program take the clipboard for it.
    std::optional<QString> copyOfField(bool (*wait)(const std::function<bool()>&));
    void require(const QString& what, const std::function<bool()>& condition);

    VirtualDesktop m_desktop;
};

} // namespace test
