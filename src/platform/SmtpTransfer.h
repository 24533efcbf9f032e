#pragma once

#include "platform/SmtpClient.h"

#include <QMutex>
#include <QThread>

struct CurlLibrary;

/// One SMTP session of `SmtpClient`. It has a thread to itself because libcurl blocks, even in its multi interface,
/// while it waits for the replies to the end of the data and to QUIT. All signals come from the event loop.
///
/// It belongs to the application and deletes itself when the session is over, so nobody ever waits for it.
class SmtpTransfer : public QThread {
    Q_OBJECT

public:
    struct Request {
        QByteArray url;
        QByteArray userName;
        QByteArray password;
        SmtpOptions options;
        MailEnvelope envelope;
        bool loginOffered = true; ///< As in `SmtpServer`.
    };

    explicit SmtpTransfer(Request request);
    ~SmtpTransfer() override;

    /// Cuts the connection: nothing is sent after this has returned.
    void abort();

signals:
    void greeted(const QString& greeting);
    void progressed(qint64 bytesSent, qint64 bytesLeft);
    void accepted();
    void failed(const QString& reason);

protected:
    void run() override;

private:
    /// Agreed until the first reply over the encrypted connection; Encrypted from then on.
    enum class StartTls { NotOffered, Offered, Requested, Agreed, Encrypted };

    void describeSession(const CurlLibrary& curl, void* handle) const;
    void installCallbacks(const CurlLibrary& curl, void* handle);
    bool logsIn() const { return !m_request.userName.isEmpty(); }

    void noteCommand(QByteArrayView line);
    QString refusalOf(int code, const QString& reply) const;
    QString needsLogin(bool encryption) const;
    bool takeReplyLine(QByteArrayView line);
    bool followStartTls(int code);
    bool upgrading() const;
    QString server() const;
    qsizetype giveData(char* buffer, qsizetype room);
    bool adoptSocket(int socket);
    int closeSocket(int socket);

    template <typename... Parameters, typename... Arguments>
    void post(void (SmtpTransfer::*signal)(Parameters...), Arguments... arguments);

    const Request m_request;

    // For the session's thread alone
    QStringList m_replyLines;
    QString m_refusal;         ///< Why the latest reply was a failure, if it was.
    QByteArray m_lastCommand;  ///< Its first four letters, in capitals; "." once the message has been sent.
    bool m_challenged = false; ///< The latest reply asks for a part of the login.
    QString m_lastRecipient;   ///< Of the last command, if that was RCPT.
    StartTls m_startTls = StartTls::NotOffered;
    bool m_greeted = false;
    qsizetype m_bytesSent = 0;

    QMutex m_socketsMutex;
    QList<int> m_sockets;
    std::atomic<bool> m_aborted = false;
};
