#pragma once

#include <QTemporaryDir>

#include <sys/resource.h>

namespace test {

/// A folder that is empty at first and gone afterwards.
class ScratchFolder {
public:
    QString path() const { return m_folder.path(); }
    QString path(const QString& name) const { return m_folder.filePath(name); }

    ScratchFolder() = default;
    /// Also reaches names that are not UTF-8, which Qt's removal leaves behind.
    ~ScratchFolder();
    Q_DISABLE_COPY_MOVE(ScratchFolder)

    /// Puts a file into the folder and gives its path.
    QString write(const QString& name, const QByteArray& bytes) const;
    /// The same for a name in the system's bytes, in folders that are made with such names if they are missing.
    QString writeNamed(const QByteArray& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;

    /// The names of all entries, hidden ones too, in order.
    QStringList names() const;

private:
    QTemporaryDir m_folder;
};

/// While it lives no file can grow beyond `room` bytes, so writes fail half-way, also for root.
class FullDisk {
public:
    explicit FullDisk(int room = 0);
    ~FullDisk();
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit m_before{};
};

/// A file's bytes; the test fails if it cannot be read.
QByteArray contentOf(const QString& path);

/// Writes a file, and the folders above it; the test fails if it cannot.
void putFile(const QString& path, const QByteArray& bytes);

} // namespace test
