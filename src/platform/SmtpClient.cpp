/*
 * Checks the server's name and the message, then leaves the session to an SmtpTransfer with its
 * own thread and passes its signals on. One transfer at most is attached at a time. It deletes
 * itself, so the client holds only a guarded pointer.
 */
#include "platform/SmtpClient.h"

#include "platform/Literals.h"
#include "platform/SmtpTransfer.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

/// Invalid unless `host` is a host name or an address and nothing else, blanks around it aside.
QUrl urlOf(const QString& host, quint16 port)
{
    // QUrl alone would overlook a line break between the numbers of an address.
    static const QRegularExpression oneWord(uR"(\A *([^ \p{Cc}]+) *\z)"_s);
    QUrl url;
    url.setScheme(u"smtp"_s);
    // Without a match the capture is empty, and so is the host: " mx1 " gives "mx1", "a b" an
    // invalid URL.
    url.setHost(oneWord.match(host).captured(1));
    url.setPort(port);
    return url.host().isEmpty() ? QUrl() : url;
}

} // namespace

SmtpOptions& platform::smtpOptions()
{
    static SmtpOptions options;
    return options;
}

SmtpClient::~SmtpClient()
{
    close();
}

void SmtpClient::send(const SmtpServer& server, const EmailMessage& message)
{
    // Even a send that is refused below ends the one before it.
    close();
    const SmtpOptions& options = platform::smtpOptions();
    const QUrl url = urlOf(server.host, options.port);
    if (!url.isValid()) {
        emit failed(u"SMTPサーバーの名前が正しくありません"_s);
        return;
    }
    const Result<MailEnvelope> envelope = platform::envelopeOf(message);
    if (!envelope) {
        emit failed(envelope.reason());
        return;
    }

    // The request holds its own copy of the options, so later changes do not reach a running
    // session.
    m_transfer = new SmtpTransfer(
        {url.toEncoded(), server.userName.toUtf8(), server.password.toUtf8(), options, *envelope, server.loginOffered});
    connect(m_transfer, &SmtpTransfer::greeted, this, &SmtpClient::connectionEstablished);
    connect(m_transfer, &SmtpTransfer::progressed, this, &SmtpClient::sendProgress);
    connect(m_transfer, &SmtpTransfer::accepted, this, &SmtpClient::mailSent);
    connect(m_transfer, &SmtpTransfer::failed, this, &SmtpClient::failed);
    m_transfer->start();
}

void SmtpClient::close()
{
    if (!m_transfer)
        return;
    // Disconnected first, so that an outcome still queued by the session's thread reaches nobody.
    m_transfer->disconnect(this);
    m_transfer->abort();
    m_transfer.clear();
}
