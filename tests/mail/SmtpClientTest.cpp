#include "platform/SmtpClient.h"

#include "mail/MailDraft.h"
#include "support/MailServer.h"
#include "support/Scratch.h"
#include "support/Test.h"
#include "support/Ui.h"

#include <QRandomGenerator>

using namespace testing;
using test::MailServer;

namespace {

// Stands for success in Sending::end, where a failure puts its reason; an empty end means that
// neither has happened.
const QString kSent = u"sent"_s;

EmailMessage messageTo(const QString& recipient, const QString& subject = {}, const QString& body = {})
{
    return mail::messageOf({recipient, subject, body}, u"taro@example.com"_s);
}

/// A client, and what it has told.
struct Sending {
    explicit Sending(const EmailMessage& message, const SmtpServer& server = {MailServer::host()})
    {
        // The signals are connected before send, because a bad address or server name is reported
        // while send is still running.
        QObject::connect(&client, &SmtpClient::mailSent, [this] { end = kSent; });
        QObject::connect(&client, &SmtpClient::failed, [this](const QString& reason) { end = reason; });
        QObject::connect(&client, &SmtpClient::sendProgress,
                         [this](qint64 sent, qint64 left) { progress.emplace_back(sent, left); });
        client.send(server, message);
    }

    /// `kSent`, or the reason for the failure.
    QString outcome()
    {
        // If the wait runs out, this fails the test and an empty text is returned.
        EXPECT_TRUE(test::waitUntil([this] { return !end.isEmpty(); }));
        return end;
    }

    QString end;
    std::vector<std::pair<qint64, qint64>> progress;
    // Declared last and so destroyed first: its signals write to end and progress, which must
    // still exist then.
    SmtpClient client;
};

/// A reason that names the test's server.
QString atServer(const QString& reason)
{
    return reason.arg(MailServer::host());
}

void expectWellFormed(const test::ReceivedMail& mail)
{
    EXPECT_THAT(mail.defects, IsEmpty());
    // Where char is signed, bytes from 0x80 up are negative, so this finds them as well as zero
    // bytes.
    EXPECT_THAT(mail.data, Each(Gt(0))) << "not seven-bit text";
    // After splitting at line feeds, each piece must end in a carriage return, so a bare line feed
    // is found. The last piece is empty if the data ends with a line break.
    for (const QByteArray& line : mail.data.split('\n')) {
        EXPECT_TRUE(line.isEmpty() || line.endsWith('\r'));
        EXPECT_LE(line.trimmed().size(), line.startsWith("Subject: =?") || line.startsWith(" =?") ? 76 : 998);
    }
}

} // namespace

TEST(SmtpClient, SubjectAndBodyArriveAsTheyWereWritten)
{
    struct Case {
        // What arrives is by default what was sent, so a case names the later fields only where
        // they differ.
        QString subject, body, arrivingSubject = subject, arrivingBody = body, charset = u"iso-2022-jp"_s;
    };
    // The cases cover text that needs UTF-8, lines that are too long, a subject that looks encoded
    // already, and lines of dots, which end a message in SMTP. Half-width katakana arrive
    // full-width, lone carriage returns become line breaks, and a line break in the subject
    // becomes two spaces so that it cannot begin a Bcc header.
    const Case cases[] = {
        {u"表題 😀 ① の案内"_s, u"本文 ① 😀\n"_s, u"表題 😀 ① の案内"_s, u"本文 ① 😀\n"_s, u"utf-8"_s},
        {u"QRコードのご案内"_s, u"こんにちは。\nsecond line\n"_s},
        {u"長い表題 and ASCII "_s.repeated(12).trimmed(), u"改行のない長い本文。"_s.repeated(200)},
        {u"=?UTF-8?B?QQ==?="_s, u".\n..\n.dot\nQUIT\n"_s},
        {u"x"_s.repeated(1200), u"a\r.\rb\r\nc"_s, u"x"_s.repeated(1200), u"a\n.\nb\nc\n"_s},
        {u"ｶﾞ"_s.repeated(40), u"ﾊﾟﾝ\n"_s, u"ガ"_s.repeated(40), u"パン\n"_s},
        {u"hi\r\nBcc: spy@example.com"_s, u""_s, u"hi  Bcc: spy@example.com"_s},
        {},
    };
    MailServer server;
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.subject.left(20).toStdString());
        ASSERT_EQ(Sending(messageTo(u"hanako@example.com"_s, sample.subject, sample.body)).outcome(), kSent);
        const test::ReceivedMail mail = server.takeMail();
        EXPECT_EQ(mail.headers[u"Subject"_s], sample.arrivingSubject);
        EXPECT_EQ(mail.body, sample.arrivingBody);
        EXPECT_EQ(mail.charset, sample.charset);
        EXPECT_FALSE(mail.headers.contains(u"Bcc"_s));
        expectWellFormed(mail);
    }
}

