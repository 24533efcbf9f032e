#include "support/VirtualDesktop.h"

#include "platform/Literals.h"
#include "support/Ui.h"

#include <QDir>
#include <QFile>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>

#include <csignal>

namespace test {
namespace {

/// A program that runs away with memory fails there, rather than take it from everything else on the machine. The
/// address sanitiser reserves more than this at its start, and takes its own care of what is allocated.
void limitMemory()
{
#ifndef __SANITIZE_ADDRESS__
    constexpr rlim_t kLimit = rlim_t{4} << 30;
    const rlimit limit{kLimit, kLimit};
    setrlimit(RLIMIT_AS, &limit);
#endif
}

/// Fluxbox sets the wallpaper of its style with whatever setter the machine has, and where that fails it puts a
/// message window over the desktop. Its overlay in the home folder, which it keeps if it is there, stops the style.
void leaveTheBackgroundToTheServer()
{
    const QString folder = QDir::home().filePath(u".fluxbox"_s);
    QFile overlay(QDir(folder).filePath(u"overlay"_s));
    if (!QDir().mkpath(folder) || !overlay.open(QIODevice::WriteOnly) || overlay.write("background: none\n") < 0)
        throw std::runtime_error("fluxbox's overlay could not be written");
}

} // namespace

VirtualDesktop::VirtualDesktop(const DesktopKind& kind)
{
    const QString screen = u"%1x%2x24"_s.arg(kind.screen.width()).arg(kind.screen.height());
    QProcess& server = startQuietly(u"Xvfb -displayfd 1 -screen 0 %1 -nolisten tcp -noreset"_s.arg(screen));
    m_server = &server;
    setHopelessness([this] { return hopeless(); });
    if (!waitUntil([&] { return server.canReadLine(); }))
        throw std::runtime_error("Xvfb did not start");
    setVariable(u"DISPLAY"_s, u':' + QString::fromLatin1(server.readLine().trimmed()));
    setVariable(u"QT_QPA_PLATFORM"_s, u"xcb"_s);

    // A manager announces itself on the root window once it has taken over the placing of windows. Openbox does so
    // before it gives the focus to new windows, so it is waited for until it runs its start-up command. What it says
    // is kept, so that a failing test can tell whether it started afresh in the meantime.
    const bool openbox = kind.manager == u"openbox";
    if (kind.manager == u"fluxbox")
        leaveTheBackgroundToTheServer();
    m_managerLog = QDir::temp().filePath(u"window-manager.log"_s);
    const QString command = openbox ? u"openbox --debug --sm-disable --startup 'echo ready'"_s : kind.manager;
    QProcess& manager = start(u"sh"_s, {u"-c"_s, u"exec %1 >\"$0\" 2>&1"_s.arg(command), m_managerLog});
    m_manager = &manager;
    const auto ready = [&] { return !openbox || ("\n" + managerSaid()).contains("\nready\n"); };
    const auto announced = [&] {
        return run(u"xprop"_s, {u"-root"_s, u"_NET_SUPPORTING_WM_CHECK"_s}).contains("window id");
    };
    if (!waitUntil(ready) || !waitUntil(announced))
        throw std::runtime_error("the window manager did not start");
    // Its server, its window manager and its programs share the machine with whatever else runs, which on a busy one
    // may hold them up for minutes.
    m_earlierPatience = setPatience(std::chrono::seconds(200));
}

VirtualDesktop::~VirtualDesktop()
{
    setHopelessness({});
    setPatience(m_earlierPatience);
    for (; !m_processes.empty(); m_processes.pop_back()) {
        QProcess& process = *m_processes.back();
        process.terminate();
        // A window manager has nothing to keep, and one of them at times hangs in its handler of the signal.
        constexpr int kManagerMilliseconds = 2000;
        if (&process == m_manager && !process.waitForFinished(kManagerMilliseconds))
            process.kill();
        process.waitForFinished();
    }
}

namespace {

/// How a process that has ended did so.
QString endOf(const QProcess& process)
{
    return u"%1 %2"_s.arg(process.exitStatus() == QProcess::CrashExit ? u"crash"_s : u"exit"_s).arg(process.exitCode());
}

bool hasEnded(const QProcess* process)
{
    return process && process->state() == QProcess::NotRunning;
}

} // namespace

QString VirtualDesktop::hopeless() const
{
    if (hasEnded(m_server))
        return u"the X server has ended (%1)"_s.arg(endOf(*m_server));
    if (hasEnded(m_manager))
        return u"the window manager has ended (%1)"_s.arg(endOf(*m_manager));
    // A program may end on purpose while another is waited for, so only the end of them all is hopeless.
    QStringList ends;
    for (const std::unique_ptr<QProcess>& process : m_processes) {
        if (process.get() == m_server || process.get() == m_manager)
            continue;
        if (!hasEnded(process.get()))
            return {};
        ends << u"%1 (%2)"_s.arg(process->program(), endOf(*process));
    }
    return ends.isEmpty() ? QString() : u"every program on the desktop has ended: "_s + ends.join(u", "_s);
}

QString VirtualDesktop::troubles() const
{
    if (QString reason = hopeless(); !reason.isEmpty())
        return reason;
    // A manager that starts afresh lets go of every window and takes them back, but may leave none with the focus.
    // Openbox does so on a signal or on a message to the root window, and says which.
    const QByteArray said = managerSaid();
    for (const QByteArrayView restart : {QByteArrayView("Restarting."), QByteArrayView("OB_CONTROL: 2")}) {
        if (const qsizetype at = said.indexOf(restart); at >= 0) {
            constexpr qsizetype kBefore = 1500;
            const qsizetype from = std::max<qsizetype>(0, at - kBefore);
            return u"the window manager has started afresh, after it said: "_s
                   + QString::fromUtf8(said.mid(from, at + restart.size() - from)).trimmed();
        }
    }
    return {};
}

QByteArray VirtualDesktop::managerSaid() const
{
    QFile log(m_managerLog);
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

QProcess& VirtualDesktop::start(const QString& program, const QStringList& arguments)
{
    QProcess& process = *m_processes.emplace_back(std::make_unique<QProcess>());
    process.setProcessEnvironment(m_environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setChildProcessModifier([] {
        // Nothing is left behind by a test that crashes or times out, and read-only means read-only for root too.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
        limitMemory();
    });
    process.start(program, arguments);
    if (!process.waitForStarted())
        throw std::runtime_error("cannot start " + program.toStdString());
    return process;
}

QProcess& VirtualDesktop::startQuietly(const QString& command)
{
    return start(u"sh"_s, {u"-c"_s, u"exec %1 2>/dev/null"_s.arg(command)});
}

QByteArray VirtualDesktop::run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.start(tool, arguments);
    process.waitForFinished();
    return process.readAll();
}

QString builtProgram(const QString& name)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u"/../bin/"_s + name);
}

} // namespace test
