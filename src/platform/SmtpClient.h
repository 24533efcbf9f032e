#pragma once

#include "platform/EmailMessage.h"

#include <QObject>
#include <QPointer>

#include <chrono>

class SmtpTransfer;

struct SmtpServer {
    QString host;
    /// With a user name the client logs in, over STARTTLS to a verified server only; a server that does not offer
    /// STARTTLS gets neither the login nor the mail.
    QString userName;
    QString password;
    /// Whether the program lets its user log in at all; if not, a server that wants a login or STARTTLS is told as one
    /// that the program cannot send through.
    bool loginOffered = true;
};

/// How servers are reached.
struct SmtpOptions {
    quint16 port = 25;
    std::chrono::seconds patience{60}; ///< How long a server may keep silent.
    QString authorityFile;             ///< The certificates to trust; empty for the system's.
};

namespace platform {

/// The options of every later send of this process.
SmtpOptions& smtpOptions();

} // namespace platform

/// Sends a mail without ever holding up the event loop. Every send that is not closed ends in `mailSent` or `failed`.
class SmtpClient : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~SmtpClient() override;

    /// Closes a send that is still under way. A message or a host name that cannot be used fails before this returns.
    void send(const SmtpServer& server, const EmailMessage& message);

    /// Ends the connection at once. No signal follows.
    void close();

signals:
    void connectionEstablished(const QString& greeting);
    void sendProgress(qint64 bytesSent, qint64 bytesLeft);
    void mailSent();
    /// Our own words, naming the server and the cause, and for a refusal what it refused and that the mail went to
    /// nobody; the server's reply with its code follows them, in brackets, where there is one.
    void failed(const QString& reason);

private:
    QPointer<SmtpTransfer> m_transfer;
};