TEST(SmtpClient, EachOfSeveralRecipientsGetsItsOwnCommandAndTheHeaderListsThemAll)
{
    MailServer server;
    // Commas and escaped quotes inside a quoted name must not split the list, and the missing
    // space after one comma must not matter.
    const QString to =
        u"hanako@example.com, \"Yamada, Jiro\" <jiro@example.com>,saburo@example.com, \"a\\\"b, c\" <q@example.com>"_s;
    ASSERT_EQ(Sending(messageTo(to, u"表題"_s)).outcome(), kSent);

    const test::ReceivedMail mail = server.takeMail();
    // The server gets bare addresses. The header below keeps the names and has one space after
    // each comma.
    EXPECT_THAT(mail.recipients, ElementsAre(u"hanako@example.com"_s, u"jiro@example.com"_s, u"saburo@example.com"_s,
                                             u"q@example.com"_s));
    EXPECT_EQ(mail.headers[u"To"_s], u"hanako@example.com, \"Yamada, Jiro\" <jiro@example.com>, saburo@example.com, "
                                     u"\"a\\\"b, c\" <q@example.com>"_s);
    expectWellFormed(mail);
}

TEST(SmtpClient, ANameBeforeAnAddressStaysOutOfTheEnvelope)
{
    MailServer server;
    const QString to =
        u"山田花子 <hanako@example.com>, Ünïcödé <u@example.com>, \"山田 \\\"太郎\\\", 部長\" <b@example.com>"_s;
    ASSERT_EQ(Sending(messageTo(to, u"表題😀"_s)).outcome(), kSent);

    const test::ReceivedMail mail = server.takeMail();
    EXPECT_EQ(mail.sender, u"taro@example.com"_s);
    // Only the addresses count here, although two of the names are not ASCII and one contains a
    // comma and quotes.
    EXPECT_THAT(mail.recipients, ElementsAre(u"hanako@example.com"_s, u"u@example.com"_s, u"b@example.com"_s));
    // The quotes of the last name are Python's own, for the name 山田 "太郎", 部長.
    EXPECT_EQ(mail.headers[u"To"_s], to);
    // Japanese phones read ISO-2022-JP, so only what it cannot carry goes in UTF-8.
    EXPECT_TRUE(mail.data.contains("Subject: =?ISO-2022-JP?B?GyRCST1CahsoQg==?=\r\n =?UTF-8?B?8J+YgA==?=\r\n"));
    EXPECT_THAT(mail.headers.keys(), IsSupersetOf({u"Date"_s, u"From"_s, u"Message-ID"_s}));
    expectWellFormed(mail);
}

