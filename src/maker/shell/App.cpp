/*
 * Starts the program behind a splash, then opens document and drawing windows and carries out the
 * commands that belong to no single window. Event_Open prepares the settings and shows the splash.
 * While mIsOpening is true a path that is handed over waits in mDoc, and the end of the splash
 * opens the first window with it. Document windows come from newCodingWindow, and their place
 * travels through the stored window position, which is written by one window and read by the next.
 * The command functions capture this object, so the windows that use them must be gone before it
 * is.
 */
#include "maker/shell/App.h"

#include "controls/Dialogs.h"
#include "controls/Window.h"
#include "drawing/DrawPrefModule.h"
#include "drawing/DrawWindow.h"
#include "engine/QRCodeModule.h"
#include "helpers/AutomaticWrites.h"
#include "helpers/NivIcon.h"
#include "helpers/SetUp.h"
#include "mail/NetPref.h"
#include "maker/persist/FileTypes.h"
#include "maker/prefs/PreferModule.h"
#include "maker/prefs/PreferWindow.h"
#include "maker/settings/DocumentLabels.h"
#include "maker/shell/AboutWindow.h"
#include "maker/shell/AppMenuBar.h"
#include "maker/window/CodingWindow.h"
#include "maker/window/MakerMail.h"
#include "maker/window/TextPanels.h"
#include "mobile/palette/EmoWin.h"
#include "platform/UtilityPlugin.h"

#include <QApplication>

#include <algorithm>

