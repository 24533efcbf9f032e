#pragma once

#include "controls/Window.h"
#include "mail/MailSettings.h"
#include "platform/SmtpClient.h"

#include <QMargins>
#include <QPointer>

#include <optional>

class QProgressBar;
class QWindow;

/// Sends one message through a server, and shows how that goes. It closes by itself after a success, stays open with
/// the reason after a failure, and deletes itself when it closes.
class EmailWindow : public Dialog {
    Q_OBJECT

public:
    enum class Variant {
        Background, ///< Leaves the other windows usable, and never logs in.
        Modal,      ///< Is modal, logs in if the settings say so, and shows the server's greeting.
    };

    /// Opens over `owner`, and stays over it as it grows. Once shown it is owned by `owner` if that is still shown, or
    /// else by the nearest shown window that `owner` serves.
    EmailWindow(Variant variant, const QWidget* owner);

    /// Shows the window and returns at once. The Modal variant logs in with `login` if it is in use.
    void MessageSend(const EmailMessage& message, const QString& server, const SmtpLogin& login);

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    /// The window is about to close, but is still there to keep the program running.
    void closing(bool sent);

private:
    void QrSmtp_ConnectionEstablished(const QString& greeting);
    void QrSmtp_SendProgress(qint64 bytesSent, qint64 bytesLeft);
    void QrSmtp_ServerError(const QString& reason);
    void QrSmtp_MailSent();
    void showStatus(const QString& text);
    void keepOverOwner();
    QWindow* shownServedWindow() const;

    Variant m_variant;
    /// The middle of the owner's frame when the window opened: a hidden owner no longer tells its frame.
    std::optional<QPoint> m_middle;
    QPointer<QWindow> m_served;
    /// The frame that the window was last placed in, once shown; none before.
    QMargins m_placedInFrame{-1, -1, -1, -1};
    int m_askedAgain = 0;
    bool m_sent = false;
    SmtpClient QrSmtp;
    QProgressBar* SendPB;
    QLabel* StatusST;
};
