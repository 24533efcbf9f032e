/*
 * Runs a decode window: it takes pictures from files, drops, the clipboard or the screen, has them
 * read on another thread and shows the symbols found, for saving or export. A source waits in
 * `m_waiting` until `readNext` makes it the current `Run`. The batches come back through
 * `takeSteps`, which spreads the records over one or more windows, and `endReading` goes on to the
 * next source. Taking a record changes the document and some pending marks; `showTaken` later
 * brings the controls in line with them.
 */
#include "reader/window/Window1.h"

#include "controls/Dialogs.h"
#include "export/MultiSaveWin.h"
#include "platform/Bundle.h"
#include "platform/Clipboard.h"
#include "platform/Files.h"
#include "reader/capture/ShotWin.h"
#include "reader/document/PastedPicture.h"
#include "reader/document/PictureFiles.h"
#include "reader/filetypes/FileTypes.h"
#include "reader/pages/ResultPanel.h"
#include "reader/pages/TextPage.h"
#include "reader/settings/GlobalModule.h"
#include "reader/window/DecodeToolbar.h"
#include "reader/window/FitIWClass.h"
#include "reader/window/PartListPage.h"
#include "reader/window/ResultExports.h"
#include "reader/window/SymbolInfoPage.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>

namespace reader {
namespace {

const QString kTitle = u"Scanmoor"_s;
constexpr std::chrono::seconds kSampleDelay(1);

bool clipboardHasPicture()
{
    return offersPaste(platform::clipboardFormats());
}

} // namespace

Window1::Window1(DecodeHost& host)
    : Window({600, 480})
    , m_host(host)
    , m_reading({
          .steps = [this](std::vector<ReadStep>& steps) { takeSteps(steps); },
          .progressed = [this](const QString& file, qint64 done,
                               qint64 total) { m_readingBar->showProgress(file, done, total); },
          .finished = [this] { endReading(); },
      })
    , PreviewTimer(new QTimer(this))
{
    setTitle(kTitle);
    setMinimumContentSize({540, 440});
    setMenus(host.windowMenus(), &host.programCommands());
    buildForm();
    connectControls();
    addCommands();
    // An empty payload leaves the text page as the one to show. This needs the controls that
    // `buildForm` made.
    SetZivoriSpecific({});
    Toolbar->offerSave(false);
    gDecodeWindows().add(this);

    PreviewTimer->setObjectName(u"PreviewTimer"_s);
    PreviewTimer->setSingleShot(true);
    PreviewTimer->callOnTimeout(this, [this] { DecodeQRcode(platform::bundlePicture(u"QRCodePre"_s)); });
    PreviewTimer->start(kSampleDelay);
    // The sample only fills a window in which nobody has begun to write: its text would replace what was typed.
    qApp->installEventFilter(this);
}

// The filter sits on the application and so sees the events of other windows too; hence the test
// for a widget of this window. It watches without consuming: the event goes on to the base class
// in either case.
bool Window1::eventFilter(QObject* watched, QEvent* event)
{
    if (PreviewTimer->isActive() && event->type() == QEvent::KeyPress && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == this) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        // A paste counts as writing, and so does a key that gives text without Ctrl or Alt: `a`
        // stops the sample, while Ctrl+C or an arrow key, which has no text, lets it come.
        const bool writes =
            key->matches(QKeySequence::Paste)
            || (!key->text().isEmpty() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)));
        if (writes)
            PreviewTimer->stop();
    }
    return Window::eventFilter(watched, event);
}

Window1::~Window1() = default;

void Window1::buildForm()
{
    Toolbar = content()->add<DecodeToolbar>("Toolbar", {0, 0, 600, 60, Follow::Width});
    ImageWell1 = content()->add<FitIWClass>("ImageWell1", {5, 73, 220, 220});
    ResultPP = content()->addPanel<ResultPanel>("ResultPP", Place{240, 75, 360, 400, Follow::Size});
    // Holds two pages in the same place; `showDocument` chooses between them.
    PartitionPP = content()->addPanel<PagePanel>("PartitionPP", Place{0, 305, 230, 170, Follow::Height});
    m_symbolInfo = PartitionPP->addPage<SymbolInfoPage>();
    m_partList = PartitionPP->addPage<PartListPage>();
    Toolbar->InitToolbar();

    // Over the foot of the well, which shows nothing of the pictures while they are read.
    m_readingBar = new ReadingBar(ImageWell1);
    m_readingBar->hide();
}

