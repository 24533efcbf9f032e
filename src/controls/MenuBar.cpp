#include "controls/MenuBar.h"

#include "controls/Keyboard.h"
#include "controls/Panel.h"
#include "platform/Literals.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

namespace {

/// The first of `commands` that has an answer to the question `field`.
template <typename Field>
const Command* firstWith(const std::vector<const Command*>& commands, Field Command::*field)
{
    const auto found = std::ranges::find_if(commands, [&](const Command* command) { return bool(command->*field); });
    return found == commands.end() ? nullptr : *found;
}

/// A submenu opens while it shows an item, be that disabled: a disabled item still tells why it cannot be chosen.
bool hasShownItem(const QMenu* menu)
{
    return std::ranges::any_of(menu->actions(),
                               [](const QAction* action) { return !action->isSeparator() && action->isVisible(); });
}

/// The mnemonic of an item or member, if its table gives one.
QChar keyAt(const QString& keys, qsizetype index)
{
    return index < keys.size() ? keys[index] : QChar();
}

QKeySequence shortcutOf(const QKeyEvent& event)
{
    Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    // On some keyboards it takes Shift to type a digit at all.
    if (event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9)
        modifiers &= ~Qt::ShiftModifier;
    return QKeyCombination(modifiers, Qt::Key(event.key()));
}

/// Offers each key press inside a window to a handler before the focused control gets it.
class KeyFilter : public QObject {
public:
    KeyFilter(const QWidget* window, std::function<bool(const QKeyEvent&)> handler, QObject* parent)
        : QObject(parent)
        , m_window(window)
        , m_handler(std::move(handler))
    {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return event->type() == QEvent::KeyPress && watched->isWidgetType()
               && static_cast<QWidget*>(watched)->window() == m_window && m_handler(*static_cast<QKeyEvent*>(event));
    }

private:
    const QWidget* m_window;
    std::function<bool(const QKeyEvent&)> m_handler;
};

/// Takes the keyboard into a submenu that the mouse has opened, as Right does in a submenu that the keyboard opened:
/// such a submenu has the keys, but no row marked, so Qt would hand Right on to the next menu of the bar.
class SubmenuEntry : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* submenu = static_cast<QMenu*>(watched);
        if (event->type() != QEvent::KeyPress || submenu->activeAction())
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != (submenu->isRightToLeft() ? Qt::Key_Left : Qt::Key_Right))
            return false;
        const QList<QAction*> rows = submenu->actions();
        const auto first = std::ranges::find_if(
            rows, [](const QAction* row) { return !row->isSeparator() && row->isVisible() && row->isEnabled(); });
        if (first != rows.end())
            submenu->setActiveAction(*first);
        return true;
    }
};

} // namespace

MenuItem MenuItem::command(QAnyStringView name, const QString& text, QAnyStringView shortcut, char16_t key)
{
    return {Kind::Command, name.toString(), {text}, shortcut.toString(), {}, key ? QString(QChar(key)) : QString()};
}

MenuItem MenuItem::array(QAnyStringView name, const QStringList& texts, QAnyStringView shortcut, const QString& keys)
{
    return {Kind::Array, name.toString(), texts, shortcut.toString(), {}, keys};
}

MenuItem MenuItem::menu(QAnyStringView name, const QString& text, std::vector<MenuItem> items, char16_t key)
{
    return {Kind::Menu, name.toString(), {text}, {}, std::move(items), key ? QString(QChar(key)) : QString()};
}

MenuBar::MenuBar(const std::vector<MenuItem>& menus, const Commands* programCommands, QWidget* window)
    : QMenuBar(window)
    , m_programCommands(programCommands)
{
    setNativeMenuBar(false);
    for (const MenuItem& item : menus) {
        QMenu* menu = buildMenu(item, this);
        addMenu(menu);
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { refresh(menu); });
    }
    connect(qApp, &QApplication::focusChanged, this, [this, window](QWidget* /*old*/, QWidget* now) {
        if (now && now != this && now->window() == window)
            m_lastFocused = now;
    });
    // Text fields and lists keep keys like Ctrl+C to themselves, even when they have nothing to copy.
    qApp->installEventFilter(new KeyFilter(
        window, [this](const QKeyEvent& event) { return runShortcut(event) || openByKeyboard(event); }, this));
}

void MenuBar::refresh()
{
    for (const QAction* action : actions())
        refresh(action->menu());
}

const QWidget* MenuBar::focusedControl() const
{
    const QWidget* focus = window()->focusWidget();
    return focus == this ? m_lastFocused.data() : focus;
}

