#pragma once

#include "controls/Window.h"

#include <QList>

/// The open windows of one kind `W`, a `Window`, in the order of opening, and the one of them that is the target of
/// commands. A window leaves by itself once it has closed or has been deleted, so the list never holds one that is
/// gone. `W` may be incomplete where the list is declared.
template <class W>
class WindowList {
public:
    using const_iterator = typename QList<W*>::const_iterator;

    /// Once for each window, as it is made.
    void add(W* window)
    {
        m_windows << window;
        const auto leave = [this, window] { remove(window); };
        QObject::connect(window, &Window::closed, &m_guard, leave);
        QObject::connect(window, &QObject::destroyed, &m_guard, leave);
    }

    /// For a window that is to go without closing. One that is not in the list changes nothing.
    void remove(const W* window)
    {
        m_windows.removeOne(window);
        if (m_target == window)
            m_target = nullptr;
    }

    /// A window that is not in the list changes nothing.
    void setTarget(W* window)
    {
        if (m_windows.contains(window))
            m_target = window;
    }
    /// Null once the target has left.
    W* target() const { return m_target; }

    const QList<W*>& windows() const { return m_windows; }
    const_iterator begin() const { return m_windows.begin(); }
    const_iterator end() const { return m_windows.end(); }
    bool contains(const W* window) const { return m_windows.contains(window); }

private:
    QList<W*> m_windows;
    W* m_target = nullptr;
    QObject m_guard; ///< Ends the connections when the list goes before its windows.
};