namespace maker {

using namespace LumoLocalizeModule;
using namespace PreferModule;

namespace {

constexpr int kSettingsVersion = 220;
// At 200 ms of the splash's 2 s, the window is built well before the splash ends. The timer
// belongs to the splash, so with a longer time than the splash's it would not fire, and the window
// would be built when it is needed.
constexpr std::chrono::milliseconds kSplashHeadStart(200);
/// Has the next document window open a step below `window` and to its right, or where the cascade goes on from there.
void cascadeFrom(const CodingWindow* window)
{
    // With no window to step away from, the stored position stays as it is.
    if (!window)
        return;
    QList<QWidget*> others;
    for (CodingWindow* other : std::as_const(gCWL()))
        others << other;
    // The window itself does not move. The step is the chosen place less the present corner, so
    // (120, 120) less (100, 100) stores the corner (20, 20) further on, and the next window's
    // ReadWindowPos picks it up.
    window->WriteWindowPos(controls::cascadePlace(window, window->size(), others) - window->geometry().topLeft());
}

void mailPicture(QWidget* owner, const drawing::PictureMail& picture)
{
    auto* mail = new MailEditWindow;
    mail->setDraft(picture.previous);
    QObject::connect(mail, &MailEditWindow::sending, picture.sending);
    controls::setOwner(mail, owner);
    controls::placeOver(mail, owner);
    mail->StartShow(picture.file);
}

// New and opened drawings both come through here, so both get the program's commands and the
// function that mails a picture.
drawing::DrawWindow* newDrawWindow(const Commands* programCommands)
{
    return new drawing::DrawWindow(programCommands, &mailPicture);
}

/// The window appears once its file is read, and a file that cannot be read leaves no window behind. It is not
/// closed, since that would ask about saving.
void openDrawing(const QString& path, const Commands* programCommands)
{
    auto* window = newDrawWindow(programCommands);
    if (window->MyDataRead(path))
        window->show();
    else
        delete window;
}

// Returns while the window is still open, so the outcome arrives through its signals. Accepted
// preferences can change the symbols, and UpdateQR has them made again in each document, even
// where automatic update is off.
void showPreferences()
{
    auto* window = new PreferWindow(QApplication::activeWindow());
    QObject::connect(window, &QDialog::accepted, [] {
        for (CodingWindow* document : std::as_const(gCWL()))
            document->UpdateQR();
    });
    // Unlike accepted, finished is also emitted when the window is cancelled.
    QObject::connect(window, &QDialog::finished, [] {
        if (gTarget())
            gTarget()->enableSending();
    });
    window->show();
}

} // namespace

App::App()
{
    addFileCommands();
    addPresetCommands();
    addToolCommands();
}

App::~App()
{
    // Windows that were still waiting for their document have never closed, and use the commands of this object.
    qDeleteAll(QList(gCWL().windows()));
    // The list is copied, as above, so that the loop does not depend on what a window does to the
    // registry while it is destroyed.
    qDeleteAll(QList(drawing::DrawPrefModule::gDWL().windows()));
    delete gEmoWin();
}

// The order matters: a plugin that does not load ends the start here, before any settings are
// touched, and the preferences must be there before the splash, behind which the first document
// window is built.
Result<> App::Event_Open()
{
    if (Result<> loaded = platform::loadUtilityPlugin(); !loaded)
        return loaded;
    NivUtil::InitilizeNivUtilEx(u"QRGlyphwell"_s, kSettingsVersion, true, FileTypes::pPreferFile.Extensions.first());
    NivIcon::Init(FileTypes::pMyData.MacCreator);
    QRCodeModule::InitEngine(m_state.qr);
    InitPrefer();
    showSplash();
    return {};
}

void App::Event_NewDocument()
{
    // The end of the splash opens a window anyway, so the request can be dropped.
    if (mIsOpening)
        return;
    // A target can be hidden while its document has yet to be read. It does not count as open, and
    // a new window is made.
    if (gTarget() && gTarget()->isVisible())
        controls::bringToFront(gTarget());
    else
        OpenNewCodingWindow();
}

void App::Event_OpenDocument(const QString& path)
{
    if (mIsOpening)
        mDoc = path;
    else
        DoFileOpen(path);
}

void App::Event_Close()
{
    NivUtil::writeAutomatically(gPreferFile(), serializePreferences(gPref()));
    NetPrefModule::FinishNet();
    drawing::DrawPrefModule::FinishDraw();
}

// The window is shown before anything is read, so if the document at `path` cannot be read it
// stays, with the previous data. A drawing at `path` gets a window of its own beside this one.
CodingWindow* App::OpenNewCodingWindow(const QString& path)
{
    CodingWindow* window = newCodingWindow();
    window->show();
    if (FileTypes::isOfKind(path, FileTypes::pMyData))
        window->ReadMyData(path);
    else
        DoFileOpen(path);
    return window;
}

void App::OpenDocCodingWindow(const QString& path, Opening opening)
{
    // The step has to be stored before newCodingWindow reads the position back. The window stays
    // hidden until its read succeeds, and removes itself if it fails.
    cascadeFrom(gTarget());
    newCodingWindow()->ReadMyData(path, opening);
}

void App::DoFileOpen(const QString& path)
{
    if (FileTypes::isOfKind(path, FileTypes::pMyData))
        OpenDocCodingWindow(path);
    else if (FileTypes::isOfKind(path, FileTypes::pNivaroSimpleDraw))
        openDrawing(path, &commands());
}

/// The questions come before any window closes. The document windows close before the palette, since each stores
/// whether the palette is open, and the first opened closes last, since the next start opens where it was.
void App::quit()
{
    // The first refusal ends the quitting: if the question about the documents is cancelled, the
    // drawings are not asked about.
    if (!CodingWindow::keepCopiesForQuit() || !drawing::DrawWindow::closeAllForQuit())
        return;
    QList<CodingWindow*> windows = gCWL().windows();
    std::reverse(windows.begin(), windows.end());
    for (CodingWindow* window : std::as_const(windows)) {
        // Hidden windows are passed over and deleted in the destructor. If a window refuses to
        // close, the program goes on, and the windows that closed before it stay closed.
        if (window->isVisible() && !window->close())
            return;
    }
    Program::quit();
}

void App::addFileCommands()
{
    commands().add("FileNew", {.run = [this] {
                       cascadeFrom(gTarget());
                       OpenNewCodingWindow();
                   }});
    commands().add("FileNewDraw", {.run = [this] { newDrawWindow(&commands())->show(); }});
    commands().add("FileOpen", {.run = [this] {
                       const QList<FileType> kinds{FileTypes::pMyData, FileTypes::pNivaroSimpleDraw};
                       if (const std::optional<QString> path =
                               controls::askOpenFile(QApplication::activeWindow(), kinds))
                           DoFileOpen(*path);
                   }});
    commands().add("FilePrefer", {.run = showPreferences});
    // The three functions share gRecent: `members` rebuilds it with the labels, and the others
    // look up the same index in it. An entry whose label is kErrorLabel is listed but cannot be
    // chosen.
    commands().add(
        "RecentDataItem",
        {.run = [this](int index) { OpenDocCodingWindow(gRecent.at(index).path, Opening::AsCopy); },
         .enabled = [this](int index) { return index < gRecent.size() && gRecent[index].label != kErrorLabel; },
         .members = [this] { return CreateRecentMenuItem(); }});
}

void App::addPresetCommands()
{
    const auto nameOf = [](int slot) { return GetPresetName(presetFile(slot), slot); };
    // CodingWindow adds a command of the same name that reads the preset into the window itself.
    // This one opens a new window for it.
    commands().add("MySignature", {.run = [this](int slot) { OpenDocCodingWindow(presetFile(slot), Opening::AsCopy); },
                                   .enabled = hasPreset,
                                   .text = nameOf});
    // What the item does is in CodingWindow, which makes the same hasPreset test: a filled slot is
    // deleted, an empty one is saved to.
    commands().add("SigSaveSigSaveItem", {.text = [nameOf](int slot) {
                       return nameOf(slot) + (hasPreset(slot) ? kMenu_Data_Preset_Dalete() : kMenu_Data_Preset_Save());
                   }});
}

void App::addToolCommands()
{
    commands().add("WindowEmojiWin",
                   {.run = [this] { DoEmoji(); },
                    .text = [] { return gShowEmoWin() ? kMenu_Tool_EmojiTrayClose() : kMenu_Tool_EmojiTrayOpen(); }});
    commands().add("WindowAbWin", {.run = [] { DoAddressSearch(QApplication::activeWindow()); }});
    commands().add("AppleAbout", {.run = [] { (new AboutWindow(QApplication::activeWindow()))->ShowStart(false); }});
}

void App::showSplash()
{
    mIsOpening = true;
    auto* splash = new AboutWindow;
    // Runs after a click as well as when the time is up, since both close the dialog. The flag
    // falls first, so a document that arrives from now on is opened at once.
    connect(splash, &QDialog::finished, this, [this] {
        mIsOpening = false;
        OpenNewCodingWindow(std::exchange(mDoc, {}));
    });
    splash->ShowStart(true);
    // The splash's time is put to use: the first window is built behind it, once it has had time to appear.
    QTimer::singleShot(kSplashHeadStart, splash, [this] {
        // A click may close the splash within its first 200 ms. It is deleted a little later, so
        // this can still run when the first window has already been opened.
        if (!mIsOpening)
            return;
        m_firstWindow = new CodingWindow(AppMenuBar(), &commands());
        m_firstWindow->grab(); // Painting it once fills the glyph caches.
    });
}

CodingWindow* App::newCodingWindow()
{
    // The window built behind the splash is handed out once, and later calls find null and build
    // their own.
    CodingWindow* window = std::exchange(m_firstWindow, nullptr);
    if (!window)
        window = new CodingWindow(AppMenuBar(), &commands());
    connect(window, &CodingWindow::emojiPaletteToggled, this, &App::DoEmoji);
    connect(window, &CodingWindow::emojiPaletteRequested, this, [this, window] { showEmojiPalette(window); });
    // The window stores its data before it emits this, and the new window's constructor starts
    // from them.
    connect(window, &CodingWindow::reuseRequested, this, [this, window] {
        cascadeFrom(window);
        OpenNewCodingWindow();
    });
    // Must follow the connections: if the palette was open, ReadWindowPos emits
    // emojiPaletteRequested, which would otherwise reach nobody.
    window->ReadWindowPos();
    return window;
}

QStringList App::CreateRecentMenuItem()
{
    // Labels and gRecent are filled in step, so that a menu index means the same copy in both.
    gRecent.clear();
    QStringList labels;
    for (const QString& path : recentCopies().prune()) {
        labels << ReadMyDataForMenu(path);
        gRecent.append({path, labels.last()});
    }
    return labels;
}

void App::showEmojiPalette(QWidget* owner)
{
    // A palette that is showing is reused, and otherwise a new one takes its place in gEmoWin.
    if (!gShowEmoWin())
        gEmoWin() = new EmoWin(gEmoWinPosFile());
    gEmoWin()->showAbove(owner);
}

/// A minimised palette is out of sight, so the toggle brings it back.
void App::DoEmoji()
{
    if (gShowEmoWin() && !gEmoWin()->isMinimized())
        gEmoWin()->close();
    else
        showEmojiPalette();
}

} // namespace maker
