/*
 * Turns mouse, keyboard and menu input on a toolbar into changes of the bar and signals that the
 * bar emits. A press starts a gesture that holds either a pressed item or, with the reorder key, a
 * dragged one; moves swap the dragged item along, and the release ends the gesture as a reordering
 * or a click. The menus share one menu object, whose tag tells the handler of a chosen row which
 * menu it came from. Menus and the customise sheet run inside a wrapper that marks them as the
 * user's doing, and the bar may be gone when they return.
 */
#include "toolbar/ToolbarInteraction.h"

#include "platform/Literals.h"
#include "toolbar/ZtToolBarButton.h"
#include "toolbar/ZtToolBarSpaces.h"
#include "toolbar/ZtToolbar.h"
#include "toolbar/ZtToolbarSupportCustomizeWindow.h"

#include <QMouseEvent>

namespace {

// The tags are set when a menu is filled and compared when a row is chosen, so both places must
// use the same constant.
const QString kModeMenuTag = u"BASE"_s;
const QString kChevronMenuTag = u"HILM"_s;
const QString kItemMenuTag = u"ITEM"_s;
const QString kSeparatorRow = u"-"_s;
const QString kCustomizeRow = u"Customize..."_s;
/// Before a row, it shows the row checked.
const QString kCheckMark = u"+"_s;

} // namespace

ToolbarInteraction::ToolbarInteraction(ZtToolbar& bar)
    : m_bar(bar)
    , m_menu(new ZtToolBarSupportMenu(*this, &bar))
{}

void ToolbarInteraction::press(const QMouseEvent& event)
{
    // Another button, pressed in the middle of a click or a drag, must not open a menu that swallows the release.
    if (event.buttons() != event.button())
        return;

    const int x = event.pos().x();
    // The chevron is tested before the buttons are told apart, so a right click on it opens its
    // menu too, even where the bar is not customizable.
    if (isChevronClick(x)) {
        asUserAction([this] { ShowHiddenItemsMenu(); });
    } else if (event.button() == Qt::RightButton && m_bar.Customizable) {
        asUserAction([this] { ShowModeMenu(); });
    } else if (event.button() == Qt::LeftButton) {
        // Starting afresh drops the drag position and the bounce guard of an earlier gesture.
        m_gesture = {};
        m_reordered = false;
        // With the key held, the pressed item stays -1, so letting go over an item without
        // dragging does not click it.
        if (isReorderKeyHeld(event))
            pickUp(m_bar.ItemAtX(x));
        else
            m_gesture.pressed = m_bar.ItemAtX(x);
        m_bar.Update();
    }
}

void ToolbarInteraction::move(const QMouseEvent& event)
{
    const QPoint at = event.pos();
    if (event.buttons() == Qt::NoButton) {
        // The margin at the side belongs to no item, so the mouse there counts as having left
        // them.
        const int index = at.x() > m_bar.Options.OffsetFromSides ? m_bar.ItemAtX(at.x()) : -1;
        hover(index);
        if (ZtToolBarItem* item = m_bar.Item(index))
            emit m_bar.MouseMoveItem(index, item, at.x() - leftEdge(index), at.y());
    } else if (event.buttons().testFlag(Qt::LeftButton) && isReorderKeyHeld(event)) {
        drag(at.x());
    }
}

void ToolbarInteraction::release(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return;
    // The gesture is emptied before any signal goes out, so a handler finds no item held down.
    const int pressed = std::exchange(m_gesture, {}).pressed;
    m_bar.Update();
    // A reordering takes precedence over a click. Otherwise the mouse must be let go over the item
    // it went down on: pressed on 2 and released on 3 does nothing.
    if (std::exchange(m_reordered, false))
        emit m_bar.Reordered();
    else if (pressed == m_bar.ItemAtX(event.pos().x()))
        click(pressed);
}

void ToolbarInteraction::leave()
{
    hover(-1);
    emit m_bar.MouseExit();
}

void ToolbarInteraction::ToolbarClicked(Qt::KeyboardModifiers keys)
{
    // A plain click shows or hides the bar. Ctrl moves on to the next mode and Ctrl with Alt opens
    // the customise sheet, but only on a visible, customizable bar; otherwise the keys are ignored
    // and the click toggles.
    if (!m_bar.Customizable || !m_bar.IsVisible() || !keys.testFlag(Qt::ControlModifier))
        m_bar.Toggle();
    else if (keys.testFlag(Qt::AltModifier))
        asUserAction([this] { customize(); });
    else
        asUserAction([this] { m_bar.setMode(toolbar::nextMode(m_bar.Mode())); });
}

