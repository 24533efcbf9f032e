#include "platform/SmtpTransfer.h"

#include "platform/CurlLibrary.h"
#include "platform/Literals.h"

#include <QCoreApplication>
#include <QFile>
#include <QUrl>

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr qsizetype kCodeSize = 3;
constexpr int kReadyCode = 220;
constexpr int kClosingCode = 221; // The reply to QUIT, which also follows an error.
constexpr int kOkCode = 250;
constexpr int kFirstErrorCode = 400;
constexpr int kChallengeCode = 334;  // Of a login, whose answer is no command.
constexpr int kGoAheadCode = 354;    // To DATA: the message follows, and the next reply is to its end.
constexpr int kEndingCode = 421;     // The server ends the session, whatever the command.
constexpr int kNeedsLoginCode = 530; // Also the reply of a server that wants STARTTLS first (RFC 3207, 4).
constexpr int kBadLoginCode = 535;
/// What `noteCommand` calls the end of the message, which is sent as data.
constexpr QByteArrayView kEndOfData = ".";
constexpr qsizetype kMostReplyLines = 20;

/// `server` is the host's name as the user gave it.
QString cannotEncrypt(const QString& server)
{
    return u"SMTPサーバー「%1」との通信を暗号化できません"_s.arg(server);
}

/// The server's reply as it gave it, after our words.
QString serverSaid(int code, const QString& reply)
{
    return u"（サーバーの応答: %1 %2）"_s.arg(code).arg(reply);
}

/// A refused recipient ends the session before the data, since libcurl lets no recipient fail, and the reply to the end
/// of the data is one for all recipients: so a refusal leaves the mail with nobody.
QString toNoOne(const QString& refusal)
{
    return refusal + u"ため、メールはどの宛先にも送っていません"_s;
}

/// Why the connection could not be made, from the system's error; empty where its words would say nothing more.
QString connectionCause(long error)
{
    switch (error) {
    case ECONNREFUSED:
        return u"（接続を拒否されました）"_s;
    case ETIMEDOUT:
        return u"（応答がありません）"_s;
    case EHOSTUNREACH:
    case ENETUNREACH:
        return u"（ネットワーク上に経路がありません）"_s;
    default:
        return {};
    }
}

struct Failed {
    CURLcode code;
    long systemError;     ///< errno of the last socket call, or 0.
    bool upgrading;       ///< The session has asked for STARTTLS and is not known to be encrypted yet.
    bool startTlsOffered; ///< The server has offered STARTTLS, as far as a login made us look.
};

QString reasonFor(const Failed& failed, const CurlLibrary& curl, const QString& server)
{
    switch (failed.code) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return u"SMTPサーバー「%1」が見つかりません"_s.arg(server);
    case CURLE_URL_MALFORMAT:
        return u"SMTPサーバーの名前が正しくありません"_s;
    case CURLE_COULDNT_CONNECT:
        return u"SMTPサーバー「%1」に接続できません"_s.arg(server) + connectionCause(failed.systemError);
    case CURLE_OPERATION_TIMEDOUT:
        return u"SMTPサーバー「%1」が応答しません"_s.arg(server);
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        return u"SMTPサーバー「%1」との接続が切れました"_s.arg(server);
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return u"SMTPサーバー「%1」の証明書を確認できません"_s.arg(server);
    case CURLE_USE_SSL_FAILED:
        if (!failed.startTlsOffered)
            return u"SMTPサーバー「%1」は暗号化（STARTTLS）に対応していないため、パスワードを送らずに送信をやめました"_s
                .arg(server);
        return cannotEncrypt(server);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CERTPROBLEM:
        return cannotEncrypt(server);
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
        return u"SMTPサーバー「%1」にログインできません"_s.arg(server);
    case CURLE_OUT_OF_MEMORY:
        return u"メモリが足りません"_s;
    case CURLE_WEIRD_SERVER_REPLY:
        // Also what libcurl says of plain text slipped in behind the go-ahead for STARTTLS.
        return failed.upgrading ? cannotEncrypt(server) : u"SMTPサーバー「%1」の応答が正しくありません"_s.arg(server);
    default:
        return QString::fromUtf8(curl.easyErrorText(failed.code));
    }
}