void Window1::connectControls()
{
    connect(this, &Window::activated, this, [this] { gDecodeWindows().setTarget(this); });
    controls::acceptDrops(this, controls::Droppable::Files | controls::Droppable::Picture,
                          [this](const controls::Dropped& dropped) { Event_DropObject(dropped); });

    connect(m_readingBar, &ReadingBar::stopRequested, this, &Window1::stopReading);
    // The window is as before after such a paste, which would otherwise look as if it had not been asked for.
    connect(&platform::ClipboardSilence::instance(), &platform::ClipboardSilence::ownerSilent, this,
            [this](QClipboard::Mode mode) {
                // The signal comes from an object that the windows share, so without this test
                // each of them would show the notice.
                if (isActiveWindow())
                    m_readingBar->showNotice(
                        mode == QClipboard::Selection
                            ? u"選択したテキストを持つプログラムが応答しないため、ペーストできません"_s
                            : u"クリップボードを持つプログラムが応答しないため、ペーストできません"_s);
            });
    connect(Toolbar, &DecodeToolbar::saveRequested, this, &Window1::DoSaveQRCodePicture);
    connect(Toolbar, &DecodeToolbar::openRequested, this, qOverload<>(&Window1::DecodeQRcode));
    connect(Toolbar, &DecodeToolbar::shotRequested, this, &Window1::ScreenShot);
    // Toolbar and panel are wired both ways: a button shows its page, and a page shown by other
    // means presses its button. Code that calls `showPage` therefore need not touch the buttons.
    connect(Toolbar, &DecodeToolbar::pageChosen, ResultPP, &ResultPanel::showPage);

    connect(ResultPP, &ResultPanel::pageShown, Toolbar, &DecodeToolbar::pressPage);
    connect(ResultPP, &ResultPanel::textExportRequested, this, &Window1::DoTextExport);
    connect(ResultPP, &ResultPanel::contentExportRequested, this, &Window1::DoExportContent);
    connect(ResultPP, &ResultPanel::vodafoneExportRequested, this, &Window1::DoExportVodafone);

    // Queued, so that the list is not refilled in the middle of its own double click.
    connect(m_partList, &PartListPage::morePartsRequested, this, qOverload<>(&Window1::DecodeQRcode),
            Qt::QueuedConnection);
    connect(m_partList, &PartListPage::targetChosen, this, [this](int target) {
        // The order matters: `ChangeResult` reads the stack at its new target, and
        // `showSavedState` asks the text page that `ChangeResult` has just filled.
        m_document.setTarget(target);
        ChangeResult();
        showSavedState();
    });
}

void Window1::addCommands()
{
    const auto paste = [this] { pastePicture(); };
    const auto save = [this] { DoSaveQRCodePicture(); };
    const auto hasText = [this] { return ResultPP->textPage().canExport(); };
    // Makes the check for a page's command from the state of its toolbar button, so that menu and
    // toolbar agree.
    const auto offered = [this](ResultPage page) {
        return [this, page] { return Toolbar->GetToolbarButtonEnabled(page); };
    };
    commands().add("FileClose", {[this] { close(); }});
    // This and the next command run the same action, and at most one of them is enabled: this one
    // while the document has no save file, the other once it has.
    commands().add("FileSave", {save, [this] { return showsSymbols() && m_document.saveFile().isEmpty(); }});
    commands().add("FileSaveAs", {save, [this] { return showsSymbols() && !m_document.saveFile().isEmpty(); }});
    commands().add("ExportTextExport", {[this] { DoTextExport(); }, hasText});
    commands().add("ExportContentExport", {[this] { DoExportContent(); }, offered(ResultPage::Content)});
    commands().add("ExportVodafoneExport", {[this] { DoExportVodafone(); }, offered(ResultPage::VodafoneData)});
    // A picture goes before the text that the same copy may have put beside it.
    commands().add("EditPaste", {.run = paste, .enabled = clipboardHasPicture, .beforeFocus = true});
}

