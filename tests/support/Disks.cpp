#include "support/Disks.h"

#include "platform/Literals.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace test {
namespace {

/// Mounts made after this are seen by this process and its children alone.
bool ownMounts()
{
    static const bool own =
        geteuid() == 0 && unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return own;
}

void copyInto(const QString& from, const QString& to)
{
    for (QDirIterator entry(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         entry.hasNext();) {
        const QString path = entry.next();
        const QString target = to + path.sliced(from.size());
        if (entry.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(path, target);
    }
}

/// Writes until the disk says that it has no room left.
void fill(const QString& folder)
{
    QFile filler(QDir(folder).filePath(u".filler"_s));
    if (!filler.open(QIODevice::WriteOnly))
        return;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
}

} // namespace

OwnDisk::OwnDisk(const QString& folder, State state)
    : m_folder(folder)
{
    QDir().mkpath(folder);
    if (!ownMounts())
        return;
    // What the folder holds goes onto the disk, as if it had been there all along.
    QTemporaryDir before;
    copyInto(folder, before.path());
    const QByteArray target = QFile::encodeName(folder);
    m_mounted = mount("tmpfs", target.constData(), "tmpfs", 0, "size=256k,mode=0755") == 0;
    if (!m_mounted)
        return;
    copyInto(before.path(), folder);
    if (state == State::Full)
        fill(folder);
    else
        mount(nullptr, target.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
}

OwnDisk::~OwnDisk()
{
    if (m_mounted)
        umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

} // namespace test
