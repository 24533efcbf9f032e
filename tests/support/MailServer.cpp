/*
 * Runs the Python mail server as a child process and turns the JSON lines that it prints into
 * mails, logins and counts. The constructor waits until the line with the port has arrived, then
 * points the process-wide SMTP options at it; the destructor resets them. Later events are taken
 * in when Qt handles the child's output, so a test must let the event loop run before it looks for
 * them.
 */
#include "support/MailServer.h"

#include "platform/Literals.h"
#include "platform/SmtpClient.h"
#include "support/Ui.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace test {
namespace {

// The names stand in the order of the enum, whose value serves as the index: Trusted is 1 and
// gives "trusted". A new value needs its name at the same place.
QString nameOf(MailServer::Security security)
{
    return QStringList{u"none"_s,    u"trusted"_s, u"untrusted"_s, u"wrong-host"_s,
                       u"refused"_s, u"ignored"_s, u"pipelined"_s}
        .at(qToUnderlying(security));
}

ReceivedMail mailOf(const QJsonObject& event)
{
    const auto text = [&](QStringView key) { return event[key].toString(); };
    const auto texts = [&](QStringView key) { return event[key].toVariant().toStringList(); };
    const auto bytes = [&](QStringView key) { return QByteArray::fromBase64(text(key).toLatin1()); };
    ReceivedMail mail{
        .sender = text(u"sender"),
        .recipients = texts(u"recipients"),
        .data = bytes(u"data"),
        .charset = text(u"charset"),
        .body = text(u"body"),
        .attachmentName = text(u"attachmentName"),
        .attachmentType = text(u"attachmentType"),
        .attachment = bytes(u"attachment"),
        .defects = texts(u"defects"),
    };
    const QJsonObject headers = event[u"headers"].toObject();
    for (const QString& name : headers.keys())
        mail.headers.insert(name, headers[name].toString());
    return mail;
}

} // namespace

MailServer::MailServer(Security security, Greeting greeting)
{
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] {
        while (m_process.canReadLine())
            note(QJsonDocument::fromJson(m_process.readLine()).object());
    });
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The distribution's interpreter, which is the one that sees the distribution's aiosmtpd.
    QStringList arguments{QStringLiteral(MAIL_SERVER_SCRIPT), nameOf(security), m_folder.path()};
    if (greeting == Greeting::Busy)
        arguments << u"busy"_s;
    m_process.start(u"/usr/bin/python3"_s, arguments);
    // Waiting emits the signal connected above, which sets the port through note(). There is no
    // time limit, but the wait fails once the child has ended.
    while (m_port == 0) {
        if (!m_process.waitForReadyRead(-1))
            throw std::runtime_error("the mail server does not start");
    }

    platform::smtpOptions().port = m_port;
    // With Untrusted no authority is named here, so the client is given no reason to accept the
    // server's certificate.
    if (security != Security::None && security != Security::Untrusted)
        platform::smtpOptions().authorityFile = m_folder.filePath(u"certificate.pem"_s);
}

MailServer::~MailServer()
{
    stop();
    platform::smtpOptions() = {};
}

QString MailServer::host()
{
    return u"127.0.0.1"_s;
}

ReceivedMail MailServer::takeMail()
{
    EXPECT_TRUE(waitUntil([this] { return !mails.isEmpty(); })) << "no mail has arrived";
    // A failed expectation does not leave the function, so a test without mail goes on with an
    // empty one.
    return mails.isEmpty() ? ReceivedMail() : mails.takeFirst();
}

void MailServer::stop()
{
    m_process.kill();
    m_process.waitForFinished();
}

void MailServer::note(const QJsonObject& event)
{
    const QString kind = event[u"event"].toString();
    if (kind == u"listening")
        m_port = event[u"port"].toInt();
    else if (kind == u"mail")
        mails << mailOf(event);
    else if (kind == u"login")
        logins.append({event[u"user"].toString(), event[u"password"].toString(), event[u"encrypted"].toBool()});
    else if (kind == u"stalled")
        ++stalledSessions;
    else if (kind == u"closed")
        ++closedSessions;
}

} // namespace test
