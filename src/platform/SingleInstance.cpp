#include "platform/SingleInstance.h"

#include "platform/Files.h"
#include "platform/Literals.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>

// Plain sockets: for QLocalSocket alone, every start would load Qt Network and the nine libraries behind it.

namespace {

constexpr int kPatienceMilliseconds = 5000;
constexpr int kRetryMilliseconds = 50;

/// A message holds a few paths; a later start sends it at once and hangs up. A caller that sends more, or takes
/// longer, is dropped, so that it cannot hold up the program.
constexpr qsizetype kLargestMessage = qsizetype{1} << 20;
constexpr std::chrono::milliseconds kLongestMessageWait{2000};

/// In the user's private runtime folder: a socket's path is too short for the settings folder itself.
QString addressOf(const QString& programName)
{
    const QByteArray settings = platform::preferencesFolder().absolutePath().toUtf8();
    const QByteArray digest = QCryptographicHash::hash(settings, QCryptographicHash::Sha256).toHex().left(12);
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    return folder.filePath(programName + u'-' + QString::fromLatin1(digest));
}

class SocketAddress {
public:
    explicit SocketAddress(const QString& path)
    {
        qstrncpy(m_address.sun_path, QFile::encodeName(path).constData(), sizeof m_address.sun_path);
    }

    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&m_address); }

private:
    sockaddr_un m_address{.sun_family = AF_UNIX};
};

int newSocket()
{
    return socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

/// Has `owner` close the descriptor in the end.
bool adopt(QFile& owner, int descriptor)
{
    return descriptor >= 0 && owner.open(descriptor, QIODevice::ReadOnly, QFile::AutoCloseHandle);
}

/// One caller's message, read as far as the socket holds it whenever more has come.
class Caller : public QObject {
public:
    Caller(int descriptor, QObject* parent, std::function<void(const QByteArray&)> received)
        : QObject(parent)
        , m_received(std::move(received))
    {
        adopt(m_socket, descriptor);
        m_ready.setSocket(descriptor);
        m_ready.setEnabled(true);
        connect(&m_ready, &QSocketNotifier::activated, this, &Caller::read);
        QTimer::singleShot(kLongestMessageWait, this, &QObject::deleteLater);
    }

private:
    void read()
    {
        char chunk[4096];
        for (;;) {
            const ssize_t count = ::read(m_socket.handle(), chunk, sizeof chunk);
            if (count > 0 && m_message.size() + count <= kLargestMessage) {
                m_message.append(chunk, count);
                continue;
            }
            if (count < 0 && (errno == EAGAIN || errno == EINTR))
                return;
            if (count == 0)
                m_received(m_message);
            m_ready.setEnabled(false);
            deleteLater();
            return;
        }
    }

    QFile m_socket;
    QSocketNotifier m_ready{QSocketNotifier::Read};
    QByteArray m_message;
    std::function<void(const QByteArray&)> m_received;
};

} // namespace

std::optional<QStringList> handOverPaths(const QByteArray& message)
{
    QDataStream stream(message);
    quint32 count = 0;
    stream >> count;
    // Every path takes at least its length; a count beyond that would only reserve memory for nothing.
    if (count > quint32(message.size() / int(sizeof count)))
        return std::nullopt;
    QStringList paths;
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i)
        stream >> paths.emplace_back();
    if (stream.status() != QDataStream::Ok)
        return std::nullopt;
    return paths;
}

platform::Launch handOverLaunch(const QByteArray& message)
{
    QDataStream stream(message);
    QStringList paths;
    platform::Launch launch;
    // The launch follows the paths, where a program that knows nothing of it reads no further.
    stream >> paths >> launch.startupId >> launch.time;
    return stream.status() == QDataStream::Ok ? launch : platform::Launch();
}

SingleInstance::SingleInstance(const QString& programName)
    : m_address(addressOf(programName))
    , m_lock(m_address + u".lock"_s)
{}

SingleInstance::~SingleInstance()
{
    if (m_listener.isOpen())
        QFile::remove(m_address);
}

bool SingleInstance::handOver(const QStringList& paths, platform::Launch launch)
{
    if (!m_lock.open(QIODevice::Append))
        return false;
    // The lock ends with its holder, who may be just starting and not listen yet, or just ending and not any more.
    const QDeadlineTimer deadline(kPatienceMilliseconds);
    QByteArray message;
    while (flock(m_lock.handle(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK || deadline.hasExpired())
            return false;
        if (message.isEmpty()) {
            if (!launch.time)
                launch.time = platform::displayTime();
            QDataStream stream(&message, QIODevice::WriteOnly);
            stream << paths << launch.startupId << launch.time;
        }
        if (send(message))
            return true;
        QThread::msleep(kRetryMilliseconds);
    }
    listen();
    return false;
}

bool SingleInstance::send(const QByteArray& message) const
{
    const SocketAddress address(m_address);
    QFile socket;
    if (!adopt(socket, newSocket()) || ::connect(socket.handle(), address.get(), sizeof address) != 0)
        return false;
    return ::send(socket.handle(), message.constData(), message.size(), MSG_NOSIGNAL) == message.size();
}

void SingleInstance::listen()
{
    const SocketAddress address(m_address);
    QFile::remove(m_address);
    if (!adopt(m_listener, newSocket()) || bind(m_listener.handle(), address.get(), sizeof address) != 0
        || ::listen(m_listener.handle(), SOMAXCONN) != 0)
        return;
    m_knock.setSocket(m_listener.handle());
    m_knock.setEnabled(true);
    connect(&m_knock, &QSocketNotifier::activated, this, &SingleInstance::receive);
}

void SingleInstance::receive()
{
    const int descriptor = accept4(m_listener.handle(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (descriptor >= 0)
        new Caller(descriptor, this, [this](const QByteArray& message) {
            if (const std::optional<QStringList> paths = handOverPaths(message))
                emit startedAgain(*paths, handOverLaunch(message));
        });
}
