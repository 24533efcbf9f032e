#pragma once

#include "controls/Program.h"
#include "mail/NetPref.h"
#include "reader/capture/ShotWin.h"
#include "reader/compose/ReaderMail.h"
#include "reader/settings/GlobalModule.h"
#include "reader/window/DecodeHost.h"
#include "reader/window/PictureReading.h"
#include "reader/window/Window1.h"

namespace reader {

/// Scanmoor: starts and ends the program, and leads files, folders and the screen to a decode window.
class App : public Program, public DecodeHost {
    Q_OBJECT

public:
    explicit App(std::unique_ptr<ScreenCapture> screen = ScreenCapture::forThisDesktop());
    ~App() override;

    Result<> Event_Open() override;
    void Event_NewDocument() override;
    void Event_OpenDocument(const QString& path) override;
    void Event_Close() override;

    std::vector<MenuItem> windowMenus() const override;
    const Commands& programCommands() const override { return commands(); }
    /// A new decode window, already shown. It lives until it is closed, and no longer than this object.
    Window1* openWindow() override;
    ShotWin& shotWin() override { return m_shotWin; }

private:
    Window1* frontWindow();
    void FileOpen_Action();
    void FileFolder_Action();

    // The program's state for the run, before all that may use it.
    NetPrefModule::NetState m_mailState;
    ReadingState m_readings;
    MailEditState m_composeState;
    GlobalModule::ReaderState m_state;
    DecodeWindowsState m_windows;

    ShotWin m_shotWin;
};

} // namespace reader
