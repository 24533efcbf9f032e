/*
 * Starts and ends the program and leads files, folders and the screen to decode windows. The
 * constructor registers its commands under the ids that MenuBar1 uses. An opened file gets a new
 * window, while a folder or the screen goes to the window activated last, or to a new one if there
 * is none. Event_Open loads the settings, and Event_Close writes them before it waits for the
 * readings.
 */
#include "reader/shell/App.h"

#include "controls/Dialogs.h"
#include "controls/Window.h"
#include "helpers/AutomaticWrites.h"
#include "helpers/SetUp.h"
#include "mail/NetPref.h"
#include "platform/UtilityPlugin.h"
#include "reader/filetypes/FileTypes.h"
#include "reader/settings/GlobalModule.h"
#include "reader/shell/MenuBar1.h"
#include "reader/shell/Window2.h"
#include "reader/window/PictureReading.h"
#include "reader/window/Window1.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace reader {
namespace {

/// How long the end of the program waits for its readings, which end within the picture that they decode.
constexpr std::chrono::seconds kReadingPatience(1);

} // namespace

App::App(std::unique_ptr<ScreenCapture> screen)
    : m_shotWin(std::move(screen))
{
    commands().add("FileNew", {.run = [this] { openWindow(); }});
    commands().add("FileOpen", {.run = [this] { FileOpen_Action(); }});
    commands().add("FileFolder", {.run = [this] { FileFolder_Action(); }});
    commands().add("FileDisplay", {.run = [this] { frontWindow()->ScreenShot(); }});
    commands().add("AppleAbout", {.run = [] { (new Window2(QApplication::activeWindow()))->show(); }});
}

App::~App()
{
    // The windows use the commands and the screen of this object.
    qDeleteAll(QList(gDecodeWindows().windows()));
}

Result<> App::Event_Open()
{
    // A failure here ends the start before any settings are touched.
    if (Result<> loaded = platform::loadUtilityPlugin(); !loaded)
        return loaded;
    constexpr int kSettingsNumber = 2;
    NivUtil::InitilizeNivUtil(u"SCMR"_s, u"Scanmoor"_s, kSettingsNumber, true, u".prf"_s);
    NetPrefModule::InitNet();
    // Asks NivUtil for the settings folder, so it follows the call that sets NivUtil up.
    GlobalModule::SetMyFolder();
    return {};
}

void App::Event_NewDocument()
{
    openWindow();
}

void App::Event_OpenDocument(const QString& path)
{
    openWindow()->decodeFilesAt(path);
}

void App::Event_Close()
{
    NivUtil::writeAutomatically(GlobalModule::gPref().mFile, serializePreferences(GlobalModule::gPref()));
    NetPrefModule::FinishNet();
    // A reading held by a read that never returns must not keep the program alive once all is written.
    if (!PictureReading::endAll(kReadingPatience)) {
        // _Exit runs no destructors or exit handlers and need not flush the C streams, so that is
        // done first.
        std::fflush(nullptr);
        std::_Exit(EXIT_SUCCESS);
    }
}

std::vector<MenuItem> App::windowMenus() const
{
    return MenuBar1();
}

Window1* App::openWindow()
{
    // Gathered before the new window exists, so that it is not placed relative to itself.
    QList<QWidget*> others;
    for (Window1* open : gDecodeWindows().windows())
        others << open;
    // The list is in the order of opening, so the last entry is the newest window; the first
    // window of all gets null.
    const QWidget* previous = others.isEmpty() ? nullptr : others.last();
    auto* window = new Window1(*this);
    controls::cascade(window, previous, others);
    window->show();
    return window;
}

Window1* App::frontWindow()
{
    Window1* target = gTw();
    return target ? target : openWindow();
}

void App::FileOpen_Action()
{
    // A cancelled dialog gives nothing, and no window is opened.
    if (const auto file = controls::askOpenFile(QApplication::activeWindow(), {FileTypes::pAny}))
        Event_OpenDocument(*file);
}

void App::FileFolder_Action()
{
    if (const auto folder = controls::askFolder(QApplication::activeWindow()))
        frontWindow()->decodeFilesAt(*folder);
}

} // namespace reader
