#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace test {

/// A session bus of its own, without any service, for this process and those it starts.
class SessionBus {
public:
    SessionBus();
    ~SessionBus();
    Q_DISABLE_COPY_MOVE(SessionBus)

private:
    QTemporaryDir m_folder;
    QProcess m_bus;
};

} // namespace test
