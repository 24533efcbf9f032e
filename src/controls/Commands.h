#pragma once

#include <QStringList>

#include <functional>
#include <map>

/// A callback about one menu item. It may take the item's index within its array, or nothing.
template <typename Answer>
class ItemCallback : public std::function<Answer(int)> {
public:
    ItemCallback() = default;

    template <std::invocable<int> Callback>
    ItemCallback(Callback callback)
        : std::function<Answer(int)>(std::move(callback))
    {}

    template <std::invocable Callback>
    ItemCallback(Callback callback)
        : std::function<Answer(int)>([callback = std::move(callback)](int) { return callback(); })
    {}
};

/// What one control, window or program does about a menu item. The questions are asked anew each time a menu opens
/// or a shortcut is pressed, so nobody has to keep the menus up to date.
struct Command {
    ItemCallback<void> run;               ///< Without it the command only describes the item.
    ItemCallback<bool> enabled;           ///< Without it: always.
    ItemCallback<bool> checked;           ///< Without it the item has no check mark.
    ItemCallback<QString> text;           ///< Without it the item keeps the text it was built with.
    std::function<QStringList()> members; ///< For an array that comes and goes: the text of each present member.
    /// Asked before the focused control, while it is enabled: for a window's command that takes an item over from its
    /// fields in some states, as a paste of a picture does from a paste of text.
    bool beforeFocus = false;
};

/// Commands by the name of their menu item:
///
///     commands().add("FileSave", {.run = [this] { save(); }, .enabled = [this] { return isWindowModified(); }});
///     commands().add("ZoomZoom", {.run = [this](int i) { setZoom(i); }, .checked = [this](int i) { … }});
class Commands {
public:
    void add(QAnyStringView name, Command command) { m_commands[name.toString()] = std::move(command); }

    const Command* find(const QString& name) const
    {
        const auto found = m_commands.find(name);
        return found == m_commands.end() ? nullptr : &found->second;
    }

private:
    std::map<QString, Command> m_commands;
};

/// A widget that takes part in the menus while it, or something inside it, has the focus.
class CommandTarget {
public:
    Commands& commands() { return m_commands; }
    const Commands& commands() const { return m_commands; }

protected:
    virtual ~CommandTarget() = default;

private:
    Commands m_commands;
};
