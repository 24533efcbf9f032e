#include "controls/AutomaticWriteNotice.h"

#include "controls/Dialogs.h"
#include "helpers/AutomaticWrites.h"
#include "platform/Literals.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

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
    state.box = newBox(state.text);
    // It must not hold the program open once the last window has closed.
    state.box->setAttribute(Qt::WA_QuitOnClose, false);
    state.box->setWindowModality(Qt::NonModal);
    // Nor may it take the keys that the user is typing into a window, or the command to quit.
    state.box->setAttribute(Qt::WA_ShowWithoutActivating);
    state.box->show();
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
    if (!std::exchange(state.quitting, true))
        state.unread = state.unread || state.box;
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
