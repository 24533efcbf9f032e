#pragma once

#include "toolbar/ZtToolBarSupportMenu.h"

#include <QPointer>

#include <functional>

class ZtToolBarItem;
class ZtToolbar;

/// What the user does to a toolbar: clicks, Ctrl-drags, hovering, and the menus.
class ToolbarInteraction final : private MenuActionAcceptor {
public:
    explicit ToolbarInteraction(ZtToolbar& bar);

    void press(const QMouseEvent& event);
    void move(const QMouseEvent& event);
    void release(const QMouseEvent& event);
    void leave();
    void openMenuFor(ZtToolBarItem& item, const QString& rows);

    /// The button in the window's menu bar was clicked with these keys held.
    void ToolbarClicked(Qt::KeyboardModifiers keys);

    /// The keyboard's stops are the enabled buttons in view, then the chevron while it is shown.
    ///
    /// The keyboard has come to the bar for this reason: Tab takes it to the first stop, Backtab to the last, and
    /// anything else back to the stop that it was on.
    void enterKeyboard(Qt::FocusReason reason);
    /// Takes the keyboard to the next or the previous stop; false if there is none that way.
    bool stepKeyboard(bool forward);
    /// Clicks the button that the keyboard is on, as the mouse would, or opens the chevron's menu.
    void clickKeyItem();
    /// Opens the chevron's menu, if the keyboard is on the chevron.
    void openKeyMenu();
    /// The index of the button that the keyboard is on while the bar has the focus: an enabled button in view, or -1
    /// if the keyboard is on the chevron or the bar has no stop.
    int keyItem() const;
    /// Whether the keyboard is on the chevron while the bar has the focus.
    bool keyOnChevron() const { return keyStop() == chevronStop(); }

    /// The index of the item that is held down, or -1.
    int pressedItem() const { return m_gesture.pressed; }
    /// The index of the item that moves with the mouse during a Ctrl-drag, once the mouse has moved, or -1.
    int carriedItem() const { return m_gesture.dragX ? m_gesture.dragged : -1; }
    bool isCustomizing() const { return m_customizing; }

    /// Whether the running code was started by the user.
    bool isUserAction() const { return m_userAction; }
    /// The same, but true only once for each thing that the user does.
    bool takeUserAction() { return std::exchange(m_userAction, false); }

    /// Makes Reordered due when the user has finished.
    void noteReordering() { m_reordered = true; }

private:
    /// From a press of the mouse button to its release.
    struct Gesture {
        int pressed = -1;
        int dragged = -1;
        /// Where the dragged item last came from. It does not go straight back there, or it would flutter between
        /// two places while the mouse is over a wider neighbour.
        int antiBounce = -1;
        /// Where the mouse is, once it has moved with Ctrl held.
        std::optional<int> dragX;
    };

    void MenuAction(const ZtToolBarSupportMenuItem& row) override;
    void asUserAction(const std::function<void()>& action);
    bool isChevronClick(int x) const;
    /// The stops are numbered by the items' indexes, and the chevron comes after the last item.
    int chevronStop() const;
    /// Whether the keyboard may stop there.
    bool takesKeyboard(int stop) const;
    /// The nearest stop from `from` in steps of `step`, `from` included; -1 if there is none.
    int keyStopFrom(int from, int step) const;
    /// The stop that the keyboard is on; -1 if the bar has none.
    int keyStop() const;
    void keyTo(int stop);
    bool isReorderKeyHeld(const QMouseEvent& event) const;
    int leftEdge(int index) const;
    void pickUp(int index);
    void drag(int x);
    void hover(int index);
    void click(int index);
    void ClearFocusFromItems();
    void ShowModeMenu();
    /// From the keyboard, the menu drops from the chevron with its first row active, and not at the mouse.
    void ShowHiddenItemsMenu(bool fromKeyboard = false);
    void chooseFromModeMenu(const QString& text);
    /// Runs the customise sheet, and tells whether it changed the items.
    bool customize();

    ZtToolbar& m_bar;
    ZtToolBarSupportMenu* m_menu;
    QPointer<ZtToolBarItem> m_menuOwner;
    /// Held by the item, since the items may change their order.
    QPointer<ZtToolBarItem> m_keyItem;
    bool m_keyOnChevron = false;
    Gesture m_gesture;
    int m_hovered = -1;
    bool m_reordered = false;
    bool m_userAction = false;
    bool m_customizing = false;
};