void ToolbarInteraction::enterKeyboard(Qt::FocusReason reason)
{
    if (reason == Qt::BacktabFocusReason)
        keyTo(keyStopFrom(chevronStop(), -1));
    else if (reason == Qt::TabFocusReason)
        keyTo(keyStopFrom(0, 1));
    m_bar.Update();
}

bool ToolbarInteraction::stepKeyboard(bool forward)
{
    const int from = keyStop();
    if (from == -1)
        return false;
    const int step = forward ? 1 : -1;
    // The search begins one past the current stop: from 2 going forward it tries 3, and goes on to
    // 4 if 3 is disabled. If nothing is found, the keyboard stays where it is.
    const int next = keyStopFrom(from + step, step);
    if (next == -1)
        return false;
    keyTo(next);
    m_bar.Update();
    return true;
}

void ToolbarInteraction::clickKeyItem()
{
    if (keyOnChevron())
        openKeyMenu();
    else
        click(keyItem());
}

void ToolbarInteraction::openKeyMenu()
{
    if (keyOnChevron())
        asUserAction([this] { ShowHiddenItemsMenu(true); });
}

int ToolbarInteraction::keyItem() const
{
    const int stop = keyStop();
    return stop == chevronStop() ? -1 : stop;
}

int ToolbarInteraction::chevronStop() const
{
    // With five items, the items are stops 0 to 4 and the chevron is 5.
    return m_bar.Count();
}

bool ToolbarInteraction::takesKeyboard(int stop) const
{
    if (stop == chevronStop())
        return m_bar.hasChevron();
    const ZtToolBarItem* item = m_bar.Item(stop);
    // Separators and spaces fail the cast, and items past the last visible one are reached through
    // the chevron's menu instead.
    return item && item->Enabled() && stop <= m_bar.LastVisibleItem() && qobject_cast<const ZtToolBarButton*>(item);
}

int ToolbarInteraction::keyStopFrom(int from, int step) const
{
    for (int stop = from; stop >= 0 && stop <= chevronStop(); stop += step) {
        if (takesKeyboard(stop))
            return stop;
    }
    return -1;
}

int ToolbarInteraction::keyStop() const
{
    // The remembered item may since have been disabled or moved behind the chevron. The first stop
    // then stands in for it, but the memory is left alone, so the keyboard returns to the item
    // once it can be a stop again.
    const int stop = m_keyOnChevron ? chevronStop() : m_bar.IndexOf(m_keyItem);
    return takesKeyboard(stop) ? stop : keyStopFrom(0, 1);
}

void ToolbarInteraction::keyTo(int stop)
{
    m_keyOnChevron = stop != -1 && stop == chevronStop();
    m_keyItem = m_bar.Item(stop);
}

void ToolbarInteraction::asUserAction(const std::function<void()>& action)
{
    // The window may close while a menu or the sheet is open.
    const QPointer<ZtToolbar> alive = &m_bar;
    m_userAction = true;
    action();
    if (alive)
        m_userAction = false;
}

bool ToolbarInteraction::isChevronClick(int x) const
{
    const QRect chevron = m_bar.chevronRect();
    return x >= chevron.x() && x <= chevron.x() + chevron.width();
}

bool ToolbarInteraction::isReorderKeyHeld(const QMouseEvent& event) const
{
    return m_bar.DragReorder && event.modifiers().testFlag(Qt::ControlModifier);
}

int ToolbarInteraction::leftEdge(int index) const
{
    return m_bar.Options.OffsetFromSides + m_bar.ItemX(index);
}

void ToolbarInteraction::pickUp(int index)
{
    m_gesture.dragged = index;
}

void ToolbarInteraction::drag(int x)
{
    m_gesture.dragX = x;
    const int under = m_bar.ItemAtX(x);
    // Beyond the items, the last place is the target. On an empty bar this gives -1, which equals
    // the dragged index, so nothing is swapped.
    const int target = under == -1 ? m_bar.Count() - 1 : under;
    if (x != 0 && target != m_gesture.dragged && target != m_gesture.antiBounce) {
        // A drag that began off the items picks up the first one it comes to, without a swap.
        if (m_gesture.dragged == -1) {
            pickUp(target);
        } else {
            m_bar.SwapItemPositions(m_gesture.dragged, target);
            // Dragging item 1 onto 2 leaves the dragged index at 2 and the guard at 1. If the
            // mouse is still over place 1 after the swap, that target is passed over.
            m_gesture.antiBounce = std::exchange(m_gesture.dragged, target);
        }
    }
    m_bar.Update();
}

