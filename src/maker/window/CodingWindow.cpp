/*
 * Runs a document window: it gathers settings, mode and page contents into a DocumentState, makes
 * QR symbols from it, and reads, saves and keeps copies of it. An edit reaches LiveUpdateQR, which
 * starts LiveTimer, and when that runs out makeSymbols uses the state as it is by then. A document
 * is read after a delay of its own, through ReadTimer. Closing keeps a recent copy first, then
 * stores the data and position that the next window starts from. The windows are registered in
 * gCWL, which also knows the current target.
 */
#include "maker/window/CodingWindow.h"

#include "controls/Dialogs.h"
#include "controls/DragAndDrop.h"
#include "helpers/AutomaticWrites.h"
#include "maker/persist/FileTypes.h"
#include "maker/persist/PreviousData.h"
#include "maker/persist/QrDocument.h"
#include "maker/persist/WindowPosition.h"
#include "maker/prefs/PreferModule.h"
#include "maker/prefs/PresetWindow.h"
#include "maker/window/EditPages.h"
#include "maker/window/EditorGroup.h"
#include "maker/window/ResultView.h"
#include "maker/window/SymbolSettingsForm.h"
#include "maker/window/TextPanels.h"
#include "platform/Files.h"
#include "toolbar/MainToolbar.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace maker {

using namespace LumoLocalizeModule;
using namespace PreferModule;
using namespace std::chrono_literals;

namespace {

constexpr QSize kSmallestSize(635, 530);

/// Long enough for a burst of keystrokes to lead to one making.
constexpr auto kMakingDelay = 500ms;
/// Keeps the progress wheel in sight even after the quickest making.
constexpr auto kWheelDelay = 100ms;
constexpr auto kReadingDelay = 500ms;

// The caption is also the key by which a page's toolbar button is found, so no two entries may
// share one.
struct PageItem {
    LocalizedText caption;
    QStringView picture;
};

// Indexed by EditType, so the order must be the enumeration's: InitToolbar turns a position into a
// type, and ResultPP_Change turns a type into a position.
constexpr std::array<PageItem, kEditTypeCount> kPageItems{{
    {CodingWindow::kTb_Free, u"SystemText"},
    {CodingWindow::kTb_Address, u"SystemAddressBook"},
    {CodingWindow::kTb_Page, u"SystemUrl"},
    {CodingWindow::kTb_Mail, u"SystemMail"},
    {CodingWindow::kTb_Content, u"SystemPicture"},
    {CodingWindow::kTb_iAppli, u"iappliPic"},
    {CodingWindow::kTb_VdfEx, u"logo_vf3Pic"},
}};

DocumentState startingState()
{
    // The sample is given to the parser and is also the result when the stored data cannot be
    // parsed, as at a first start.
    const DocumentState sample = sampleDocument();
    return parsePreviousData(readStateFile(gPreviousDataFile2()), sample).value_or(sample);
}

/// Where windows may lie on each screen: the screen less the desktop's bars.
QList<QRect> workAreas()
{
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}

} // namespace

CodingWindow::CodingWindow(const std::vector<MenuItem>& menus, const Commands* programCommands)
    : Window(kSmallestSize)
    , Toolbar(content()->add<ZtToolbar>("Toolbar", {0, 0, 635, 60, Follow::Width}))
    , m_editor(content()->addPanel<EditorGroup>("GroupBox1"))
    , m_settings(new SymbolSettingsForm(m_editor, content()->addGroup("GroupBox2", {405, 70, 220, 110, Follow::Right})))
    , m_result(content()->addPanel<ResultView>("ResultGB"))
{
    content()->addLabel("QrMsg", {8, 513, 604, 16, Follow::Width | Follow::Bottom});
    setMenus(menus, programCommands);
    InitToolbar();
    AddMenuHandlers();
    connectParts();

    showFile({});
    // A making that is started here waits for the timer, and so uses the starting data that are
    // set next.
    LiveUpdateQR();
    setState(startingState());
    // Called directly, so that the toolbar shows the starting page without depending on a signal
    // from setMode.
    ResultPP_Change();
    m_editor->pages()->focusShownPage();
    // LiveUpdateQR has marked the window as modified, but the starting data count as unchanged.
    setWindowModified(false);

    gCWL().add(this);
    gCWL().setTarget(this);
}

