#pragma once

// The one message of a run about a file that the program writes by itself. It never waits for an answer: a close or a
// quit goes on while it shows. It is owned by the document or drawing window in front, or by the first that comes to
// the front, and does not take the keyboard from it. While the program quits no window may appear, so a notice that
// comes then, or that is still open then, is shown once more when the windows have gone, and goes away by itself.

#include "platform/RunState.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QMessageBox;

namespace controls {

/// The notice of a run; the program makes it with its other states, and what the notice hears of ends with it.
struct NoticeState : RunState<NoticeState> {
    QString text;
    QPointer<QMessageBox> box;
    /// Told, not yet read, and waiting for a document in front to be shown over.
    bool waiting = false;
    bool quitting = false;
    bool unread = false;
    /// What the notice's connections and calls to come hang on.
    QObject context;
};

/// Has the first failed write of the run told in a notice. Before the first window.
void installAutomaticWriteNotice();

/// As a quit begins, before any window closes for it; later calls change nothing.
void noteQuit();

/// After the last window: shows a notice that nobody has had the time to read, with the focus, until a key or a click
/// closes it, for a few seconds at most.
void showUnreadAutomaticWriteNotice();

} // namespace controls
