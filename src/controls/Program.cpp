#include "controls/Program.h"

#include "controls/AutomaticWriteNotice.h"
#include "controls/Dialogs.h"
#include "controls/Look.h"
#include "platform/Bundle.h"
#include "platform/Literals.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QFileOpenEvent>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

#include <future>

namespace {

QStringList pathArguments()
{
    QStringList paths = QApplication::arguments().mid(1);
    for (QString& path : paths)
        path = QFileInfo(path).absoluteFilePath();
    return paths;
}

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
    qApp->installEventFilter(this);
}

void Program::quit()
{
    if (QWidget* front = QApplication::activeWindow(); front && !front->close())
        return;
    QApplication::quit();
}

bool Program::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != qApp || event->type() != QEvent::FileOpen)
        return false;
    Event_OpenDocument(static_cast<QFileOpenEvent*>(event)->file());
    return true;
}

int Program::run(int argc, char** argv, const char* name, const std::function<std::unique_ptr<Program>()>& make)
{
    const QString programName = QString::fromLatin1(name);
    QApplication::setApplicationName(programName);
    QApplication::setApplicationVersion(QString::fromLatin1(QR_VERSION));
    QApplication::setDesktopFileName(programName);
    const QApplication application(argc, argv);
    // Listing the installed fonts is the slowest step of a start, and goes on beside the others.
    const std::future fonts = std::async(std::launch::async, [] { QFontDatabase::hasFamily({}); });

    SingleInstance instance(programName);
    if (instance.handOver(pathArguments()))
        return EXIT_SUCCESS;

    controls::applyLook();
    installQtTranslation();
    QApplication::setWindowIcon(platform::bundleIcon(programName));

    controls::installAutomaticWriteNotice();
    const std::unique_ptr<Program> program = make();
    if (const Result<> opened = program->Event_Open(); !opened) {
        qCritical("%s", qPrintable(opened.reason()));
        controls::showMessage(nullptr, opened.reason());
        return EXIT_FAILURE;
    }
    connect(&instance, &SingleInstance::startedAgain, program.get(), &Program::open, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        program.get(), [&] { program->open(pathArguments()); }, Qt::QueuedConnection);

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