/// The pictures of one source: a file, the files of a folder, or what is dropped at once. They go to one window until
/// that holds a complete set, and then to the window that the next of them opens.
struct Window1::Run {
    // The window may be deleted between two batches. The pointer is then null, and `windowFor`
    // opens another window for the rest of the run.
    QPointer<Window1> window;
    /// The file that the pictures come from now: empty for none, and unset for a pasted or captured picture, which
    /// leaves the window with the file that it had.
    std::optional<QString> file;
    bool completed = false; ///< Whether this run completed the set of `window`.
    Source source;
    QList<QPointer<Window1>> taking; ///< The windows that took pictures which they do not show yet.
};

void Window1::Event_DropObject(const controls::Dropped& dropped)
{
    std::optional<LoosePicture> picture;
    if (!dropped.picture.isNull())
        picture = LoosePicture{.pixels = dropped.picture};
    // What is dropped at once makes one source, and so one run.
    read({dropped.files, picture, QString()});
}

void Window1::ScreenShot()
{
    // The picture may come after this window has been closed. The guarded pointer tells, and a new
    // window then takes the picture; for the same reason the host is captured by itself and not
    // through `this`.
    m_host.shotWin().Shot([&host = m_host, asker = QPointer(this)](const QImage& picture) {
        (asker && asker->isVisible() ? asker.data() : host.openWindow())->DecodeQRcode(picture);
    });
}

void Window1::DecodeQRcode()
{
    // Alt, held when the command is given, asks for a folder instead of a file.
    const bool wantsFolder = QApplication::keyboardModifiers().testFlag(Qt::AltModifier);
    if (const auto path = wantsFolder ? controls::askFolder(this) : controls::askOpenFile(this, {FileTypes::pAny}))
        decodeFilesAt(*path);
}

void Window1::decodeFilesAt(const QString& path)
{
    read({{path}});
}

void Window1::DecodeQRcode(const QString& file)
{
    read({{file}});
}

void Window1::DecodeQRcode(const QImage& picture)
{
    if (!picture.isNull())
        read({.picture = LoosePicture{.pixels = picture}});
}

void Window1::pastePicture()
{
    const std::unique_ptr<QMimeData> data = platform::clipboardContent(pastedFormats());
    if (!data)
        return;
    // Copied files are looked at only when the clipboard offers no picture.
    if (!offersPicture(*data)) {
        pasteFiles(*data);
        return;
    }
    read({.picture = pastedPicture(*data)});
}

// Ends the current reading and drops the sources that wait behind it. Records that the run has
// already taken are still shown.
void Window1::stopReading()
{
    m_reading.stop();
    m_waiting.clear();
    m_readingBar->hide();
    // Moving the run out also leaves `m_run` empty, without which `readNext` would start nothing
    // more.
    if (const std::unique_ptr<Run> run = std::move(m_run))
        showRun(*run);
}

/// A copied file is read as if it were dropped; what is not on this computer is never fetched.
void Window1::pasteFiles(const QMimeData& data)
{
    if (const QStringList files = controls::localFiles(data); !files.isEmpty()) {
        Event_DropObject({.files = files});
        return;
    }
    const QString address = data.urls().value(0).toDisplayString();
    // Nothing is read here. The run serves to find the window for the message: this one, or a new
    // one if this one already holds a full set.
    Run run{this};
    windowFor(run, nullptr)->refuse(u"「%1」はこのコンピュータのファイルではないため、読み込みません。"_s.arg(address));
    showRun(run);
}

// Sources are read one at a time, in the order in which they came: what is dropped during a
// reading waits for its end.
void Window1::read(Source source)
{
    m_waiting.push_back(std::move(source));
    readNext();
}

void Window1::readNext()
{
    // A run that is set means that a reading is under way; `endReading` calls this again when it
    // is over.
    if (m_run || m_waiting.empty())
        return;
    m_run = std::make_unique<Run>(Run{.window = this, .source = std::move(m_waiting.front())});
    m_waiting.pop_front();
    const Source& source = m_run->source;
    PreviewTimer->stop();
    // Pixels that are given are only looked for symbols, which takes no time worth showing.
    if (!source.paths.isEmpty() || source.picture->type) {
        // The first path stands for the work until the reader reports progress of its own. The
        // total of 0 gives a bar without steps.
        m_readingBar->showProgress(source.paths.value(0, u"ペーストした画像"_s), 0, 0);
        m_readingBar->show();
        m_readingBar->raise();
    }
    m_reading.start(source);
}