TEST(SmtpClient, AnAttachmentArrivesByteForByteWithProgress)
{
    // The size is not a multiple of three, so in base64 the last group is incomplete and needs
    // padding.
    QByteArray bytes(300'001, 0);
    // The fixed seed gives the same bytes on every run.
    std::generate(bytes.begin(), bytes.end(), [random = QRandomGenerator(1)]() mutable { return char(random()); });
    const test::ScratchFolder folder;
    MailServer server;

    // One name is not ASCII, one has quotes and a backslash, and one has a line break that must
    // become two spaces rather than begin a header.
    for (const QString& name : {u"図面①.png"_s, u"a \"b\\\".png"_s, u"x\r\nBcc: spy.png"_s}) {
        EmailMessage message = messageTo(u"hanako@example.com"_s, {}, u"本文\n"_s);
        message.attachment = EmailAttachment::fromFile(folder.write(name, bytes));
        Sending sending(message);
        ASSERT_EQ(sending.outcome(), kSent);

        const test::ReceivedMail mail = server.takeMail();
        // EXPECT_TRUE keeps a failure from printing 300,001 bytes twice.
        EXPECT_TRUE(mail.attachment == bytes);
        EXPECT_EQ(mail.attachmentName, QString(name).replace(u"\r\n"_s, u"  "_s));
        EXPECT_EQ(mail.attachmentType, u"image/png"_s);
        EXPECT_TRUE(mail.headers[u"Content-Type"_s].startsWith(u"multipart/mixed"));
        EXPECT_EQ(mail.body, u"本文\n"_s);
        expectWellFormed(mail);

        ASSERT_GT(sending.progress.size(), 2U);
        // Progress counts the whole message as transmitted, with headers and encoding, not the
        // size of the file. It starts with nothing sent and ends with nothing left.
        EXPECT_THAT(sending.progress.front(), Pair(0, mail.data.size()));
        EXPECT_THAT(sending.progress.back(), Pair(mail.data.size(), 0));
    }
}

TEST(SmtpClient, WhatCouldChangeACommandNeverReachesTheServer)
{
    const MailServer server;
    for (const QString& address : {u"a@example.com\r\nRCPT TO:<spy@example.com>"_s, u"a@example.com\n"_s,
                                   u"a\0@example.com"_s, u"a@example.com> NOTIFY=<SUCCESS"_s, u" "_s}) {
        // Read without waiting: the address has to be refused within send, before anything can go
        // to the server.
        EXPECT_EQ(Sending(messageTo(address)).end, u"宛先のアドレスが正しくありません"_s);
        // The same texts are tried as the sender, with a good recipient, and must give the
        // sender's own message.
        EmailMessage message = messageTo(u"a@example.com"_s);
        message.sender = address;
        EXPECT_EQ(Sending(message).end, u"送信者のアドレスが正しくありません"_s);
    }
    // The host must be a bare name or address: line breaks, tabs, a user, a path, a port and an
    // empty name are all turned down.
    for (const QString& host : {u"127.0.0.1\r\n"_s, u"127.0.0.1\t"_s, u"user@127.0.0.1"_s, u"127.0.0.1/x"_s,
                                u"127.0.0.1:80"_s, u"127.0.0.\n1"_s, QString()})
        EXPECT_EQ(Sending(messageTo(u"a@example.com"_s), {host}).end, u"SMTPサーバーの名前が正しくありません"_s)
            << host.toStdString();
}

TEST(SmtpClient, EveryRefusalSaysWhichServerRefusedWhatAndThatTheMailWentToNobody)
{
    struct Case {
        const char* refused;
        QString sender, recipients, password, reason;
        MailServer::Greeting greeting = MailServer::Greeting::Ready;
    };
    // This part, common to the reasons, says that the mail was sent to none of the recipients.
    const QString toNobody = u"ため、メールはどの宛先にも送っていません"_s;
    // Each reason names the step that was refused and quotes the server's reply at its end. The
    // sender or recipient chooses the step, except for the busy greeting and the wrong password.
    const Case cases[] = {
        {"the sender",
         u"rejected@example.com"_s,
         u"a@example.com"_s,
         {},
         u"SMTPサーバー「%1」が送信者「rejected@example.com」を受け付けない"_s + toNobody
             + u"（サーバーの応答: 550 5.7.1 <rejected@example.com>: Sender address rejected: Access denied）"_s},
        {"one recipient of three",
         u"taro@example.com"_s,
         u"a@example.com, unknown@example.com, c@example.com"_s,
         {},
         u"SMTPサーバー「%1」が宛先「unknown@example.com」を受け付けない"_s + toNobody
             + u"（サーバーの応答: 550 No such user Try another address）"_s},
        {"the data command",
         u"taro@example.com"_s,
         u"no-data@example.com"_s,
         {},
         u"SMTPサーバー「%1」がメールを受け付けない"_s + toNobody
             + u"（サーバーの応答: 554 5.5.1 No valid recipients）"_s},
        {"the message, after its end",
         u"taro@example.com"_s,
         u"spam@example.com"_s,
         {},
         u"SMTPサーバー「%1」がメールを受け付けない"_s + toNobody
             + u"（サーバーの応答: 554 5.7.1 Message rejected as spam）"_s},
        {"the mail of a full mailbox",
         u"taro@example.com"_s,
         u"full@example.com"_s,
         {},
         u"SMTPサーバー「%1」がメールを受け付けない"_s + toNobody + u"（サーバーの応答: 552 Mailbox full）"_s},
        {"the session in its greeting",
         u"taro@example.com"_s,
         u"a@example.com"_s,
         {},
         u"SMTPサーバー「%1」が接続を受け付けない"_s + toNobody
             + u"（サーバーの応答: 421 4.3.2 mail.example.com is busy, try again later）"_s,
         MailServer::Greeting::Busy},
        {"the session, at the sender",
         u"closing@example.com"_s,
         u"a@example.com"_s,
         {},
         u"SMTPサーバー「%1」が送信の途中で接続を打ち切った"_s + toNobody
             + u"（サーバーの応答: 421 4.3.2 Service shutting down）"_s},
        {"the login", u"taro@example.com"_s, u"a@example.com"_s, u"wrong"_s,
         u"SMTPサーバー「%1」がログインを受け付けない"_s + toNobody
             + u"。ユーザー名とパスワードを確かめてください（サーバーの応答: 535 5.7.8 Authentication credentials "
               u"invalid）"_s},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.refused);
        MailServer server(MailServer::Security::Trusted, sample.greeting);
        EmailMessage message = messageTo(sample.recipients);
        message.sender = sample.sender;
        // Only the case with a password gets a user name; the others go without a login.
        const SmtpServer at{server.host(), sample.password.isEmpty() ? QString() : u"taro"_s, sample.password};
        EXPECT_EQ(Sending(message, at).outcome(), atServer(sample.reason));
        // This matters most for the three recipients of which one is refused: the other two must
        // not get the mail either.
        EXPECT_THAT(server.mails, IsEmpty());
    }
}