void ToolbarInteraction::hover(int index)
{
    // Moving from item 1 to 2 reports the exit from 1, then the entry into 2; moving within one
    // item reports neither.
    const int previous = std::exchange(m_hovered, index);
    if (previous == index)
        return;
    if (ZtToolBarItem* item = m_bar.Item(previous))
        emit m_bar.MouseExitItem(previous, item);
    if (ZtToolBarItem* item = m_bar.Item(index))
        emit m_bar.MouseEnterItem(index, item);
}

void ToolbarInteraction::click(int index)
{
    ZtToolBarItem* item = m_bar.Item(index);
    if (!item || !item->Enabled())
        return;
    ClearFocusFromItems();
    // An item that returns true here has dealt with the click itself, and no action is emitted.
    if (!item->ItemAction())
        emit m_bar.Action(index, item);
}

void ToolbarInteraction::ClearFocusFromItems()
{
    // The loop runs over a copy of the list, so a change of the bar's order on the way does not
    // disturb it.
    for (ZtToolBarItem* item : QList(m_bar.Items()))
        item->LooseFocus();
}

void ToolbarInteraction::ShowModeMenu()
{
    QStringList rows;
    for (const ToolbarMode mode : toolbar::kModeCycle)
        rows.append(toolbar::modeName(mode).toString());
    rows += {kSeparatorRow, kCustomizeRow};
    m_menu->OpenFromString(rows.join(u';'), kModeMenuTag);
}

/// A button that is disabled has a row that is disabled too, as a menu item is whose command cannot run.
void ToolbarInteraction::ShowHiddenItemsMenu(bool fromKeyboard)
{
    m_menu->SetTag(kChevronMenuTag);
    m_menu->DeleteAllRows();
    const ZtToolBarItem* stuck = m_bar.stuckBehindChevron();
    // If the last visible item is 3, the rows start with item 4; if all are visible, the slice is
    // empty.
    for (const ZtToolBarItem* item : m_bar.Items().sliced(m_bar.LastVisibleItem() + 1)) {
        if (qobject_cast<const ZtToolBarSeparator*>(item))
            m_menu->AddSeparator();
        else if (!item->isFiller())
            m_menu->AddRow(item == stuck ? kCheckMark + item->Caption() : item->Caption(), item->Enabled());
    }
    if (!fromKeyboard)
        return m_menu->Open();
    const QPoint at = m_bar.mapToGlobal(QPoint(m_bar.chevronRect().x(), m_bar.height()));
    m_menu->Open(at.x(), at.y(), ZtToolBarSupportMenu::FirstRowActive);
}

void ToolbarInteraction::openMenuFor(ZtToolBarItem& item, const QString& rows)
{
    // Held weakly: if the item is destroyed while its menu is open, the chosen row is dropped.
    m_menuOwner = &item;
    const int x = m_bar.ItemX(m_bar.IndexOf(&item)) + item.Width(m_bar.Mode());
    const QPoint at = m_bar.mapToGlobal(QPoint(x, m_bar.height()));
    m_menu->OpenFromString(rows, kItemMenuTag, at.x(), at.y());
}

void ToolbarInteraction::MenuAction(const ZtToolBarSupportMenuItem& row)
{
    if (row.Tag == kModeMenuTag) {
        chooseFromModeMenu(row.Text);
    } else if (row.Tag == kChevronMenuTag) {
        // The row is traced back to its item by its text. Whether the item is enabled is asked
        // again, as that may have changed since the menu was filled.
        const int index = m_bar.IndexOf(row.Text);
        if (ZtToolBarItem* item = m_bar.Item(index); item && item->Enabled())
            emit m_bar.Action(index, item);
    } else if (row.Tag == kItemMenuTag && m_menuOwner) {
        m_menuOwner->MenuAction(row.Text);
    }
}

void ToolbarInteraction::chooseFromModeMenu(const QString& text)
{
    for (const ToolbarMode mode : toolbar::kModeCycle) {
        if (text == toolbar::modeName(mode))
            m_bar.setMode(mode);
    }
    // The sheet opens only for its own row, and signals follow only if it changed something, the
    // one for the new order first.
    if (text == kCustomizeRow && customize()) {
        if (std::exchange(m_reordered, false))
            emit m_bar.Reordered();
        emit m_bar.Modified();
    }
}

bool ToolbarInteraction::customize()
{
    const QPointer sheet = new ZtToolbarSupportCustomizeWindow(m_bar);
    m_reordered = false;
    m_customizing = true;
    sheet->exec();
    // The sheet may be destroyed while it runs, for instance along with its window. This object's
    // members are then left untouched, as it may be gone as well.
    if (!sheet)
        return false;
    m_customizing = false;
    // Deletion waits for the event loop, so the sheet can still be asked for its result below.
    sheet->deleteLater();
    return sheet->Modified();
}
