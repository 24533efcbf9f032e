#pragma once

#include "support/SessionBus.h"

namespace test {

/// An empty, unlocked gnome-keyring on a session bus of its own, for this process and those it starts. Make it before
/// anything has looked for the bus.
class Keyring {
public:
    Keyring();
    ~Keyring();
    Q_DISABLE_COPY_MOVE(Keyring)

    /// The mail passwords in the keyring, in order, as secret-tool finds them.
    QStringList passwords() const;

private:
    QTemporaryDir m_folder;
    SessionBus m_bus;
    QProcess m_daemon;
};

} // namespace test
