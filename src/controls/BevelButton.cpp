/*
 * Paints a push button that can carry an icon sized to its height and pop up a menu whose rows
 * report their index. The menu is made once and refilled on later calls, and the painting looks at
 * menu, caption and icon to place the arrow.
 */
#include "controls/BevelButton.h"

#include "controls/MenuBar.h"
#include "platform/Bundle.h"

#include <QMenu>
#include <QStyleOptionButton>
#include <QStylePainter>

BevelButton::BevelButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    setAutoDefault(false);
    setFocusPolicy(Qt::TabFocus);
}

void BevelButton::setPicture(const QString& name)
{
    constexpr int kLargest = 24;
    constexpr int kMargins = 8;
    // A button 28 pixels high gets an icon of 20, one 40 high gets 24. The height counts as it is
    // at this call, so a later resize leaves the icon alone.
    const int side = std::min(kLargest, height() - kMargins);
    setIcon(platform::bundleIcon(name));
    setIconSize({side, side});
}

void BevelButton::setMenuRows(const QStringList& rows)
{
    // Made only once, so that aboutToShow is connected once however often the rows change.
    if (!menu()) {
        setMenu(new QMenu(this));
        connect(menu(), &QMenu::aboutToShow, this, &BevelButton::menuOpening);
    }
    // A row's handler may well ask for new rows, so the old ones outlive it.
    for (QAction* action : menu()->actions()) {
        menu()->removeAction(action);
        action->deleteLater();
    }
    for (int row = 0; row < rows.size(); ++row) {
        if (rows[row] == u'-')
            menu()->addSeparator();
        else
            menu()->addAction(controls::menuText(rows[row]), this, [this, row] { emit rowChosen(row); });
    }
}

void BevelButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    QStylePainter painter(this);

    // On a button that is nothing but a menu, the arrow belongs in the middle.
    const bool onlyArrow = menu() && text().isEmpty() && icon().isNull();
    option.features.setFlag(QStyleOptionButton::HasMenu, menu() && !onlyArrow);
    painter.drawControl(QStyle::CE_PushButton, option);
    if (onlyArrow)
        painter.drawPrimitive(QStyle::PE_IndicatorArrowDown, option);
}
