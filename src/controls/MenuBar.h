#pragma once

#include "controls/Commands.h"

#include <QMenuBar>
#include <QPointer>

#include <vector>

/// One row of a menu table: a command, an array of commands, a submenu or a separator.
struct MenuItem {
    /// `shortcut` is in Qt's portable notation: "Ctrl+N". `key` is the letter or digit that chooses the item with the
    /// keyboard while its menu is open, or the menu with Alt from the window; it keeps to the item whatever text the
    /// item is given later.
    static MenuItem command(QAnyStringView name, const QString& text, QAnyStringView shortcut = {}, char16_t key = 0);
    /// One member for each text, named "Name0", "Name1" and so on. "%1" in `shortcut` is the member's index + 1.
    /// `keys` holds each member's key in turn, also for members made later; members beyond it have none.
    static MenuItem array(QAnyStringView name, const QStringList& texts, QAnyStringView shortcut = {},
                          const QString& keys = {});
    static MenuItem menu(QAnyStringView name, const QString& text, std::vector<MenuItem> items, char16_t key = 0);
    static MenuItem separator() { return {}; }

    enum class Kind { Separator, Command, Array, Menu };

    Kind kind = Kind::Separator;
    QString name;
    QStringList texts;
    QString shortcut;
    std::vector<MenuItem> items;
    QString keys;
};

/// A window's menus. An item goes to the focused control, then to the widgets around it, to the window, and last to
/// the program: the first of them whose command is enabled runs it, and without one the item is disabled. A command
/// marked `beforeFocus` comes before all of them. Where items share a shortcut, the last enabled one has it.
class MenuBar : public QMenuBar {
    Q_OBJECT

public:
    /// `programCommands` must outlive the bar.
    MenuBar(const std::vector<MenuItem>& menus, const Commands* programCommands, QWidget* window);

    /// Brings every item up to date, as opening its menu does.
    void refresh();

    /// The control that has the window's focus, or will have it back once the keyboard has left the menus.
    const QWidget* focusedControl() const;

private:
    struct Binding {
        QString name;
        int index = 0;
        /// The keys of the whole array, as its table gives them.
        QString keys;
    };

    QMenu* buildMenu(const MenuItem& menu, QWidget* parent);
    QAction* buildAction(QMenu* menu, const Binding& binding, const QString& objectName);
    void refresh(QMenu* menu);
    void refresh(QAction* action);
    void refreshMembers(QMenu* menu);
    std::vector<const Command*> commandsFor(const QString& name) const;
    const Command* handlerOf(const Binding& binding) const;
    bool run(const Binding& binding);
    bool runShortcut(const QKeyEvent& event);
    bool openByKeyboard(const QKeyEvent& event);

    const Commands* m_programCommands;
    QHash<QAction*, Binding> m_bindings;
    QList<QAction*> m_shortcuts;
    QPointer<QWidget> m_lastFocused;
};

namespace controls {

/// Text from outside as a menu item shows it: no "&" marks a mnemonic, and it stays on one line.
QString menuText(QString text);

} // namespace controls
