#pragma once

#include <QString>

namespace test {

/// A small file system of its own, mounted over a folder for this process and the programs that it starts, and gone
/// with them. Root mounts it in a mount namespace of the process's own, also in a root that chroot chose; a user in
/// a user namespace of its own, where the system allows one and the process is not in such a root. Where neither
/// can be, `mounted()` is false, and a test should skip what needs it.
class OwnDisk {
public:
    enum class State { ReadOnly, Full };

    /// Mounts over `folder`, which it makes if needed, keeping what the folder held; then makes the disk `state`.
    OwnDisk(const QString& folder, State state);
    ~OwnDisk();
    Q_DISABLE_COPY_MOVE(OwnDisk)

    bool mounted() const { return m_mounted; }

private:
    QString m_folder;
    bool m_mounted = false;
};

} // namespace test
