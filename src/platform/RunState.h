#pragma once

#include <QtGlobal>

/// What one part of a program holds for a run of it: its settings, its lists of windows. The program's application
/// object owns one of each kind that it uses, made after the `QApplication` and gone before it, so that nothing of
/// it outlives the event loop and the windows that it serves; a test makes its own. `State` derives from
/// `RunState<State>`. A program makes one of a kind; where a test makes another while one lives, the newer one is
/// current until it goes, and they go in the reverse order of their making.
template <typename State>
class RunState {
public:
    /// The one that exists. Asking while there is none is a fault of the program, and ends it.
    static State& current()
    {
        if (!s_current)
            qFatal("the state of a run was asked for outside the run");
        return *s_current;
    }

protected:
    RunState()
        : m_earlier(s_current)
    {
        s_current = static_cast<State*>(this);
    }
    ~RunState()
    {
        if (s_current != this)
            qFatal("a state of a run went before a newer one");
        s_current = m_earlier;
    }
    Q_DISABLE_COPY_MOVE(RunState)

private:
    static inline State* s_current = nullptr;
    State* const m_earlier;
};
