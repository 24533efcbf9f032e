#include "controls/Program.h"

#include "controls/AutomaticWriteNotice.h"
#include "controls/Dialogs.h"
#include "controls/EditFields.h"
#include "controls/Keyboard.h"
#include "controls/Look.h"
#include "controls/Window.h"
#include "platform/Bundle.h"
#include "platform/Files.h"
#include "platform/FontConfiguration.h"
#include "platform/Launch.h"
#include "platform/Literals.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QFileOpenEvent>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QPointer>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <future>

namespace {

/// From the bytes themselves, since Qt's arguments lose those of a name that is no UTF-8.
QStringList pathArguments(int argc, char** argv)
{
    QStringList paths;
    for (int i = 1; i < argc; ++i) {
        // QFileInfo would make the path absolute through the system's bytes as Qt sees them.
        const QString path = platform::pathFromBytes(argv[i]);
        paths << QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::currentPath() + u'/' + path);
    }
    return paths;
}

// Making Qt's font database is the slowest step of a start, and goes on beside the others in two steps.

/// The font configuration needs no application, so it is read while the application connects to the display. The
/// program's own first font lookup must wait for it, or it reads the same configuration a second time.
std::shared_future<void> readFontConfiguration()
{
    return std::async(std::launch::async, platform::loadFontConfiguration).share();
}

/// Once the application exists. The listing holds the database's lock from its first step, so a window that needs a
/// font before the listing has ended waits for it instead of making a database of its own.
std::future<void> listFonts(const std::shared_future<void>& configuration)
{
    return std::async(std::launch::async, [configuration] {
        configuration.wait();
        QFontDatabase::families();
    });
}

/// Takes the events that concern the whole program and no window: the start of a quit, which the notice of automatic
/// writes has to hear of before the windows close, and the open-document event of the desktops that send one. The X11
/// and Wayland desktops send none: there a file comes as an argument of the start, or of a second start that hands it
/// over to the program that runs.
class Application : public QApplication {
public:
    using QApplication::QApplication;

    void setProgram(Program* program) { m_program = program; }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Quit)
            controls::noteQuit();
        if (event->type() == QEvent::FileOpen && m_program) {
            m_program->Event_OpenDocument(static_cast<QFileOpenEvent*>(event)->file());
            return true;
        }
        return QApplication::event(event);
    }

private:
    Program* m_program = nullptr;
};

/// Brings the window that a later start leads to to the front, with the focus, as the window manager would for a start
/// of its own. A document window may wait until its file is read, so each main window that is shown in a short time
/// after the start counts, and the last one shown is brought to the front.
///
/// It is brought there once every window shown so far is in sight: a window manager that gives the focus to each new
/// window may do so after it has heard of the activation of a later one.
class LaunchedWindows : public QObject {
public:
    LaunchedWindows(const platform::Launch& launch, QObject* parent)
        : QObject(parent)
        , m_launch(launch)
    {
        constexpr std::chrono::seconds kPatience{3};
        qApp->installEventFilter(this);
        QTimer::singleShot(kPatience, this, [this] {
            activateNewest();
            deleteLater();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && m_newest) {
            QMetaObject::invokeMethod(this, &LaunchedWindows::activateOnceInSight, Qt::QueuedConnection);
            return false;
        }
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        const auto* widget = static_cast<QWidget*>(watched);
        if (widget->windowType() != Qt::Window || !widget->windowHandle())
            return false;
        // Before the native window is mapped, which is when the window manager reads it, and once it is.
        platform::openFor(widget->windowHandle(), m_launch);
        m_newest = widget->windowHandle();
        m_shown << m_newest;
        return false;
    }

private:
    void activateOnceInSight()
    {
        const bool inSight = std::ranges::all_of(m_shown, [](const QPointer<QWindow>& window) {
            return !window || !window->isVisible() || window->isExposed();
        });
        if (inSight)
            activateNewest();
    }

    void activateNewest()
    {
        if (const QPointer<QWindow> newest = std::exchange(m_newest, nullptr)) {
            m_shown.clear();
            platform::activateFor(newest, m_launch);
        }
    }

    platform::Launch m_launch;
    QPointer<QWindow> m_newest;
    QList<QPointer<QWindow>> m_shown;
};

/// For the file, colour and message dialogs.
void installQtTranslation()
{
    auto* translator = new QTranslator(qApp);
    if (translator->load(QLocale(), u"qtbase"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace

Program::Program()
{
    commands().add("FileQuit", {.run = [this] { quit(); }});
}

void Program::quit()
{
    if (QWidget* front = QApplication::activeWindow(); front && !front->close())
        return;
    QApplication::quit();
}

int Program::run(int argc, char** argv, const char* name, const std::function<std::unique_ptr<Program>()>& make)
{
    const QString programName = QString::fromLatin1(name);
    QApplication::setApplicationName(programName);
    QApplication::setApplicationVersion(QString::fromLatin1(QR_VERSION));
    QApplication::setDesktopFileName(programName);
    const platform::Launch launch = platform::thisLaunch();
    const std::shared_future fontConfiguration = readFontConfiguration();
    Application application(argc, argv);
    ProgramStates states;
    const std::future fonts = listFonts(fontConfiguration);

    // Qt has taken its own options out of the arguments.
    const QStringList paths = pathArguments(argc, argv);
    SingleInstance instance(programName);
    if (instance.handOver(paths, launch))
        return EXIT_SUCCESS;

    controls::applyLook();
    controls::installKeyboardRules();
    controls::installPlainFieldPastes();
    controls::keepWindowsWithinTheirScreens();
    installQtTranslation();
    QApplication::setWindowIcon(platform::bundleIcon(programName));

    controls::installAutomaticWriteNotice();
    const std::unique_ptr<Program> program = make();
    application.setProgram(program.get());
    fontConfiguration.wait();
    if (const Result<> opened = program->Event_Open(); !opened) {
        qCritical("%s", qPrintable(opened.reason()));
        controls::showMessage(nullptr, opened.reason());
        return EXIT_FAILURE;
    }
    connect(
        &instance, &SingleInstance::startedAgain, program.get(),
        [&](const QStringList& paths, const platform::Launch& later) {
            new LaunchedWindows(later, program.get());
            program->open(paths);
        },
        Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        program.get(), [&] { program->open(paths); }, Qt::QueuedConnection);

    const int exitCode = QApplication::exec();
    program->Event_Close();
    controls::showUnreadAutomaticWriteNotice();
    return exitCode;
}

void Program::open(const QStringList& paths)
{
    if (paths.isEmpty())
        Event_NewDocument();
    for (const QString& path : paths)
        Event_OpenDocument(path);
}
