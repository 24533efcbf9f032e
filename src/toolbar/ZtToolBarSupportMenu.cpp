/*
 * Fills a pop-up menu from text, runs it until the user decides, and hands the chosen row to the
 * acceptor. Each row carries its own text and tag, so the report does not depend on what the menu
 * holds later.
 */
#include "toolbar/ZtToolBarSupportMenu.h"

#include "controls/MenuBar.h"

ZtToolBarSupportMenu::ZtToolBarSupportMenu(MenuActionAcceptor& acceptor, QWidget* parent)
    : QMenu(parent)
    , m_target(acceptor)
{}

void ZtToolBarSupportMenu::OpenFromString(const QString& rows, const QString& tag, int x, int y, Start start)
{
    // The tag must be set before the rows are added, because AddRow copies it into each of them.
    SetTag(tag);
    DeleteAllRows();
    for (const QString& row : rows.trimmed().split(u';'))
        AddRow(row);
    Open(x, y, start);
}

void ZtToolBarSupportMenu::Open(int x, int y, Start start)
{
    if (start == FirstRowActive) {
        const QList<QAction*> rowsShown = actions();
        // Separators and disabled rows are passed over; if nothing else is left, no row starts
        // active.
        const auto first =
            std::ranges::find_if(rowsShown, [](const QAction* row) { return !row->isSeparator() && row->isEnabled(); });
        if (first != rowsShown.end())
            setActiveAction(*first);
    }

    // Reported only after the pop-up has gone, because the acceptor may open a window or refill this menu.
    if (const QAction* chosen = exec(x == -1 || y == -1 ? QCursor::pos() : QPoint(x, y)))
        m_target.MenuAction(chosen->data().value<ZtToolBarSupportMenuItem>());
}

void ZtToolBarSupportMenu::AddRow(const QString& text, bool enabled, bool checked)
{
    if (text == u'-')
        return AddSeparator();

    const bool marked = text.startsWith(u'+');
    // "+Grid" shows and reports "Grid" with a check mark, so the acceptor compares texts without
    // the sign.
    const QString shown = marked ? text.sliced(1) : text;
    QAction* action = addAction(controls::menuText(shown));
    action->setData(QVariant::fromValue(ZtToolBarSupportMenuItem{shown, m_tag}));
    action->setEnabled(enabled);
    action->setCheckable(marked || checked);
    action->setChecked(marked || checked);
}