DocumentState CodingWindow::state() const
{
    return {m_settings->settings(), m_editor->mode(), m_editor->pages()->contents(), m_editor->mLiveUpdate()};
}

void CodingWindow::UpdateQR()
{
    // Starting a running timer again puts off its end: keystrokes at 0, 200 and 400 ms lead to one
    // making at 900 ms. It works without automatic update too, and leaves the modified mark alone.
    LiveTimer.start(kMakingDelay);
}

void CodingWindow::ReadMyData(const QString& path, Opening opening)
{
    // Drops the function of an earlier request. Without this, asking for one file and then another
    // would read both when the timer ends, where now the later request replaces the earlier.
    ReadTimer.disconnect(this);
    ReadTimer.callOnTimeout(this, [this, path, opening] { read(path, opening); });
    ReadTimer.start(kReadingDelay);
}

void CodingWindow::SaveBB_Action()
{
    m_file.forgetUnless(m_editor->mode().editType);
    save(&DocumentFile::save);
}

void CodingWindow::SetAbPersonData()
{
    DocumentState ready = state();
    // Relies on the order of EditType: the pages after Mail (content, i-appli and vodafone) give
    // way to the address page. The free text page stays but is emptied, and the address, bookmark
    // and mail pages remain as they are.
    if (ready.mode.editType > EditType::Mail)
        ready.mode.show(EditType::Address);
    else if (ready.mode.editType == EditType::FreeText)
        ready.contents.freeText = {};
    setState(ready);
    LiveUpdateQR();
}

void CodingWindow::enableSending()
{
    m_editor->pages()->mailPanel()->enableSending();
}

void CodingWindow::ReadWindowPos()
{
    const std::optional<WindowPosition> position = parseWindowPosition(readStateFile(gMainWinPosFile()));
    if (!position)
        return;
    // The signal has to be connected by now, which is why App calls this method after its
    // connections.
    if (position->emojiPaletteOpen)
        emit emojiPaletteRequested();
    // The file holds the size of the content, below the menu bar.
    if (const QSize size = position->size.expandedTo(kSmallestSize);
        CheckWindowPos(position->corner, size + (this->size() - contentSize()), workAreas())) {
        // Reached if the whole window passes the check. A stored content of 600 by 700 is first
        // widened to 635 by 700, and if the menu bar takes 22 pixels, a height of 722 is checked.
        // Otherwise the window keeps its size and is placed by the system.
        resizeContent(size);
        // resizeContent has changed the outer size by now, so this sets the corner and keeps that
        // size.
        setGeometry({position->corner, this->size()});
    }
}

// Stores a place for the next window without moving this one: a corner at (100, 80) with an offset
// of (20, 20) is stored as (120, 100).
void CodingWindow::WriteWindowPos(QPoint offset) const
{
    NivUtil::writeAutomatically(gMainWinPosFile(),
                                serializeWindowPosition({geometry().topLeft() + offset, contentSize(), gShowEmoWin()}));
}

// True if the program may go on quitting. It tries to keep a copy of each visible document, and
// puts one question for all those whose changes would be lost.
bool CodingWindow::keepCopiesForQuit()
{
    QList<CodingWindow*> atRisk;
    std::optional<RecentCopies::Added> failed;
    for (CodingWindow* window : std::as_const(gCWL())) {
        if (window->isVisible()) {
            if (std::optional<RecentCopies::Added> copy = window->keepCopy()) {
                atRisk << window;
                // A later failure replaces an earlier one, so the question gives the number of
                // documents but names just the last copy that failed.
                failed = std::move(copy);
            }
        }
    }
    if (!failed)
        return true;

    // The first arg fills %1 with the number. The second fills %2 and %3 in one pass, so a percent
    // sign in the file name is not taken for a marker.
    const QString question =
        u"変更した書類 %1 個の控え（「%2」など）を保存できませんでした。\n%3\n\n"
        u"このまま終了すると、変更した内容は失われます。別の場所に保存しますか？"_s.arg(atRisk.size())
            .arg(QFileInfo(failed->path).fileName(), failed->written.reason());
    switch (Desktop::current().ask(nullptr, question, {u"別名で保存..."_s, u"保存しないで終了"_s, u"キャンセル"_s})) {
    case 0:
        // Stops at the first window whose saving fails or is cancelled, and quitting is then given
        // up. Documents saved before that stay saved.
        return std::ranges::all_of(atRisk, [](CodingWindow* window) {
            controls::bringToFront(window);
            return window->save(&DocumentFile::saveAs);
        });
    case 1:
        // The windows are about to close, and keepCopy would fail and ask again for each of them.
        // The mark makes it return at once, until the next change clears it.
        for (CodingWindow* window : std::as_const(atRisk))
            window->m_letGo = true;
        return true;
    default:
        return false;
    }
}

