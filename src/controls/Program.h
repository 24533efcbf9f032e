#pragma once

#include "controls/AutomaticWriteNotice.h"
#include "controls/Commands.h"
#include "controls/Dialogs.h"
#include "controls/Keyboard.h"
#include "helpers/AutomaticWrites.h"
#include "platform/Clipboard.h"
#include "platform/Result.h"

#include <QObject>

/// What the layers below the programs hold for a run, the same in either program: the clipboard's connection, the
/// reporting of automatic writes, the real desktop, the keyboard's rules and the notice. `Program::run` makes them
/// after the `QApplication`, before the application object, and ends them after it; a test binary makes its own.
struct ProgramStates {
    platform::ClipboardState clipboard;
    NivUtil::AutomaticWriteState writes;
    controls::DesktopState desktop;
    controls::KeyboardState keyboard;
    controls::NoticeState notice;
};

/// The application object of either program: it hears of the start, the end and the files to open, and takes the
/// menu commands that no window does. "FileQuit" is already among those.
class Program : public QObject, public CommandTarget {
    Q_OBJECT

public:
    Program();

    /// Before anything else. A failure is shown, and ends the program.
    virtual Result<> Event_Open() = 0;
    /// The program was started without files: for the first time, or again while it runs.
    virtual void Event_NewDocument() = 0;
    /// Once for each file or folder that a start names or the desktop hands over. `path` is absolute.
    virtual void Event_OpenDocument(const QString& path) = 0;
    /// After the last window has closed.
    virtual void Event_Close() = 0;

    /// The whole life of the process, from its arguments to its exit code; all that `main` does.
    template <std::derived_from<Program> App>
    static int run(int argc, char** argv, const char* name)
    {
        return run(argc, argv, name, [] { return std::make_unique<App>(); });
    }

protected:
    /// Closes every window, the front one first, and stops at one that stays open.
    virtual void quit();

private:
    static int run(int argc, char** argv, const char* name, const std::function<std::unique_ptr<Program>()>& make);
    void open(const QStringList& paths);
};
