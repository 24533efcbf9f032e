#include "platform/SingleInstance.h"

#include "platform/Files.h"
#include "platform/Literals.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

constexpr int kPatienceMilliseconds = 5000;
constexpr int kRetryMilliseconds = 50;

/// In the user's private runtime folder: a socket's path is too short for the settings folder itself.
QString addressOf(const QString& programName)
{
    const QByteArray settings = platform::preferencesFolder().absolutePath().toUtf8();
    const QByteArray digest = QCryptographicHash::hash(settings, QCryptographicHash::Sha256).toHex().left(12);
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    return folder.filePath(programName + u'-' + QString::fromLatin1(digest));
}

} // namespace

SingleInstance::SingleInstance(const QString& programName)
    : m_address(addressOf(programName))
    , m_lock(m_address + u".lock"_s)
{
    m_lock.setStaleLockTime(0);
}

bool SingleInstance::handOver(const QStringList& paths)
{
    // The lock's holder may be just starting and not listen yet, or just ending and not any more.
    const QDeadlineTimer deadline(kPatienceMilliseconds);
    for (int wait = 0; !m_lock.tryLock(wait); wait = kRetryMilliseconds) {
        if (send(paths))
            return true;
        if (m_lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
    }
    listen();
    return false;
}

bool SingleInstance::send(const QStringList& paths) const
{
    QLocalSocket socket;
    socket.connectToServer(m_address);
    if (!socket.waitForConnected(kPatienceMilliseconds))
        return false;
    QDataStream stream(&socket);
    stream << paths;
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(kPatienceMilliseconds))
            return false;
    }
    return true;
}

void SingleInstance::listen()
{
    auto* server = new QLocalServer(this);
    QLocalServer::removeServer(m_address);
    server->listen(m_address);
    connect(server, &QLocalServer::newConnection, this, [this, server] { receive(server); });
}

void SingleInstance::receive(QLocalServer* server)
{
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            QDataStream stream(socket->readAll());
            socket->deleteLater();
            QStringList paths;
            if ((stream >> paths).status() == QDataStream::Ok)
                emit startedAgain(paths);
        });
    }
}