/// Nobody is asked about unsaved changes while the recent copy keeps them.
void CodingWindow::closeEvent(QCloseEvent* event)
{
    // A window that has been taken off the list, as after a failed first read, closes without
    // storing anything.
    if (!gCWL().contains(this))
        return;
    if (const std::optional<RecentCopies::Added> failed = keepCopy(); failed && !mayClose(*failed)) {
        // Nothing has been stored yet, so a window that stays open leaves the previous data and
        // the position untouched.
        event->ignore();
        return;
    }
    writePreviousData();
    WriteWindowPos();
    // A closed window should neither make symbols nor read a document that was asked for just
    // before.
    LiveTimer.stop();
    ReadTimer.stop();
}

void CodingWindow::mousePressEvent(QMouseEvent*)
{
    gCWL().setTarget(this);
}

void CodingWindow::InitToolbar()
{
    using enum toolbar::Kind;
    QList<toolbar::Entry> entries;
    for (int page = 0; page < kEditTypeCount; ++page) {
        entries.append({Sticky, kPageItems[page].caption(), kPageItems[page].picture.toString(),
                        [this, page] { m_editor->SetEditTypePanel(EditType(page)); }});
    }
    entries += {
        {Separator},
        {DynamicSpace},
        {Button, kTb_Emoji(), u"SystemFavourites"_s, [this] { emit emojiPaletteToggled(); }},
        {Button, kTb_AbSearch(), u"AddressbookSearchPic"_s, [this] { DoAddressSearch(this); }},
        {Separator},
        {Button, kTb_ExpQr(), u"QRGlyphwell"_s, [this] { m_result->ExportQRcode(); }},
    };
    toolbar::setUp(*Toolbar, entries);
    // There is nothing to export until makeSymbols has produced symbols, and it then sets this
    // after each making.
    Toolbar->Item(kTb_ExpQr())->setEnabled(false);
}

void CodingWindow::AddMenuHandlers()
{
    m_editor->addCommands(commands());
    m_result->addCommands(commands());

    commands().add("FileReuse", {.run = [this] {
                       // Must come before the signal, since the new window reads these data in its
                       // constructor.
                       writePreviousData();
                       emit reuseRequested();
                   }});
    commands().add("FileClose", {.run = [this] { close(); }});
    commands().add("FileSave",
                   {.run = [this] { save(&DocumentFile::save); }, .enabled = [this] { return isWindowModified(); }});
    commands().add("FileSaveAs", {.run = [this] { save(&DocumentFile::saveAs); }});

    // Reads into this window, where App's command of the same name opens a new one. As a copy, the
    // document leaves the window marked as modified.
    commands().add("MySignature",
                   {.run = [this](int slot) { ReadMyData(presetFile(slot), Opening::AsCopy); }, .enabled = hasPreset});
    // One item both deletes and saves: a filled slot loses its file, and an empty one receives the
    // present document. App's caption for the item follows the same test.
    commands().add("SigSaveSigSaveItem", {.run = [this](int slot) {
                       if (hasPreset(slot))
                           QFile::remove(presetFile(slot));
                       else
                           SaveAsSignature(slot);
                   }});
}

