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

struct Notice {
    QString text;
    QPointer<QMessageBox> box;
    bool quitting = false;
    bool unread = false;
};

Notice& notice()
{
    static Notice state;
    return state;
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
        if (event->type() == QEvent::Expose && m_box->windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            const Qt::WindowFlags flags = m_box->windowFlags() & ~Qt::WindowDoesNotAcceptFocus;
            // Without a new native window, which the widget's own setter would make.
            m_box->overrideWindowFlags(flags);
            m_box->windowHandle()->setFlags(flags);
        }
        return false;
    }

private:
    QMessageBox* m_box;
};

/// Above the window that it concerns, which the window manager keeps it over. Some window managers give the focus to
/// every window that has an owner, whatever time of the user's it names, so it refuses the focus until it is in sight:
/// it must not take the keys that the user is typing into that window, nor the command to quit. It goes with that
/// window, which would otherwise leave the focus to nobody, and comes back over the next document in front.
void showOver(QMessageBox* box, QWindow* document)
{
    QObject::connect(document, &QWindow::visibleChanged, box, [box, document](bool visible) {
        if (!visible && box->windowHandle()->transientParent() == document)
            box->hide();
    });
    setOwner(box, document);
    box->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    box->show();
    new Sight(box);
}

void tell(const QString& path, const QString& reason)
{
    Notice& state = notice();
    state.text =
        u"ファイル「%1」を自動で保存できませんでした。\n%2\n\n作業は続けられますが、この内容は次の起動に引き継がれません。"_s
            .arg(shownFileName(path), reason);
    if (state.quitting || QCoreApplication::closingDown()) {
        state.unread = true;
        return;
    }
    QMessageBox* box = newBox(state.text);
    state.box = box;
    // It must not hold the program open once the last window has closed.
    box->setAttribute(Qt::WA_QuitOnClose, false);
    box->setWindowModality(Qt::NonModal);
    // At the start no document is shown yet, and the first one would come over the notice; and the document that it
    // is shown over may close before it.
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, box, [box](QWindow* front) {
        if (QWindow* document = documentOf(front); document && !box->isVisible())
            showOver(box, document);
    });
    if (QWindow* document = documentOf(QGuiApplication::focusWindow()))
        showOver(box, document);
}

} // namespace

void installAutomaticWriteNotice()
{
    NivUtil::setAutomaticWriteReporter(tell);
}

// A window that appeared from now on would stop the quit.
void noteQuit()
{
    Notice& state = notice();
    if (std::exchange(state.quitting, true))
        return;
    state.unread = state.unread || state.box;
    // Also one that waits for a document, which the quit would not close.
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
