#pragma once

#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

namespace test {

/// A mail as Python's parser sees it.
struct ReceivedMail {
    QString sender; ///< Of the envelope; likewise the next.
    QStringList recipients;
    QByteArray data;
    QMap<QString, QString> headers; ///< Decoded.
    QString charset;
    QString body; ///< Decoded, with LF between lines.
    QString attachmentName;
    QString attachmentType;
    QByteArray attachment;
    QStringList defects;
};

struct ReceivedLogin {
    QString userName;
    QString password;
    bool encrypted = false;

    bool operator==(const ReceivedLogin&) const = default;
};

/// A real SMTP server (aiosmtpd) at `host()`. While it lives, this process sends its mail to that server's port.
/// What it has seen comes in through the event loop.
///
/// It greets with "mail.example.com ready" and takes any login whose password is not "wrong". Some recipients are
/// special: unknown@ and full@ are refused, before and after the data; at stall@ and stall-after-data@ it never
/// answers; at hang-up@ it drops the connection; to spam@ the message is refused after its data, and to no-data@ the
/// data command. Mail from needs-login@ or needs-tls@ is refused as a server refuses mail that comes without a login,
/// or without STARTTLS; mail from rejected@ is refused, and from closing@ the server ends the session.
class MailServer {
public:
    /// What comes of STARTTLS.
    enum class Security { None, Trusted, Untrusted, WrongHost, Refused, Ignored, Pipelined };
    /// Whether the server takes clients, or turns each away in its greeting.
    enum class Greeting { Ready, Busy };

    explicit MailServer(Security security = Security::None, Greeting greeting = Greeting::Ready);
    ~MailServer();
    Q_DISABLE_COPY_MOVE(MailServer)

    static QString host();

    /// Runs the event loop until there is a mail, and takes the oldest. The test fails if none comes.
    ReceivedMail takeMail();

    /// Ends the server, so that its port refuses connections.
    void stop();

    QList<ReceivedMail> mails;
    QList<ReceivedLogin> logins;
    int stalledSessions = 0;
    int closedSessions = 0;

private:
    void note(const QJsonObject& event);

    QTemporaryDir m_folder;
    quint16 m_port = 0;
    QProcess m_process;
};

} // namespace test