void CodingWindow::connectParts()
{
    connect(this, &Window::activated, this, [this] { gCWL().setTarget(this); });
    connect(m_editor, &EditorGroup::editTypeChanged, this, &CodingWindow::ResultPP_Change);
    // An explicit request goes straight to the timer, while the edits below pass through
    // LiveUpdateQR, which marks the window as modified and stops there if automatic update is off.
    connect(m_editor, &EditorGroup::makingRequested, this, &CodingWindow::UpdateQR);
    connect(m_editor, &EditorGroup::edited, this, &CodingWindow::LiveUpdateQR);
    connect(m_settings, &SymbolSettingsForm::edited, this, &CodingWindow::LiveUpdateQR);
    connect(m_result, &ResultView::coloursChanged, this, &CodingWindow::LiveUpdateQR);
    // A making that is still waiting for its timer is done at once, so that the result view does
    // not work with the symbols of an earlier state.
    connect(m_result, &ResultView::symbolsNeeded, this, &CodingWindow::makeSymbolsIfDue);

    for (QTimer* timer : {&LiveTimer, &LiveTimer2, &ReadTimer})
        timer->setSingleShot(true);
    LiveTimer.callOnTimeout(this, &CodingWindow::makeSymbols);
    LiveTimer2.callOnTimeout(this, [this] { m_editor->setBusy(false); });

    // If several files are dropped together, the first is read. It replaces the contents of this
    // window.
    controls::acceptDrops(
        m_editor->pages(), controls::Droppable::Files,
        [this](const controls::Dropped& dropped) { ReadMyData(dropped.files.first()); },
        [](const QString& path) { return FileTypes::isOfKind(path, FileTypes::pMyData); });
}

FileDialogs CodingWindow::fileDialogs()
{
    FileDialogs dialogs;
    // A window that is still hidden goes away when its document cannot be read, so the message has no parent then.
    dialogs.openFailed = [this](const QString& path, const QString& reason) {
        // Visibility is looked up when the reading fails, not when the function is made, because a
        // window may be shown in between.
        controls::showOpenFailure(isVisible() ? this : nullptr, path, reason);
    };
    dialogs.askSavePath = [this](const FileType& type, const QString& proposal) {
        return controls::askSaveFile(this, type, proposal);
    };
    dialogs.saveFailed = [this](const QString& path, const QString& reason) {
        controls::showSaveFailure(this, path, reason);
    };
    return dialogs;
}

void CodingWindow::setState(const DocumentState& state)
{
    m_settings->setSettings(state.settings);
    m_editor->setMode(state.mode);
    m_editor->pages()->setContents(state.contents);
    m_editor->setLiveUpdate(state.autoUpdate);
}

void CodingWindow::ResultPP_Change()
{
    // The caption serves as the key to the page's button, which is pressed alone and lends its
    // icon to the editor.
    const QString caption = kPageItems[int(m_editor->mode().editType)].caption();
    toolbar::pressOnly(*Toolbar, caption);
    m_editor->setIcon(Toolbar->Item(caption)->Icon(false));
}

// Called for each change to the document. The marks are set before the test for automatic update,
// so a change counts as unsaved even when no symbols are made for it.
void CodingWindow::LiveUpdateQR()
{
    setWindowModified(true);
    // The user's consent to lose changes covered the earlier ones, not this one.
    m_letGo = false;
    if (!m_editor->mLiveUpdate())
        return;
    m_result->showWaiting();
    // The last making may still be about to take the wheel away, which would hide it during this
    // wait.
    LiveTimer2.stop();
    m_editor->setBusy(true);
    UpdateQR();
}

void CodingWindow::makeSymbols()
{
    // This can be called while the timer is running. Stopping it prevents a second making, and
    // tells makeSymbolsIfDue that nothing is due any more.
    LiveTimer.stop();
    m_editor->setBusy(true);

    const DocumentState current = state();
    const Result<Payload> payload = payloadOf(current, m_editor->pages()->payloadFile(), gPref().mAddMixType);
    // If no payload can be formed, the result view receives the failure in place of symbols, and
    // the export button is then set by what the view holds.
    m_result->setResult(payload ? MakeQRcode(PreferModule::gQr(), *payload, current.settings, m_result->colours())
                                : Failure{kError_faltQR()});
    Toolbar->Item(kTb_ExpQr())->setEnabled(m_result->hasSymbols());
    LiveTimer2.start(kWheelDelay);
}

void CodingWindow::makeSymbolsIfDue()
{
    // The running timer is the sole record that the symbols lag behind the document. Without it,
    // this does nothing.
    if (LiveTimer.isActive())
        makeSymbols();
}