SmtpTransfer* transferOf(void* userData)
{
    return static_cast<SmtpTransfer*>(userData);
}

} // namespace

SmtpTransfer::SmtpTransfer(Request request)
    : QThread(QCoreApplication::instance())
    , m_request(std::move(request))
{
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

SmtpTransfer::~SmtpTransfer()
{
    abort();
    wait();
}

void SmtpTransfer::abort()
{
    const QMutexLocker lock(&m_socketsMutex);
    m_aborted = true;
    for (const int socket : std::as_const(m_sockets))
        shutdown(socket, SHUT_RDWR);
}

/// A signal queued to its receiver would still arrive after that has disconnected; one emitted over there does not.
template <typename... Parameters, typename... Arguments>
void SmtpTransfer::post(void (SmtpTransfer::*signal)(Parameters...), Arguments... arguments)
{
    QMetaObject::invokeMethod(
        this, [this, signal, arguments...] { emit(this->*signal)(arguments...); }, Qt::QueuedConnection);
}

void SmtpTransfer::run()
{
    const Result<CurlLibrary>& curl = CurlLibrary::load();
    if (!curl) {
        post(&SmtpTransfer::failed, curl.reason());
        return;
    }

    // libcurl wants the addresses mutable, and answers every call on a null handle with an error.
    QByteArrayList addresses = m_request.envelope.recipients;
    std::vector<curl_slist> recipients(addresses.size());
    for (qsizetype i = 0; i < addresses.size(); ++i)
        recipients[i] = {addresses[i].data(), i + 1 < addresses.size() ? &recipients[i + 1] : nullptr};
    const std::unique_ptr<CURL, decltype(curl->easyCleanup)> handle(curl->easyInit(), curl->easyCleanup);
    curl->easySetOption(handle.get(), CURLOPT_MAIL_RCPT, recipients.data());
    describeSession(*curl, handle.get());
    installCallbacks(*curl, handle.get());

    const CURLcode code = curl->easyPerform(handle.get());
    long systemError = 0;
    curl->easyGetInfo(handle.get(), CURLINFO_OS_ERRNO, &systemError);
    if (code == CURLE_OK)
        post(&SmtpTransfer::accepted);
    else
        post(&SmtpTransfer::failed,
             m_refusal.isEmpty()
                 ? reasonFor({code, systemError, upgrading(), m_startTls != StartTls::NotOffered}, *curl, server())
                 : m_refusal);
}

QString SmtpTransfer::server() const
{
    return QUrl::fromEncoded(m_request.url).host();
}

void SmtpTransfer::describeSession(const CurlLibrary& curl, void* handle) const
{
    const auto set = [&](CURLoption option, auto value) { curl.easySetOption(handle, option, value); };
    set(CURLOPT_URL, m_request.url.constData());
    set(CURLOPT_PROXY, "");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L); // An aborted session does not wait for the name server.
    set(CURLOPT_MAIL_FROM, m_request.envelope.sender.constData());
    set(CURLOPT_UPLOAD, 1L);

    const long patience = m_request.options.patience.count();
    set(CURLOPT_CONNECTTIMEOUT, patience);
    set(CURLOPT_SERVER_RESPONSE_TIMEOUT, patience);
    set(CURLOPT_LOW_SPEED_TIME, patience);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);

    if (!logsIn())
        return;
    set(CURLOPT_USERNAME, m_request.userName.constData());
    set(CURLOPT_PASSWORD, m_request.password.constData());
    // Without STARTTLS nothing of the login leaves, and neither does the mail.
    set(CURLOPT_USE_SSL, long{CURLUSESSL_ALL});
    if (!m_request.options.authorityFile.isEmpty())
        set(CURLOPT_CAINFO, QFile::encodeName(m_request.options.authorityFile).constData());
}

