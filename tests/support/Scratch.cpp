/*
 * Writes, reads and lists files for tests, and makes writing fail on demand. FullDisk imitates a
 * disk without room by lowering the process's file size limit while it lives. Files that cannot be
 * opened or written are reported as failed expectations, after which the caller goes on.
 */
#include "support/Scratch.h"

#include "platform/Files.h"

#include <QFile>

#include <fcntl.h>
#include <ftw.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

namespace test {

QString ScratchFolder::write(const QString& name, const QByteArray& bytes) const
{
    putFile(path(name), bytes);
    return path(name);
}

ScratchFolder::~ScratchFolder()
{
    // Contents come before their folder, as only an empty folder can be removed; links are
    // removed, not followed.
    const auto remove = [](const char* path, const struct stat*, int, FTW*) { return ::remove(path); };
    ::nftw(QFile::encodeName(path()).constData(), remove, 16, FTW_DEPTH | FTW_PHYS | FTW_MOUNT);
}

QString ScratchFolder::writeNamed(const QByteArray& name, const QByteArray& bytes) const
{
    const QByteArray file = QFile::encodeName(path()) + '/' + name;
    // Makes each parent in turn: for /t/a/b it tries /t, then /t/a. Those that exist already stay
    // as they are.
    for (qsizetype slash = file.indexOf('/', 1); slash > 0; slash = file.indexOf('/', slash + 1))
        ::mkdir(file.left(slash).constData(), 0700);
    const int descriptor = ::open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    EXPECT_GE(descriptor, 0) << name.toHex().toStdString();
    EXPECT_EQ(::write(descriptor, bytes.constData(), size_t(bytes.size())), bytes.size());
    ::close(descriptor);
    return platform::pathFromBytes(file);
}

QByteArray ScratchFolder::read(const QString& name) const
{
    return contentOf(path(name));
}

QStringList ScratchFolder::names() const
{
    return QDir(path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

FullDisk::FullDisk(int room)
{
    // By default the signal would end the process; ignored, it lets the write fail with EFBIG
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_before);
    // Only the soft limit changes, so that the process can raise it again without privileges.
    const rlimit limit{static_cast<rlim_t>(room), m_before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk()
{
    setrlimit(RLIMIT_FSIZE, &m_before);
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "cannot read " << path.toStdString();
    return file.readAll();
}

void putFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        << "cannot write " << path.toStdString();
}

} // namespace test
