#pragma once

#include "controls/Program.h"
#include "drawing/DrawPrefModule.h"
#include "helpers/NivIcon.h"
#include "mail/NetPref.h"
#include "maker/persist/DocumentFile.h"
#include "maker/prefs/PreferModule.h"

#include <QPointer>

namespace maker {

class CodingWindow;

/// The maker: it starts and ends the settings, opens the windows, and takes the commands that concern no one document.
class App : public Program {
    Q_OBJECT

public:
    App();
    ~App() override;

    Result<> Event_Open() override;
    void Event_NewDocument() override;
    void Event_OpenDocument(const QString& path) override;
    void Event_Close() override;

    /// Shows a window with the previous data; a QR document at `path` is then read into it.
    CodingWindow* OpenNewCodingWindow(const QString& path = {});

    /// Opens a QR document in a window of its own, which appears once the document has been read.
    void OpenDocCodingWindow(const QString& path, Opening opening = Opening::AsOwnFile);

    /// Opens a document of either kind. Any other file is ignored.
    void DoFileOpen(const QString& path);

protected:
    void quit() override;

private:
    struct RecentCopy {
        QString path;
        QString label;
    };

    void addFileCommands();
    void addPresetCommands();
    void addToolCommands();

    void showSplash();
    CodingWindow* newCodingWindow();
    QStringList CreateRecentMenuItem();

    /// Above `owner`, or else above the window in front.
    void showEmojiPalette(QWidget* owner = nullptr);
    void DoEmoji();

    // The program's state for the run, before all that may use it.
    NetPrefModule::NetState m_mailState;
    drawing::DrawPrefModule::DrawState m_drawingState;
    NivIcon::IconState m_icons;
    PreferModule::MakerState m_state;

    bool mIsOpening = false;
    QString mDoc;                         ///< The last document that was handed over during the splash.
    QList<RecentCopy> gRecent;            ///< As the menu last listed them.
    QPointer<CodingWindow> m_firstWindow; ///< Built, but not yet shown, while the splash is.
};

} // namespace maker