void SmtpTransfer::installCallbacks(const CurlLibrary& curl, void* handle)
{
    const auto install = [&](CURLoption function, CURLoption data, auto callback) {
        curl.easySetOption(handle, function, +callback);
        curl.easySetOption(handle, data, this);
    };
    install(CURLOPT_HEADERFUNCTION, CURLOPT_HEADERDATA, [](char* line, size_t, size_t size, void* self) -> size_t {
        return transferOf(self)->takeReplyLine({line, qsizetype(size)}) ? size : 0;
    });
    install(CURLOPT_READFUNCTION, CURLOPT_READDATA, [](char* buffer, size_t, size_t room, void* self) -> size_t {
        return transferOf(self)->giveData(buffer, qsizetype(room));
    });
    install(CURLOPT_SOCKOPTFUNCTION, CURLOPT_SOCKOPTDATA, [](void* self, curl_socket_t socket, curlsocktype) {
        return transferOf(self)->adoptSocket(socket) ? CURL_SOCKOPT_OK : CURL_SOCKOPT_ERROR;
    });
    install(CURLOPT_CLOSESOCKETFUNCTION, CURLOPT_CLOSESOCKETDATA,
            [](void* self, curl_socket_t socket) { return transferOf(self)->closeSocket(socket); });
    install(
        CURLOPT_XFERINFOFUNCTION, CURLOPT_XFERINFODATA,
        [](void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) { return transferOf(self)->m_aborted ? 1 : 0; });
    curl.easySetOption(handle, CURLOPT_NOPROGRESS, 0L);
    install(CURLOPT_DEBUGFUNCTION, CURLOPT_DEBUGDATA,
            [](CURL*, curl_infotype type, char* data, size_t size, void* self) {
                if (type == CURLINFO_HEADER_OUT)
                    transferOf(self)->noteCommand({data, qsizetype(size)});
                return 0;
            });
    // The commands reach the function above, and nothing reaches the standard error.
    curl.easySetOption(handle, CURLOPT_VERBOSE, 1L);
}

/// Keeps only the command's name, and the address of a recipient: the rest of a line may hold the password. The
/// answer to a challenge of the login is no command of its own.
void SmtpTransfer::noteCommand(QByteArrayView line)
{
    if (m_challenged)
        return;
    const QByteArray command = line.first(std::min<qsizetype>(line.size(), 4)).toByteArray().toUpper();
    m_lastCommand = command;
    m_lastRecipient.clear();
    if (command == "RCPT") {
        const qsizetype start = line.indexOf('<');
        const qsizetype end = line.lastIndexOf('>');
        if (start >= 0 && end > start)
            m_lastRecipient = QString::fromUtf8(line.sliced(start + 1, end - start - 1));
    }
}

/// Which server refused what, whether anyone has the mail, and what would let it go; the server's words follow.
QString SmtpTransfer::refusalOf(int code, const QString& reply) const
{
    const QString said = serverSaid(code, reply);
    if (m_startTls == StartTls::Requested)
        return cannotEncrypt(server()) + said;
    if (code == kNeedsLoginCode)
        return needsLogin(reply.contains(u"STARTTLS"_s, Qt::CaseInsensitive)) + said;
    const QString refuser = u"SMTPサーバー「%1」が"_s.arg(server());
    if (!m_greeted)
        return toNoOne(refuser + u"接続を受け付けない"_s) + said;
    if (code == kEndingCode)
        return toNoOne(refuser + u"送信の途中で接続を打ち切った"_s) + said;
    if (m_lastCommand == "AUTH") {
        const QString check = code == kBadLoginCode ? u"。ユーザー名とパスワードを確かめてください"_s : QString();
        return toNoOne(refuser + u"ログインを受け付けない"_s) + check + said;
    }
    if (m_lastCommand == "MAIL")
        return toNoOne(refuser + u"送信者「%1」を受け付けない"_s.arg(QString::fromUtf8(m_request.envelope.sender)))
               + said;
    if (m_lastCommand == "RCPT")
        return toNoOne(refuser + u"宛先「%1」を受け付けない"_s.arg(m_lastRecipient)) + said;
    if (m_lastCommand == "DATA" || m_lastCommand == kEndOfData)
        return toNoOne(refuser + u"メールを受け付けない"_s) + said;
    return toNoOne(refuser + u"送信を受け付けない"_s) + said;
}

