#pragma once

#include <QMenu>

/// A row of a ZtToolBarSupportMenu.
struct ZtToolBarSupportMenuItem {
    QString Text;
    /// The tag of the menu when the row was added, which tells the menus of one acceptor apart.
    QString Tag;
};

/// Hears which row of a pop-up menu was chosen.
class MenuActionAcceptor {
public:
    virtual void MenuAction(const ZtToolBarSupportMenuItem& row) = 0;

protected:
    ~MenuActionAcceptor() = default;
};

/// A reusable pop-up menu that is filled from one string, and reports each choice once.
class ZtToolBarSupportMenu : public QMenu {
    Q_OBJECT

public:
    /// `acceptor` must outlive the menu.
    explicit ZtToolBarSupportMenu(MenuActionAcceptor& acceptor, QWidget* parent = nullptr);

    /// How the menu starts. Opened from the keyboard, it has its first row active, so that the menu's own keys go on.
    enum Start { NoRowActive, FirstRowActive };

    /// Replaces the rows by the pieces of `rows` between semicolons, pops up at the screen position (`x`, `y`), or at
    /// the mouse if either is -1, and returns when the user has chosen a row or dismissed the menu.
    void OpenFromString(const QString& rows, const QString& tag, int x = -1, int y = -1, Start start = NoRowActive);
    /// Pops up the rows that the menu has now, as `OpenFromString` does.
    void Open(int x = -1, int y = -1, Start start = NoRowActive);

    /// The tag of the rows that are added from now on.
    void SetTag(const QString& tag) { m_tag = tag; }
    /// Appends a row. The text "-" makes a separator, and a leading "+" stands for a check mark. A disabled row shows,
    /// but cannot be chosen.
    void AddRow(const QString& text, bool enabled = true, bool checked = false);
    void AddSeparator() { addSeparator(); }
    void DeleteAllRows() { clear(); }

private:
    MenuActionAcceptor& m_target;
    QString m_tag;
};
