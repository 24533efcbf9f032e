#include "controls/AutomaticWriteNotice.h"

#include "controls/Dialogs.h"
#include "controls/Window.h"
#include "helpers/AutomaticWrites.h"
#include "platform/Literals.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace controls {
namespace {

/// Long enough to read two lines, short enough for a log-out that waits for the program.
constexpr std::chrono::seconds kLastNoticeTime(10);

NoticeState& notice()
{
    return NoticeState::current();
}

QMessageBox* newBox(const QString& text)
{
    QMessageBox* box = newMessageBox(QMessageBox::Warning, text, QMessageBox::Ok).release();
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

/// The document or drawing window that `window` is, or that it serves.
QWindow* documentOf(QWindow* window)
{
    while (window && !holdsDocument(window))
        window = window->transientParent();
    return window;
}

/// Once the window manager has put the notice in sight, where it has not taken the focus, the notice takes the focus
/// when the user clicks it, as any window does, and so a key closes it.
class Sight : public QObject {
public:
    explicit Sight(QMessageBox* box)
        : QObject(box)
        , m_box(box)
    {
        box->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window->isExposed()) {
            watched->removeEventFilter(this);
            const Qt::WindowFlags flags = m_box->windowFlags() & ~Qt::WindowDoesNotAcceptFocus;
            // Without a new native window, which the widget's own setter would make.
            m_box->overrideWindowFlags(flags);
            window->setFlags(flags);
        }
        return false;
    }

private:
    QMessageBox* m_box;
};

void showOverDocumentInFront();

/// A notice over the window that it concerns, which the window manager keeps it over. Some window managers give the
/// focus to every window that has an owner, whatever time of the user's it names, so it refuses the focus until it is
/// in sight: it must not take the keys that the user is typing into that window, nor the command to quit.
///
/// It goes with that window, which would otherwise leave the focus to nobody, and a new one comes over the next
/// document in front. It is never the same native window shown again: one that is shown again before the window
/// manager has let it go, or before the manager has even taken it, may stay unmapped inside its frame.
void showOver(QWindow* document)
{
    NoticeState& state = notice();
    state.waiting = false;
    QMessageBox* box = newBox(state.text);
    state.box = box;
    // It must not hold the program open once the last window has closed.
    box->setAttribute(Qt::WA_QuitOnClose, false);
    box->setWindowModality(Qt::NonModal);
    QObject::connect(document, &QWindow::visibleChanged, box, [box](bool visible) {
        if (visible)
            return;
        notice().waiting = true;
        box->hide();
        box->deleteLater();
        QMetaObject::invokeMethod(&notice().context, showOverDocumentInFront, Qt::QueuedConnection);
    });
    setOwner(box, document);
    box->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    box->show();
    new Sight(box);
}

/// At the start no document is shown yet, and the first one would come over the notice; and the document that it is
/// shown over may close before it is read. A document that has just been hidden may still hold the focus for a moment.
void showOverDocumentInFront()
{
    if (QWindow* document = documentOf(QGuiApplication::focusWindow());
        document && document->isVisible() && notice().waiting)
        showOver(document);
}

void tell(const QString& path, const QString& reason)
{
    NoticeState& state = notice();
    state.text =
        u"ファイル「%1」を自動で保存できませんでした。\n%2\n\n作業は続けられますが、この内容は次の起動に引き継がれません。"_s
            .arg(shownFileName(path), reason);
    if (state.quitting || QCoreApplication::closingDown()) {
        state.unread = true;
        return;
    }
    state.waiting = true;
    // Not at once: a write fails most often as a document closes, and a notice that the window manager is given and
    // then taken back while it lets go of that document may leave the focus to nobody.
    QMetaObject::invokeMethod(&notice().context, showOverDocumentInFront, Qt::QueuedConnection);
}

} // namespace

void installAutomaticWriteNotice()
{
    NivUtil::setAutomaticWriteReporter(tell);
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &notice().context, showOverDocumentInFront);
}

// A window that appeared from now on would stop the quit.
void noteQuit()
{
    NoticeState& state = notice();
    if (std::exchange(state.quitting, true))
        return;
    state.unread = state.unread || state.box || state.waiting;
    state.waiting = false;
    if (state.box)
        state.box->close();
}

void showUnreadAutomaticWriteNotice()
{
    if (!std::exchange(notice().unread, false))
        return;
    QMessageBox* box = newBox(notice().text);
    QTimer::singleShot(kLastNoticeTime, box, &QMessageBox::reject);
    box->exec();
}

} // namespace controls
