#include "support/VirtualDesktop.h"

#include "platform/Literals.h"
#include "support/Ui.h"

#include <QDir>
#include <QFile>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

namespace test {

VirtualDesktop::VirtualDesktop(const DesktopKind& kind)
{
    const QString screen = u"%1x%2x24"_s.arg(kind.screen.width()).arg(kind.screen.height());
    QProcess& server = startQuietly(u"Xvfb -displayfd 1 -screen 0 %1 -nolisten tcp -noreset"_s.arg(screen));
    if (!waitUntil([&] { return server.canReadLine(); }))
        throw std::runtime_error("Xvfb did not start");
    setVariable(u"DISPLAY"_s, u':' + QString::fromLatin1(server.readLine().trimmed()));
    setVariable(u"QT_QPA_PLATFORM"_s, u"xcb"_s);

    // A manager announces itself on the root window once it has taken over the placing of windows. Openbox does so
    // before it gives the focus to new windows, so it is waited for until it runs its start-up command.
    const bool openbox = kind.manager == u"openbox";
    QProcess& manager = startQuietly(openbox ? u"openbox --sm-disable --startup 'echo ready'"_s : kind.manager);
    m_manager = &manager;
    const auto announced = [&] {
        return run(u"xprop"_s, {u"-root"_s, u"_NET_SUPPORTING_WM_CHECK"_s}).contains("window id");
    };
    if (!waitUntil([&] { return !openbox || manager.readAll().contains("ready"); }) || !waitUntil(announced))
        throw std::runtime_error("the window manager did not start");
    m_ownProcesses = m_processes.size();
    setWorkMeter([this] { return programsWork(); });
}

VirtualDesktop::~VirtualDesktop()
{
    setWorkMeter({});
    for (; !m_processes.empty(); m_processes.pop_back()) {
        m_processes.back()->terminate();
        m_processes.back()->waitForFinished();
    }
}

QString VirtualDesktop::troubles() const
{
    if (m_manager->state() == QProcess::NotRunning)
        return u"the window manager has ended (%1 %2)"_s
            .arg(m_manager->exitStatus() == QProcess::CrashExit ? u"crash"_s : u"exit"_s)
            .arg(m_manager->exitCode());
    return {};
}

std::chrono::milliseconds VirtualDesktop::programsWork() const
{
    static const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    long ticks = 0;
    for (std::size_t i = m_ownProcesses; i < m_processes.size(); ++i) {
        QFile stat(u"/proc/%1/stat"_s.arg(m_processes[i]->processId()));
        if (m_processes[i]->state() == QProcess::NotRunning || !stat.open(QIODevice::ReadOnly))
            continue;
        // After the command's name, which may hold spaces: the state, then user and system time as the 12th and 13th.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        constexpr int kUserTime = 11;
        constexpr int kSystemTime = 12;
        if (fields.size() > kSystemTime)
            ticks += fields[kUserTime].toLong() + fields[kSystemTime].toLong();
    }
    return std::chrono::milliseconds(ticks * 1000 / ticksPerSecond);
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