void Window1::takeSteps(std::vector<ReadStep>& steps)
{
    // Batches arrive only between the start of a reading and its end or stop, and `m_run` is set
    // for just that time.
    Run& run = *m_run;
    for (ReadStep& step : steps) {
        if (const auto* source = std::get_if<SourceStep>(&step))
            run.file = source->file;
        else if (const auto* symbol = std::get_if<SymbolStep>(&step))
            takeSymbols(run, symbol->symbols, symbol->picture);
        else if (const auto* refusal = std::get_if<RefusalStep>(&step))
            refuseFile(run, refusal->file, refusal->reason);
    }
    // Showing waits for the end of the batch: a window that took 16 parts from it is redrawn once,
    // not 16 times.
    showRun(run);
}

void Window1::endReading()
{
    m_readingBar->hide();
    // The run has to be out of `m_run` before `readNext`, which returns at once while one is set.
    const std::unique_ptr<Run> run = std::move(m_run);
    showRun(*run);
    readNext();
}

void Window1::showRun(Run& run)
{
    // The list is emptied first, so a window is shown once for what it took. Windows that have
    // been deleted since are null and are passed over.
    for (const QPointer<Window1>& window : std::exchange(run.taking, {})) {
        if (window)
            window->showTaken();
    }
}

void Window1::refuseFile(Run& run, const QString& file, const QString& reason)
{
    // Null is the answer for a repeated record only, and none is passed here.
    Window1* window = windowFor(run, nullptr);
    window->setSource({});
    window->refuse(u"「%1」を開けませんでした。\n%2"_s.arg(platform::shownPath(QFileInfo(file).fileName()), reason));
}

void Window1::takeSymbols(Run& run, const Result<std::vector<QRCodeDataClass>>& symbols, const QImage& picture)
{
    if (!symbols) {
        // A picture that failed as a whole is passed on like one failed record, so that its reason
        // and its pixels reach a window.
        takeSymbol(run, symbols.failure(), picture);
        return;
    }
    for (const QRCodeDataClass& record : *symbols)
        takeSymbol(run, record, picture);
}

void Window1::takeSymbol(Run& run, const Result<QRCodeDataClass>& record, const QImage& picture)
{
    if (Window1* window = windowFor(run, record ? &*record : nullptr)) {
        window->take(record, picture, run.file);
        // Lets `windowFor` tell a set that this run has filled from one that was full before the
        // run began.
        run.completed = window->m_document.isFull();
    }
}

/// Null for a record that the run has already given to its window.
Window1* Window1::windowFor(Run& run, const QRCodeDataClass* record)
{
    if (!run.window || run.window->m_document.isFull()) {
        // A folder with parts 1, 2 and 3 of a set of three and then part 2 again gives one window,
        // as the repeat is dropped. If the set was full before this run, `completed` is false, and
        // the same part opens a new window.
        if (run.window && run.completed && record && run.window->m_document.repeats(*record))
            return nullptr;
        run.window = m_host.openWindow();
        run.completed = false;
    }
    if (!run.taking.contains(run.window))
        run.taking << run.window;
    return run.window;
}

void Window1::take(const Result<QRCodeDataClass>& record, const QImage& picture, const std::optional<QString>& file)
{
    // The window may have been opened for this very run, with its own sample still due, which
    // would replace the result.
    PreviewTimer->stop();
    if (file)
        setSource(*file);
    if (record) {
        m_document.add(*record);
        m_documentTaken = true;
        // The later outcome wins. A success forgets the failure before it, while a failure leaves
        // `m_documentTaken` as it is, so that the document is shown first and the failure over it.
        m_failureTaken.reset();
    } else {
        m_failureTaken.emplace(record.reason(), picture);
    }
}

void Window1::refuse(const QString& message)
{
    PreviewTimer->stop();
    m_failureTaken.emplace(message, QImage());
}

