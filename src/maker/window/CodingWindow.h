#pragma once

#include "controls/Window.h"
#include "helpers/LocalizedText.h"
#include "maker/persist/DocumentFile.h"
#include "maker/persist/RecentCopies.h"

#include <QTimer>

class ZtToolbar;

namespace maker {

class EditorGroup;
class ResultView;
class SymbolSettingsForm;

/// The window of one QR document. It passes plain values between its frames, the making of symbols and the files.
///
/// A new window is hidden, and holds what the last one held when that closed.
class CodingWindow : public Window {
    Q_OBJECT

public:
    LOCALIZED_TEXT(CodingWindow, kTb_Free, "Free");
    LOCALIZED_TEXT(CodingWindow, kTb_Address, "Address");
    LOCALIZED_TEXT(CodingWindow, kTb_Page, "Page");
    LOCALIZED_TEXT(CodingWindow, kTb_Mail, "Mail");
    LOCALIZED_TEXT(CodingWindow, kTb_Content, "Content");
    LOCALIZED_TEXT(CodingWindow, kTb_iAppli, "iAppli");
    LOCALIZED_TEXT(CodingWindow, kTb_VdfEx, "VF. Spc.");
    LOCALIZED_TEXT(CodingWindow, kTb_Emoji, "Emoji");
    LOCALIZED_TEXT(CodingWindow, kTb_AbSearch, "Search");
    LOCALIZED_TEXT(CodingWindow, kTb_ExpQr, "Export");

    /// The window's menu bar shows `menus`. `programCommands` take the menu items that the window does not, and must
    /// outlive it.
    CodingWindow(const std::vector<MenuItem>& menus, const Commands* programCommands);

    DocumentState state() const;

    /// Has the symbols made after a short delay, which each call starts again.
    void UpdateQR();

    /// Has a document read after a short delay; of several the last. The window then shows itself. If it is still
    /// hidden and the document cannot be read, it goes away without a trace.
    void ReadMyData(const QString& path, Opening opening = Opening::AsOwnFile);

    /// Saves like the File menu, but never over a file that holds a page of another edit type.
    void SaveBB_Action();

    /// Readies the pages for an entry of the address book.
    void SetAbPersonData();

    /// Enables the mail page's send button, if the mail settings now allow it.
    void enableSending();

    /// Moves the window to the stored place, if that is on a screen.
    void ReadWindowPos();
    /// Stores the window's place, moved by `offset`, for the next window.
    void WriteWindowPos(QPoint offset = {}) const;

    /// Keeps a recent copy of each window's document before a quit. If some changed documents cannot be kept, asks once
    /// whether to save them elsewhere, to quit without them, or to stay; false if the program is to stay.
    static bool keepCopiesForQuit();

signals:
    /// The user wants another window with this one's content, which is waiting for it in the previous data.
    void reuseRequested();
    void emojiPaletteToggled();
    /// The emoji palette was open when the position was stored.
    void emojiPaletteRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void InitToolbar();
    void AddMenuHandlers();
    void connectParts();
    FileDialogs fileDialogs();
    void setState(const DocumentState& state);
    void ResultPP_Change();

    void LiveUpdateQR();
    void makeSymbols();
    void makeSymbolsIfDue();

    void read(const QString& path, Opening opening);
    bool save(bool (DocumentFile::*how)(const DocumentState&, const QImage&));
    std::optional<RecentCopies::Added> keepCopy();
    bool mayClose(const RecentCopies::Added& failed);
    void showFile(const QString& shownPath);
    void SaveAsSignature(int slot);
    void writePreviousData() const;
    /// For a window that goes without closing: closing, and deleting, take a window off the list by themselves.
    void RemoveWindowList();

    ZtToolbar* Toolbar;
    EditorGroup* m_editor;
    SymbolSettingsForm* m_settings;
    ResultView* m_result;
    DocumentFile m_file{fileDialogs()};
    QByteArray m_keptCopy; ///< The document as it was when its last recent copy was written.
    bool m_letGo = false;  ///< The user let the changes go that no recent copy keeps.

    QTimer LiveTimer;
    QTimer LiveTimer2;
    QTimer ReadTimer;
};

} // namespace maker
