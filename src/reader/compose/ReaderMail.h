#pragma once

#include "mail/ComposeWindow.h"
#include "platform/RunState.h"

#include <QPointer>

class LoginPanel;
class QEventLoop;

namespace reader {

/// The reader's compose window, which can log in and manage the address lists. To offer a decoded mail:
///
///     MailEditWindow* window = MailEditWindow::instance();
///     window->StartShow();
///     window->setDraft(decoded);
///
/// It hides while its mail is on the way, and comes back unless the server took the mail.
class MailEditWindow : public ComposeWindow {
    Q_OBJECT

public:
    /// Texts for the fields; an empty one leaves its field alone.
    struct Texts {
        QString to;
        QString subject;
        QString from;
        QString body;
        QString smtp;
    };

    /// The one window: made on first use, and anew after it has closed, over `owner` if there is one. A window that is
    /// open already stays where it is.
    static MailEditWindow* instance(const QWidget* owner = nullptr);

    /// Shows the window with the recipient, sender, server and login of the mail settings, then `texts`, and returns
    /// at once. `file`, if any, is attached, and deleted by Cancel; without `mime` its type is guessed.
    void StartShow(const QString& file = {}, const QString& mime = {}, const Texts& texts = {});

    /// Shows the window modally and returns the mail instead of sending it; nothing if the user gives up. The
    /// recipient is not taken from the settings, and without `file` an earlier attachment stays.
    std::optional<EmailMessage> StartShowSendAfter(const QString& file, const QString& mime, const Texts& texts);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    MailEditWindow();

    void showSettings();
    void showTexts(const Texts& texts);
    void showLoginOfServer();
    void showFetchedPassword();
    void MakeAddressPM(AddressKind kind);
    void makeAllPopups();
    void DoAddressManage();

    bool isComplete() const override;
    std::function<void(MailSettings&)> fieldsChange() const override;
    void send() override;
    EmailMessage message() const;

    LoginPanel* m_login;
    SmtpLogin m_shownLogin; ///< The stored login of the server that the window showed.
    QString mMIME;
    QEventLoop* mSendAfter = nullptr; ///< Where `StartShowSendAfter` waits, while it does.
    std::optional<EmailMessage> mEmailMessage;
};

/// What the compose window holds for a run; the application object owns it.
struct MailEditState : RunState<MailEditState> {
    QPointer<MailEditWindow> window; ///< The one window, while it is open.
    bool toldPasswordLastsForTheRun = false;
};

} // namespace reader