void Window1::showTaken()
{
    // Each mark is reset as it is read, so a later batch that brings this window nothing new does
    // not redraw it.
    if (std::exchange(m_documentTaken, false))
        showDocument();
    if (const auto failure = std::exchange(m_failureTaken, std::nullopt))
        showFailure(failure->first, failure->second);
}

void Window1::setSource(const QString& file)
{
    m_document.setSource(file);
    setTitle(kTitle);
}

void Window1::showFailure(const QString& reason, const QImage& picture)
{
    m_symbolInfo->clear();
    SetZivoriSpecific({});
    ResultPP->textPage().setError(reason);
    // A picture that fails is shown so that the user sees why; without one, the symbol before would mislead.
    ImageWell1->clear();
    ImageWell1->orgPic = picture;
    // With a null picture this returns at once, and the well stays empty.
    ImageWell1->DrawPicture();
    Toolbar->offerSave(false);
}

void Window1::showDocument()
{
    const QRCodeStackClass& stack = m_document.stack();
    // `list` sends no signal, so the result and the saved state are brought up to date by hand
    // below.
    m_partList->list(stack);
    PartitionPP->setCurrentWidget(stack.IsPartition() ? static_cast<QWidget*>(m_partList) : m_symbolInfo);
    ChangeResult();
    showSavedState();
    // Done for a new document but not for a change of target: going from part to part does not
    // choose a page anew.
    SetZivoriSpecific(payloads());
}

void Window1::showSavedState()
{
    // Title, modified mark and save button all follow from this name, which is empty as long as
    // the document is unsaved.
    const QString& file = m_document.saveFile();
    setTitle(file.isEmpty() ? kTitle : platform::shownPath(QFileInfo(file).fileName()));
    setWindowFilePath(file);
    setWindowModified(file.isEmpty());
    Toolbar->offerSave(file.isEmpty() && showsSymbols());
}

/// Whether the window shows the single symbol or the complete set that a save would write.
bool Window1::showsSymbols() const
{
    return m_document.canBeSaved() && !ResultPP->textPage().showsError();
}

void Window1::ChangeResult()
{
    const QRCodeStackClass& stack = m_document.stack();
    m_symbolInfo->describe(stack);
    // Has to be set before each drawing, since `DrawPicture` lets go of it.
    ImageWell1->orgPic = stack.GetPicture();
    ImageWell1->DrawPicture();
    ResultPP->textPage().setResult({stack.GetResultWords(), stack.GetDataWords(), stack.GetCodeWords()});
}

void Window1::SetZivoriSpecific(const ZivoriSpecificClass& payloads)
{
    // The pages that the payloads fill decide both which buttons are enabled and which page opens:
    // the first of them, or the text page if there is none.
    const QList<ResultPage> pages = ResultPP->fill(payloads);
    Toolbar->offerPages(pages);
    ResultPP->showPage(pages.value(0, ResultPage::Text));
}

ZivoriSpecificClass Window1::payloads() const
{
    // Without payloads the answer is an empty object, so callers need to test only the member that
    // they want.
    return m_document.stack().sic().value_or(ZivoriSpecificClass());
}

void Window1::DoTextExport()
{
    // Asked here as well, because the panel's own request does not pass through the check of the
    // menu command.
    if (ResultPP->textPage().canExport())
        exportText(this, ResultPP->textPage().exportedBytes(), m_document.textName());
}

void Window1::DoExportContent()
{
    if (const std::optional<ZivoriContentClass> content = payloads().kc)
        exportContent(this, *content, m_document.contentName());
}

void Window1::DoExportVodafone()
{
    if (const std::optional<VodafoneClass> data = payloads().kv)
        exportItems(this, data->items, m_document.name());
}

void Window1::DoSaveQRCodePicture()
{
    if (!showsSymbols())
        return;
    ExportSettings& settings = GlobalModule::gPref().exportSettings;
    // The pictures of the whole stack are offered, whichever part is shown. Without an answer the
    // document keeps its unsaved state.
    if (const auto saved = MultiSaveWin::StartShow(this, settings, m_document.stack().pictures(), m_document.name())) {
        m_document.markSaved(*saved);
        showSavedState();
    }
}

} // namespace reader