void CodingWindow::read(const QString& path, Opening opening)
{
    const std::optional<DocumentState> document = m_file.read(path, opening, state());
    if (!document) {
        // A hidden window was opened just for this document and goes away with it. A visible one
        // keeps its contents. It is deleted later, because this runs inside a timeout of
        // ReadTimer, which is a member of the window.
        if (!isVisible()) {
            RemoveWindowList();
            deleteLater();
        }
        return;
    }

    setState(*document);
    // At once, and also without automatic update: the symbols that are shown belong to another document.
    makeSymbols();
    showFile(path);
    // A copy is in no file of its own yet, so it counts as unsaved. This comes after setState, so
    // that signals from filling the fields do not decide the mark.
    setWindowModified(opening == Opening::AsCopy);
    controls::bringToFront(this);
}

bool CodingWindow::save(bool (DocumentFile::*how)(const DocumentState&, const QImage&))
{
    // The icon is to show the symbols of what is saved.
    makeSymbolsIfDue();
    // Without automatic update the symbols may belong to an earlier state, so an empty image is
    // passed. If the saving does not succeed, title and modified mark stay as they were.
    if (!(m_file.*how)(state(), m_editor->mLiveUpdate() ? m_result->resultPicture() : QImage()))
        return false;
    showFile(m_file.path());
    setWindowModified(false);
    return true;
}

/// The copy that failed, if it leaves changes that nothing else keeps. A document is copied once as it is.
std::optional<RecentCopies::Added> CodingWindow::keepCopy()
{
    const QByteArray document = serializeQrDocument(state());
    // A second attempt to close, or a close after keepCopiesForQuit, finds the same bytes and adds
    // no further copy to the recent ones.
    if (m_letGo || document == m_keptCopy)
        return std::nullopt;
    RecentCopies::Added copy = recentCopies().add(document);
    // There are three outcomes: a written copy is remembered, a failure for an unmodified document
    // is just reported, and a failure with unsaved changes goes back to the caller, who has to
    // ask.
    if (copy.written)
        m_keptCopy = document;
    else if (!isWindowModified())
        NivUtil::reportAutomaticWrite(copy.path, copy.written);
    else
        return copy;
    return std::nullopt;
}

/// Asks what becomes of the changes that `failed` could not keep; true if the window may close.
bool CodingWindow::mayClose(const RecentCopies::Added& failed)
{
    const QString question = u"書類の控え「%1」を保存できませんでした。\n%2\n\n"
                             u"このまま閉じると、変更した内容は失われます。別の場所に保存しますか？"_s.arg(
                                 controls::shownFileName(failed.path), failed.written.reason());
    switch (Desktop::current().ask(this, question, {u"別名で保存..."_s, u"保存しないで閉じる"_s, u"キャンセル"_s})) {
    case 0:
        // Giving up the save dialog makes this false, and the window stays open.
        return save(&DocumentFile::saveAs);
    case 1:
        return true;
    default:
        return false;
    }
}

/// `shownPath` is the file that the title bar stands for, which for a copy is not the document's own.
void CodingWindow::showFile(const QString& shownPath)
{
    const QString name = platform::shownPath(QFileInfo(m_file.path()).fileName());
    // The title names the document's own file in brackets, or stands alone when the document has
    // none.
    setTitle(name.isEmpty() ? kWindow_Title_QRGlyphwell() : u"%1 [%2]"_s.arg(kWindow_Title_QRGlyphwell(), name));
    setWindowFilePath(shownPath);
}

void CodingWindow::SaveAsSignature(int slot)
{
    // Slots count from 0 in the program but are passed to the preset window from 1, so slot 0
    // becomes 1. Without a result nothing is written.
    const std::optional<ReusePresetClass> preset = PresetWindow::DoPreset(this, slot + 1);
    if (!preset)
        return;
    if (const Result<> written = platform::writeFile(presetFile(slot), serializeQrDocument(state(), *preset)); !written)
        controls::showSaveFailure(this, presetFile(slot), written.reason());
}

// The counterpart of startingState: what is written here on closing or reuse is what the next
// window to be built begins with.
void CodingWindow::writePreviousData() const
{
    NivUtil::writeAutomatically(gPreviousDataFile2(), serializePreviousData(state()));
}

void CodingWindow::RemoveWindowList()
{
    gCWL().remove(this);
}

} // namespace maker
