#pragma once

#include <QByteArray>

class QWindow;

namespace platform {

/// What a start knows of the user's action that caused it, which lets the window manager bring the window that the
/// start leads to to the front, past its rules against windows that take the focus unasked.
struct Launch {
    /// The desktop's start-up notification id; empty when the start came without one.
    QByteArray startupId;
    /// The moment of the action on the display's clock; 0 when unknown.
    quint32 time = 0;

    bool operator==(const Launch&) const = default;
};

/// This process's own start, as the desktop tells it; the time is that of the id, if it has one. Read before the
/// application connects to the display, which takes the id away from the environment.
Launch thisLaunch();

/// The display's clock now; 0 where the window system has no such clock.
quint32 displayTime();

/// Before `window` is shown for the first time: names the start that it answers to the window manager.
void openFor(QWindow* window, const Launch& launch);

/// After `window` was shown: asks the window manager to bring it to the front with the focus, on behalf of `launch`.
void activateFor(QWindow* window, const Launch& launch);

} // namespace platform
