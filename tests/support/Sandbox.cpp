/*
 * Gives the process fresh folders in place of the user's, and clears or fixes the variables
 * through which Qt and other libraries would find a display, a desktop theme, a language or a
 * session bus.
 */
#include "support/Sandbox.h"

namespace test {

Sandbox::Sandbox()
{
    for (const char* variable :
         {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
        const QString folder = m_home.filePath(QString::fromLatin1(variable));
        // Only the owner may enter, as the runtime folder requires.
        if (!QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            qFatal("cannot create %s", qPrintable(folder));
        qputenv(variable, QFile::encodeName(folder));
    }
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE", "LANGUAGE",
                                 "QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR", "QT_STYLE_OVERRIDE"})
        qunsetenv(variable);
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
}

} // namespace test
