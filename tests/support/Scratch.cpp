#include "support/Scratch.h"

#include <gtest/gtest.h>

#include <csignal>

namespace test {

QString ScratchFolder::write(const QString& name, const QByteArray& bytes) const
{
    putFile(path(name), bytes);
    return path(name);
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
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_before);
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
