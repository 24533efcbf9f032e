#pragma once

#include "mail/ComposeWindow.h"

// Mail as the maker sends it: without logging in, and each message in a progress window of its own.
namespace maker {

/// Whether the mail settings hold an account and a server.
bool canSendMail();

/// Starts sending a plain mail with that account through that server, and returns at once. Its progress window opens
/// over `owner`, or amid the screen without one.
void sendMail(const MailDraft& draft, const QWidget* owner = nullptr);

/// Composes a mail around one picture file. A window serves one mail and deletes itself:
///
///     auto* window = new maker::MailEditWindow;
///     window->setDraft(previous);
///     connect(window, &maker::MailEditWindow::sending, …remember the draft…);
///     window->StartShow(file);
class MailEditWindow : public ComposeWindow {
    Q_OBJECT

public:
    MailEditWindow();

    /// Shows the window, with the sender and the server of the mail settings. Cancel deletes the file.
    void StartShow(const QString& file);

signals:
    /// The user has pressed Send: the draft to keep for the next window, whatever becomes of this mail.
    void sending(const MailDraft& draft);

private:
    void send() override;
};

} // namespace maker