/// A server that sends nothing without a login or without STARTTLS; what the program can do about it.
QString SmtpTransfer::needsLogin(bool encryption) const
{
    const QString wants = encryption ? u"暗号化（STARTTLS）"_s : u"ログイン"_s;
    const QString cause = u"SMTPサーバー「%1」は%2を求めているため、メールを送れません。"_s.arg(server(), wants);
    if (!m_request.loginOffered)
        return cause
               + (encryption
                      ? u"QRGlyphwellは暗号化もログインもせずに送ります。暗号化もログインも求めないSMTPサーバーを"
                        u"使ってください"_s
                      : u"QRGlyphwellはログインせずに送ります。ログインを求めないSMTPサーバーを使ってください"_s);
    return cause
           + (encryption ? u"Scanmoorでログインすると暗号化して送ります。または別のSMTPサーバーを使ってください"_s
                         : u"Scanmoorでユーザー名とパスワードを設定するか、別のSMTPサーバーを使ってください"_s);
}

/// Whether the session may go on.
bool SmtpTransfer::takeReplyLine(QByteArrayView line)
{
    const QString text = QString::fromUtf8(line);
    const int code = text.left(kCodeSize).toInt();
    const QString words = text.mid(kCodeSize + 1).trimmed();
    if (m_replyLines.size() < kMostReplyLines)
        m_replyLines << words;
    const bool offersTls = code == kOkCode && words.compare(u"STARTTLS", Qt::CaseInsensitive) == 0;
    if (offersTls && logsIn() && m_startTls == StartTls::NotOffered)
        m_startTls = StartTls::Offered;
    if (text.mid(kCodeSize, 1) == u'-')
        return true;

    const QString reply = std::exchange(m_replyLines, {}).join(u' ');
    m_challenged = code == kChallengeCode;
    if (code == kGoAheadCode)
        m_lastCommand = kEndOfData.toByteArray();
    if (code >= kFirstErrorCode) {
        m_refusal = refusalOf(code, reply);
        // libcurl would look for another way to log in, be it in the clear.
        return !logsIn();
    }
    if (!followStartTls(code)) {
        m_refusal = cannotEncrypt(server());
        return false;
    }
    if (code != kClosingCode)
        m_refusal.clear();
    if (!std::exchange(m_greeted, true))
        post(&SmtpTransfer::greeted, reply);
    return true;
}

/// Takes the code of a whole reply. False if STARTTLS was on offer and the server does not then agree to it, after
/// which libcurl would send the login in the clear.
bool SmtpTransfer::followStartTls(int code)
{
    if (m_startTls == StartTls::Offered)
        m_startTls = StartTls::Requested;
    else if (m_startTls == StartTls::Requested && code == kReadyCode)
        m_startTls = StartTls::Agreed;
    else if (m_startTls == StartTls::Requested)
        return false;
    else if (m_startTls == StartTls::Agreed)
        m_startTls = StartTls::Encrypted;
    return true;
}

bool SmtpTransfer::upgrading() const
{
    return m_startTls == StartTls::Requested || m_startTls == StartTls::Agreed;
}

qsizetype SmtpTransfer::giveData(char* buffer, qsizetype room)
{
    const QByteArrayView rest = QByteArrayView(m_request.envelope.data).sliced(m_bytesSent);
    // libcurl asks for more when it has sent all that it was given.
    post(&SmtpTransfer::progressed, m_bytesSent, rest.size());
    const qsizetype count = std::min(room, rest.size());
    std::copy_n(rest.data(), count, buffer);
    m_bytesSent += count;
    return count;
}

bool SmtpTransfer::adoptSocket(int socket)
{
    const QMutexLocker lock(&m_socketsMutex);
    m_sockets << socket;
    return !m_aborted;
}

int SmtpTransfer::closeSocket(int socket)
{
    const QMutexLocker lock(&m_socketsMutex);
    m_sockets.removeOne(socket);
    return close(socket);
}