TEST(SmtpClient, EveryOtherFailureIsTold)
{
    MailServer server(MailServer::Security::Trusted);
    EXPECT_EQ(Sending(messageTo(u"hang-up@example.com"_s)).outcome(),
              atServer(u"SMTPサーバー「%1」との接続が切れました"_s));

    EmailMessage withLostFile = messageTo(u"a@example.com"_s);
    // A missing file is not noticed when the attachment is made but reported by the sending, by
    // its name without the folder.
    withLostFile.attachment = EmailAttachment::fromFile(u"/nowhere/lost.png"_s);
    EXPECT_EQ(Sending(withLostFile).outcome(), u"添付ファイル「lost.png」を読み込めません"_s);

    // With the server gone, the connection itself is refused, which has a message of its own.
    server.stop();
    EXPECT_EQ(Sending(messageTo(u"a@example.com"_s)).outcome(),
              atServer(u"SMTPサーバー「%1」に接続できません（接続を拒否されました）"_s));
    EXPECT_THAT(server.mails, IsEmpty());
}

TEST(SmtpClient, AServerThatWantsALoginOrEncryptionIsToldWithWhatWouldLetTheMailGoFromThatProgram)
{
    MailServer server(MailServer::Security::Trusted);
    struct Case {
        QString sender;
        // Tells whether the sending program lets the user enter a login. The advice depends on it:
        // set up a login or use another server, or else only use another server.
        bool loginOffered;
        QString reason;
    };
    const Case cases[] = {
        {u"needs-login@example.com"_s, true,
         u"SMTPサーバー「%1」はログインを求めているため、メールを送れません。Scanmoorでユーザー名とパスワードを設定"
         u"するか、別のSMTPサーバーを使ってください（サーバーの応答: 530 5.7.0 Authentication required）"_s},
        {u"needs-tls@example.com"_s, true,
         u"SMTPサーバー「%1」は暗号化（STARTTLS）を求めているため、メールを送れません。Scanmoorでログインすると暗号化"
         u"して送ります。または別のSMTPサーバーを使ってください（サーバーの応答: 530 5.7.0 Must issue a STARTTLS "
         u"command first）"_s},
        {u"needs-login@example.com"_s, false,
         u"SMTPサーバー「%1」はログインを求めているため、メールを送れません。QRGlyphwellはログインせずに送ります。"
         u"ログインを求めないSMTPサーバーを使ってください（サーバーの応答: 530 5.7.0 Authentication required）"_s},
        {u"needs-tls@example.com"_s, false,
         u"SMTPサーバー「%1」は暗号化（STARTTLS）を求めているため、メールを送れません。QRGlyphwellは暗号化もログインも"
         u"せずに送ります。暗号化もログインも求めないSMTPサーバーを使ってください（サーバーの応答: 530 5.7.0 Must "
         u"issue a STARTTLS command first）"_s},
    };
    for (const Case& sample : cases) {
        EmailMessage message = messageTo(u"a@example.com"_s);
        message.sender = sample.sender;
        // User name and password are empty even where a login is offered, so the server gets to
        // ask for one.
        EXPECT_EQ(Sending(message, {server.host(), {}, {}, sample.loginOffered}).outcome(), atServer(sample.reason));
    }
    EXPECT_THAT(server.mails, IsEmpty());
}

