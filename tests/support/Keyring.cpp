/*
 * Starts a gnome-keyring-daemon on a throw-away folder and reads back what has been stored in it.
 * The constructor returns only once the default collection reports itself unlocked, which
 * dbus-send is asked to find out, so that a test can store secrets at once. Passwords are read
 * through the secret-tool program, from the lines of its output that carry a secret.
 */
#include "support/Keyring.h"

#include "platform/Literals.h"
#include "support/Ui.h"

namespace test {
namespace {

QString outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool isUnlocked()
{
    return outputOf(u"dbus-send"_s,
                    {u"--print-reply"_s, u"--dest=org.freedesktop.secrets"_s,
                     u"/org/freedesktop/secrets/aliases/default"_s, u"org.freedesktop.DBus.Properties.Get"_s,
                     u"string:org.freedesktop.Secret.Collection"_s, u"string:Locked"_s})
        .contains(u"boolean false"_s);
}

} // namespace

Keyring::Keyring()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A control path inherited from the user's session would refer to that session's daemon, not
    // to this one.
    environment.remove(u"GNOME_KEYRING_CONTROL"_s);
    for (const QString& variable : {u"XDG_DATA_HOME"_s, u"XDG_RUNTIME_DIR"_s})
        environment.insert(variable, m_folder.path());
    m_daemon.setProcessEnvironment(environment);
    m_daemon.start(u"gnome-keyring-daemon"_s, {u"--foreground"_s, u"--unlock"_s, u"--components=secrets"_s});
    // With --unlock the daemon takes the password from its standard input, up to the end, so the
    // channel must be closed for it to go on.
    m_daemon.write("throw-away");
    m_daemon.closeWriteChannel();
    if (!waitUntil(isUnlocked))
        throw std::runtime_error("the keyring does not start: " + m_daemon.readAllStandardError().toStdString());
}

Keyring::~Keyring()
{
    m_daemon.terminate();
    m_daemon.waitForFinished();
}

QStringList Keyring::passwords() const
{
    const QString prefix = u"secret = "_s;
    QStringList found;
    for (const QString& line :
         outputOf(u"secret-tool"_s, {u"search"_s, u"--all"_s, u"server"_s, u"Nivaro Utilities"_s}).split(u'\n')) {
        if (line.startsWith(prefix))
            found << line.mid(prefix.size());
    }
    found.sort();
    return found;
}

} // namespace test
