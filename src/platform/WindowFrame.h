#pragma once

#include <QFlags>

#include <functional>

class QWindow;

namespace platform {

/// What a window's frame offers, besides the title bar by which it is moved.
enum class FrameFeature {
    Close = 0x1,
    Minimise = 0x2,
    Maximise = 0x4,
    Resize = 0x8,
};
Q_DECLARE_FLAGS(FrameFeatures, FrameFeature)
Q_DECLARE_OPERATORS_FOR_FLAGS(FrameFeatures)

/// Tells the window manager which features the frame of `window` has, once its native window exists. Qt grants every
/// framed X11 window the right to be resized, also one of fixed size, so it must be told again after each change of
/// the window's flags. Where the window system takes no such hints, this does nothing.
void describeFrame(QWindow* window, FrameFeatures features);

/// Tells the window manager which window owns `window`: its transient parent, which the window manager keeps it above.
/// Qt tells it only as a dialog, a tool window or a splash is shown, and of no other kind of window. Where the window
/// system takes no such hint, or either native window does not exist, this does nothing.
void describeOwner(QWindow* window);

/// Runs `then` once the window manager has let go of `window`, which has just been hidden, or at once if no manager
/// holds it. A window that is shown again sooner may be taken for the one that is going, and stay unmapped.
void afterWithdrawal(QWindow* window, std::function<void()> then);

} // namespace platform