TEST(SmtpClient, GivesUpOnASilentServer)
{
    const MailServer server;
    // Shortens how long the client waits for a silent server, so that each of the two cases ends
    // after about a second.
    platform::smtpOptions().patience = std::chrono::seconds(1);
    // The server falls silent at a different point for each recipient, and the client must give up
    // at both.
    for (const QString& recipient : {u"stall@example.com"_s, u"stall-after-data@example.com"_s})
        EXPECT_EQ(Sending(messageTo(recipient)).outcome(), atServer(u"SMTPサーバー「%1」が応答しません"_s));
}

TEST(SmtpClient, ClosingCutsTheConnectionWhileTheServerIsSilent)
{
    MailServer server;
    int sessions = 0;
    for (const QString& recipient : {u"stall@example.com"_s, u"stall-after-data@example.com"_s}) {
        ++sessions;
        Sending sending(messageTo(recipient));
        // The server's counts run on over both rounds, so they are compared with the number of
        // sessions so far. Closing before the server has stalled would test another moment.
        ASSERT_TRUE(test::waitUntil([&] { return server.stalledSessions == sessions; }));
        sending.client.close();
        ASSERT_TRUE(test::waitUntil([&] { return server.closedSessions == sessions; }));
        // Closing reports neither success nor failure.
        EXPECT_EQ(sending.end, QString());
    }
}

TEST(SmtpClient, LogsInOverStartTls)
{
    MailServer server(MailServer::Security::Trusted);
    // The user name and password contain @, a colon and a character outside ASCII, all of which
    // must arrive unchanged.
    const Sending sending(messageTo(u"a@example.com"_s), {server.host(), u"taro@example.com"_s, u"p@ss:語"_s});
    // The login comes before the mail, so once the mail has been taken the login is there to
    // compare.
    server.takeMail();
    EXPECT_THAT(server.logins, ElementsAre(test::ReceivedLogin{u"taro@example.com"_s, u"p@ss:語"_s, true}));
}

TEST(SmtpClient, KeepsTheLoginBackWhenStartTlsFails)
{
    // In each case the encryption cannot be established: it is not offered, the certificate does
    // not pass, or the start of TLS goes wrong. An untrusted certificate and one for another host
    // give the same reason.
    const std::pair<MailServer::Security, QString> cases[] = {
        {MailServer::Security::None,
         atServer(
             u"SMTPサーバー「%1」は暗号化（STARTTLS）に対応していないため、パスワードを送らずに送信をやめました"_s)},
        {MailServer::Security::Untrusted, atServer(u"SMTPサーバー「%1」の証明書を確認できません"_s)},
        {MailServer::Security::WrongHost, atServer(u"SMTPサーバー「%1」の証明書を確認できません"_s)},
        {MailServer::Security::Refused,
         atServer(u"SMTPサーバー「%1」との通信を暗号化できません（サーバーの応答: 454 TLS is out of order）"_s)},
        {MailServer::Security::Ignored, atServer(u"SMTPサーバー「%1」との通信を暗号化できません"_s)},
        {MailServer::Security::Pipelined, atServer(u"SMTPサーバー「%1」との通信を暗号化できません"_s)},
    };
    for (const auto& [security, reason] : cases) {
        MailServer server(security);
        EXPECT_EQ(Sending(messageTo(u"a@example.com"_s), {server.host(), u"taro"_s, u"secret"_s}).outcome(), reason);
        // The client must stop here and not fall back to an unencrypted connection, neither for
        // the login nor for the mail without one.
        EXPECT_THAT(server.logins, IsEmpty());
        EXPECT_THAT(server.mails, IsEmpty());
    }
}
