#include "support/Disks.h"

#include "platform/Literals.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>

namespace test {
namespace {

/// Sets the capabilities that take effect: all that the process holds, or none. Outside root they come with a user
/// namespace of its own, and are wanted only for mounting: with them the process would pass over permissions.
void raiseCapabilities(bool raised)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> data{};
    if (syscall(SYS_capget, &header, data.data()) != 0)
        return;
    for (__user_cap_data_struct& word : data)
        word.effective = raised ? word.permitted : 0;
    syscall(SYS_capset, &header, data.data());
}

bool writeTo(const char* path, const QByteArray& text)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush();
}

/// Makes every mount of the namespace private, where "/" is not one: the process's root is a folder that chroot
/// chose. The namespace's root is reached from a folder left outside a root further in, made private, and left again.
bool makePrivateBeyondChroot()
{
    const int chosenRoot = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    const QTemporaryDir inner;
    bool made = chosenRoot >= 0 && inner.isValid() && chdir("/") == 0
                && chroot(QFile::encodeName(inner.path()).constData()) == 0;
    if (made) {
        for (int step = 0; step < 256; ++step)
            made = made && chdir("..") == 0;
        made = made && chroot(".") == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }
    // Back into the root that chroot chose, whatever happened.
    const bool back = chosenRoot >= 0 && fchdir(chosenRoot) == 0 && chroot(".") == 0 && chdir("/") == 0;
    if (chosenRoot >= 0)
        ::close(chosenRoot);
    if (!back)
        std::abort();
    return made;
}

/// Mounts made after this are seen by this process and its children alone.
bool ownMounts()
{
    static const bool own = [] {
        if (geteuid() == 0) {
            return unshare(CLONE_NEWNS) == 0
                   && (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
                       || (errno == EINVAL && makePrivateBeyondChroot()));
        }
        // A user may mount in a namespace of its own, whose mounts never reach the one that it came from. It keeps
        // its identity there, so that it owns its files and nothing else.
        const QByteArray user = QByteArray::number(geteuid());
        const QByteArray group = QByteArray::number(getegid());
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !writeTo("/proc/self/setgroups", "deny")
            || !writeTo("/proc/self/uid_map", user + ' ' + user + " 1")
            || !writeTo("/proc/self/gid_map", group + ' ' + group + " 1"))
            return false;
        raiseCapabilities(false);
        return true;
    }();
    return own;
}

/// Runs a change of mounts with the capabilities that it needs, and gives them up again where they are the user's own.
template <typename Change>
bool withCapabilities(Change change)
{
    const bool user = geteuid() != 0;
    if (user)
        raiseCapabilities(true);
    const bool done = change();
    if (user)
        raiseCapabilities(false);
    return done;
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
    m_mounted =
        withCapabilities([&] { return mount("tmpfs", target.constData(), "tmpfs", 0, "size=256k,mode=0755") == 0; });
    if (!m_mounted)
        return;
    copyInto(before.path(), folder);
    if (state == State::Full)
        fill(folder);
    else
        withCapabilities(
            [&] { return mount(nullptr, target.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0; });
}

OwnDisk::~OwnDisk()
{
    if (m_mounted)
        withCapabilities([this] { return umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH) == 0; });
}

} // namespace test
