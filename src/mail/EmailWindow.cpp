#include "mail/EmailWindow.h"

#include "controls/BevelButton.h"
#include "controls/Look.h"
#include "platform/Literals.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QWindow>

namespace {

constexpr QSize kSize(302, 64);
constexpr Place kStatusPlace{15, 40, 272, 14, Follow::Height};
constexpr std::chrono::milliseconds kCloseDelay{500};

/// A server may say more than a screen holds.
constexpr qsizetype kLongestServerText = 600;

} // namespace

EmailWindow::EmailWindow(Variant variant, const QWidget* owner)
    : Dialog(kSize)
    , m_variant(variant)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"メール送信"_s);
    controls::fixFrame(this, platform::FrameFeature::Minimise);
    setModal(variant == Variant::Modal);

    BevelButton* cancel = content()->addBevelButton("BevelButton1", {207, 12, 80, 22}, u"キャンセル"_s);
    controls::setTextSize(cancel, 12);
    SendPB = content()->add<QProgressBar>("SendPB", {13, 12, 182, 22});
    SendPB->setRange(0, 0);
    SendPB->setTextVisible(false);
    StatusST = controls::bold(content()->addParagraph("StatusST", kStatusPlace), 10);
    showStatus(u"送信準備..."_s);

    connect(cancel, &BevelButton::clicked, this, &EmailWindow::reject);
    connect(&QrSmtp, &SmtpClient::connectionEstablished, this, &EmailWindow::QrSmtp_ConnectionEstablished);
    connect(&QrSmtp, &SmtpClient::sendProgress, this, &EmailWindow::QrSmtp_SendProgress);
    connect(&QrSmtp, &SmtpClient::failed, this, &EmailWindow::QrSmtp_ServerError);
    connect(&QrSmtp, &SmtpClient::mailSent, this, &EmailWindow::QrSmtp_MailSent);
    controls::placeOver(this, owner);
    if (owner) {
        m_middle = owner->frameGeometry().center();
        m_served = owner->window()->windowHandle();
    }
}

void EmailWindow::MessageSend(const EmailMessage& message, const QString& server, const SmtpLogin& login)
{
    const SmtpLogin used = m_variant == Variant::Modal && login.authentic ? login : SmtpLogin();
    QrSmtp.send({server, used.userName, used.password, m_variant == Variant::Modal}, message);
    controls::setOwner(this, shownServedWindow());
    show();
    // A window that grows before the window manager has framed it would be placed without its frame, and some window
    // managers tell the frame only after they have shown the window.
    windowHandle()->installEventFilter(this);
}

bool EmailWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const QWindow* handle = windowHandle();
    if ((type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize) && handle && watched == handle
        && handle->isExposed()) {
        // A window manager may drop a change of size that comes while it frames the window, and keep the size that it
        // had; it is asked again, a few times, since one that refuses each time would answer each time.
        constexpr int kMostAskings = 3;
        const bool refused = size() != minimumSize() && m_askedAgain < kMostAskings;
        if (refused) {
            ++m_askedAgain;
            resize(minimumSize());
        }
        if (const QMargins frame = handle->frameMargins(); refused || frame != m_placedInFrame) {
            m_placedInFrame = frame;
            keepOverOwner();
        }
    }
    return Dialog::eventFilter(watched, event);
}

void EmailWindow::done(int result)
{
    QrSmtp.close();
    emit closing(m_sent);
    Dialog::done(result);
}

void EmailWindow::QrSmtp_ConnectionEstablished(const QString& greeting)
{
    showStatus(m_variant == Variant::Modal ? u"Connected..."_s + greeting.left(kLongestServerText) : u"接続..."_s);
}

void EmailWindow::QrSmtp_SendProgress(qint64 bytesSent, qint64 bytesLeft)
{
    SendPB->setMaximum(bytesSent + bytesLeft);
    SendPB->setValue(bytesSent);
}

void EmailWindow::QrSmtp_ServerError(const QString& reason)
{
    const QString shown = reason.left(kLongestServerText);
    // The server's words end in a bracket, which closes the sentence.
    showStatus(shown.endsWith(u'）') ? shown : shown + u"..."_s);
    // Without a maximum the bar would go on looking busy.
    SendPB->setMaximum(std::max(SendPB->maximum(), 1));
}

void EmailWindow::QrSmtp_MailSent()
{
    m_sent = true;
    showStatus(u"送信完了..."_s);
    QTimer::singleShot(kCloseDelay, this, &EmailWindow::accept);
}

/// The window grows to hold a text of several lines.
void EmailWindow::showStatus(const QString& text)
{
    StatusST->setText(text);
    const int extraHeight = StatusST->heightForWidth(kStatusPlace.width) - StatusST->fontMetrics().height();
    const QSize size = kSize + QSize(0, std::max(0, extraHeight));
    const bool grows = size != this->size();
    setFixedSize(size);
    content()->resize(size);
    if (grows && isVisible())
        keepOverOwner();
}

/// The window that it serves while that is shown, or else the nearest shown window that that one serves. A compose
/// window hides or closes as its mail goes, and a window owned by one that is not on the screen is kept above nothing.
QWindow* EmailWindow::shownServedWindow() const
{
    QWindow* window = m_served;
    while (window && !window->isVisible() && window->transientParent())
        window = window->transientParent();
    return window;
}

/// Its middle stays over the window that it serves. The place is worked out afresh each time, since the window manager
/// may not yet have applied the last one.
void EmailWindow::keepOverOwner()
{
    if (m_middle)
        controls::placeAround(this, *m_middle);
}
