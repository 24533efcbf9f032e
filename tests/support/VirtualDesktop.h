#pragma once

#include <QProcess>
#include <QSize>

#include <chrono>
#include <memory>
#include <vector>

namespace test {

/// What a desktop is made of.
struct DesktopKind {
    /// A window manager that follows the window managers' standards: "openbox", "icewm" or "fluxbox".
    QString manager = QStringLiteral("openbox");
    QSize screen{1600, 1000};
};

/// An X server of its own with a window manager, and the programs started on it. They all end with it.
class VirtualDesktop {
public:
    explicit VirtualDesktop(const DesktopKind& kind = {});
    ~VirtualDesktop();
    Q_DISABLE_COPY_MOVE(VirtualDesktop)

    /// Starts a program in the background, with this process's settings folders. Its standard error is passed on.
    QProcess& start(const QString& program, const QStringList& arguments = {});

    /// Runs a tool to its end, and gives its standard output.
    QByteArray run(const QString& tool, const QStringList& arguments);

    /// What is wrong with the desktop itself, or nothing.
    QString troubles() const;
    /// Why nothing that a test waits for can come any more: the X server or the window manager has ended, or every
    /// program that was started on the desktop has. Nothing if it still may.
    QString hopeless() const;

    /// The X server's name, as programs find it in their environment.
    QString display() const { return m_environment.value(QStringLiteral("DISPLAY")); }

    /// For all that is started from now on.
    void setVariable(const QString& name, const QString& value) { m_environment.insert(name, value); }

private:
    /// All that the window manager has written so far.
    QByteArray managerSaid() const;

    QProcess& startQuietly(const QString& command);

    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    std::vector<std::unique_ptr<QProcess>> m_processes;
    const QProcess* m_server = nullptr;
    const QProcess* m_manager = nullptr;
    QString m_managerLog;
    std::chrono::seconds m_earlierPatience{};
};

/// The path of one of the two built programs.
QString builtProgram(const QString& name);

} // namespace test
