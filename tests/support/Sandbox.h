#pragma once

#include <QTemporaryDir>

namespace test {

/// Cuts the process off from the user's display, settings, caches and keyring. Make it before the application.
class Sandbox {
public:
    Sandbox();

private:
    QTemporaryDir m_home;
};

} // namespace test