QMenu* MenuBar::buildMenu(const MenuItem& menu, QWidget* parent)
{
    auto* built = new QMenu(controls::withMnemonic(menu.texts.first(), keyAt(menu.keys, 0)), parent);
    built->setObjectName(menu.name);
    for (const MenuItem& item : menu.items) {
        if (item.kind == MenuItem::Kind::Separator) {
            built->addSeparator();
            continue;
        }
        if (item.kind == MenuItem::Kind::Menu) {
            QMenu* submenu = buildMenu(item, built);
            submenu->installEventFilter(new SubmenuEntry(submenu));
            built->addMenu(submenu);
            continue;
        }
        for (int index = 0; index < item.texts.size(); ++index) {
            const bool isMember = item.kind == MenuItem::Kind::Array;
            QAction* action = buildAction(built, {item.name, index, item.keys},
                                          isMember ? controls::memberName(item.name, index) : item.name);
            action->setText(controls::withMnemonic(item.texts[index], keyAt(item.keys, index)));
            if (item.shortcut.isEmpty())
                continue;
            // Only for show: `runShortcut` does the matching, after asking who takes the command.
            action->setShortcut(QString(item.shortcut).replace(u"%1"_s, QString::number(index + 1)));
            action->setShortcutContext(Qt::WidgetShortcut);
            m_shortcuts.prepend(action);
        }
    }
    return built;
}

QAction* MenuBar::buildAction(QMenu* menu, const Binding& binding, const QString& objectName)
{
    QAction* action = menu->addAction(QString(), this, [this, binding] { run(binding); });
    action->setObjectName(objectName);
    action->setShortcutVisibleInContextMenu(true);
    m_bindings.insert(action, binding);
    return action;
}

void MenuBar::refresh(QMenu* menu)
{
    refreshMembers(menu);
    for (QAction* action : menu->actions()) {
        if (QMenu* submenu = action->menu()) {
            refresh(submenu);
            action->setEnabled(hasShownItem(submenu));
        } else if (m_bindings.contains(action)) {
            refresh(action);
        }
    }
}

void MenuBar::refresh(QAction* action)
{
    const Binding binding = m_bindings.value(action);
    const std::vector<const Command*> commands = commandsFor(binding.name);
    action->setEnabled(action->isVisible() && handlerOf(binding));
    if (const Command* command = firstWith(commands, &Command::text))
        action->setText(controls::withMnemonic(command->text(binding.index), keyAt(binding.keys, binding.index)));
    if (const Command* command = firstWith(commands, &Command::checked)) {
        // An unchecked item shows no empty box, only a checked one its mark.
        const bool checked = command->checked(binding.index);
        action->setCheckable(checked);
        action->setChecked(checked);
    }
}

/// An array that comes and goes has a menu to itself.
void MenuBar::refreshMembers(QMenu* menu)
{
    const Binding first = m_bindings.value(menu->actions().value(0));
    const Command* command = firstWith(commandsFor(first.name), &Command::members);
    if (!command)
        return;

    const QStringList texts = command->members();
    for (int index = menu->actions().size(); index < texts.size(); ++index)
        buildAction(menu, {first.name, index, first.keys}, controls::memberName(first.name, index));
    for (int index = 0; QAction * action : menu->actions()) {
        action->setVisible(index < texts.size());
        action->setText(controls::withMnemonic(texts.value(index), keyAt(first.keys, index)));
        ++index;
    }
}

std::vector<const Command*> MenuBar::commandsFor(const QString& name) const
{
    std::vector<const Command*> found;
    const auto ask = [&](const Commands& commands) {
        if (const Command* command = commands.find(name))
            found.push_back(command);
    };
    const QWidget* focus = focusedControl();
    const bool usable = focus && focus->isEnabled() && focus->isVisibleTo(window());
    for (const QWidget* widget = usable ? focus : window(); widget;
         widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (const auto* target = dynamic_cast<const CommandTarget*>(widget))
            ask(target->commands());
    }
    if (m_programCommands)
        ask(*m_programCommands);
    std::stable_partition(found.begin(), found.end(), [](const Command* command) { return command->beforeFocus; });
    return found;
}

const Command* MenuBar::handlerOf(const Binding& binding) const
{
    for (const Command* command : commandsFor(binding.name)) {
        if (command->run && (!command->enabled || command->enabled(binding.index)))
            return command;
    }
    return nullptr;
}

bool MenuBar::run(const Binding& binding)
{
    const Command* handler = handlerOf(binding);
    if (!handler)
        return false;
    // A copy, because the command may close its window.
    const ItemCallback<void> callback = handler->run;
    callback(binding.index);
    return true;
}

bool MenuBar::runShortcut(const QKeyEvent& event)
{
    const QKeySequence pressed = shortcutOf(event);
    return std::ranges::any_of(QList(m_shortcuts), [&](QAction* action) {
        return action->shortcut() == pressed && run(m_bindings.value(action));
    });
}

/// F10 opens the first menu, as it does in most programs on the desktop; Alt alone is the style's.
bool MenuBar::openByKeyboard(const QKeyEvent& event)
{
    if (event.key() != Qt::Key_F10 || event.modifiers() != Qt::NoModifier || actions().isEmpty())
        return false;
    setActiveAction(actions().first());
    return true;
}

QString controls::menuText(QString text)
{
    for (QChar& character : text) {
        if (character.category() == QChar::Other_Control)
            character = u' ';
    }
    return text.replace(u'&', u"&&"_s);
}
