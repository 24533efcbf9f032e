#include "reader/window/Window1.h"

#include "controls/Dialogs.h"
#include "export/MultiSaveWin.h"
#include "platform/Bundle.h"
#include "reader/document/PictureFiles.h"
#include "reader/pages/ResultPanel.h"
#include "reader/pages/TextPage.h"
#include "reader/shell/App.h"
#include "reader/shell/FileTypes.h"
#include "reader/shell/GlobalModule.h"
#include "reader/shell/MenuBar1.h"
#include "reader/window/DecodeToolbar.h"
#include "reader/window/FitIWClass.h"
#include "reader/window/PartListPage.h"
#include "reader/window/ResultExports.h"
#include "reader/window/SymbolInfoPage.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace reader {
namespace {

const QString kTitle = u"Scanmoor"_s;
constexpr std::chrono::seconds kSampleDelay(1);

bool clipboardHasPicture()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasImage();
}

} // namespace

Window1::Window1(App& app)
    : Window({600, 480})
    , m_app(app)
    , PreviewTimer(new QTimer(this))
{
    setTitle(kTitle);
    setMinimumContentSize({540, 440});
    setMenus(MenuBar1(), &app.commands());
    buildForm();
    connectControls();
    addCommands();
    SetZivoriSpecific({});

    PreviewTimer->setObjectName(u"PreviewTimer"_s);
    PreviewTimer->setSingleShot(true);
    PreviewTimer->callOnTimeout(this, [this] { DecodeQRcode(platform::bundlePicture(u"QRCodePre"_s)); });
    PreviewTimer->start(kSampleDelay);
}

void Window1::buildForm()
{
    Toolbar = content()->add<DecodeToolbar>("Toolbar", {0, 0, 600, 60, Follow::Width});
    ImageWell1 = content()->add<FitIWClass>("ImageWell1", {5, 73, 220, 220});
    ResultPP = content()->addPanel<ResultPanel>("ResultPP", Place{240, 75, 360, 400, Follow::Size});
    PartitionPP = content()->addPanel<PagePanel>("PartitionPP", Place{0, 305, 230, 170, Follow::Height});
    m_symbolInfo = PartitionPP->addPage<SymbolInfoPage>();
    m_partList = PartitionPP->addPage<PartListPage>();
    Toolbar->InitToolbar();
}

void Window1::connectControls()
{
    connect(this, &Window::activated, this, [this] { GlobalModule::gTw = this; });
    controls::acceptDrops(this, controls::Droppable::Files | controls::Droppable::Picture,
                          [this](const controls::Dropped& dropped) { Event_DropObject(dropped); });

    connect(Toolbar, &DecodeToolbar::saveRequested, this, &Window1::DoSaveQRCodePicture);
    connect(Toolbar, &DecodeToolbar::openRequested, this, qOverload<>(&Window1::DecodeQRcode));
    connect(Toolbar, &DecodeToolbar::shotRequested, this, &Window1::ScreenShot);
    connect(Toolbar, &DecodeToolbar::pageChosen, ResultPP, &ResultPanel::showPage);

    connect(ResultPP, &ResultPanel::pageShown, Toolbar, &DecodeToolbar::pressPage);
    connect(ResultPP, &ResultPanel::textExportRequested, this, &Window1::DoTextExport);
    connect(ResultPP, &ResultPanel::contentExportRequested, this, &Window1::DoExportContent);
    connect(ResultPP, &ResultPanel::vodafoneExportRequested, this, &Window1::DoExportVodafone);

    // Queued, so that the list is not refilled in the middle of its own double click.
    connect(m_partList, &PartListPage::morePartsRequested, this, qOverload<>(&Window1::DecodeQRcode),
            Qt::QueuedConnection);
    connect(m_partList, &PartListPage::targetChosen, this, [this](int target) {
        m_document.setTarget(target);
        ChangeResult();
    });
}

void Window1::addCommands()
{
    const auto paste = [this] { DecodeQRcode(QApplication::clipboard()->image()); };
    const auto save = [this] { DoSaveQRCodePicture(); };
    const auto hasText = [this] { return !ResultPP->textPage().text().isEmpty(); };
    const auto offered = [this](ResultPage page) {
        return [this, page] { return Toolbar->GetToolbarButtonEnabled(page); };
    };
    commands().add("FileClose", {[this] { close(); }});
    commands().add("FileSave", {save, [this] { return m_document.saveFile().isEmpty(); }});
    commands().add("FileSaveAs", {save, [this] { return !m_document.saveFile().isEmpty(); }});
    commands().add("ExportTextExport", {[this] { DoTextExport(); }, hasText});
    commands().add("ExportContentExport", {[this] { DoExportContent(); }, offered(ResultPage::Content)});
    commands().add("ExportVodafoneExport", {[this] { DoExportVodafone(); }, offered(ResultPage::VodafoneData)});
    commands().add("EditPaste", {paste, clipboardHasPicture});
}

void Window1::closeEvent(QCloseEvent*)
{
    GlobalModule::gTw.clear();
}

void Window1::Event_DropObject(const controls::Dropped& dropped)
{
    for (const QString& path : dropped.files)
        decodeFilesAt(path);
    DecodeQRcode(dropped.picture);
}

void Window1::ScreenShot()
{
    m_app.shotWin().Shot([&app = m_app, asker = QPointer(this)](const QImage& picture) {
        (asker && asker->isVisible() ? asker.data() : app.openWindow())->DecodeQRcode(picture);
    });
}

void Window1::DecodeQRcode()
{
    const bool wantsFolder = QApplication::keyboardModifiers().testFlag(Qt::AltModifier);
    if (const auto path = wantsFolder ? controls::askFolder(this) : controls::askOpenFile(this, {FileTypes::pAny}))
        decodeFilesAt(*path);
}

void Window1::decodeFilesAt(const QString& path)
{
    for (const QString& file : filesAt(path)) {
        DecodeQRcode(file);
        repaint();
    }
}

void Window1::DecodeQRcode(const QString& file)
{
    if (m_document.isFull())
        return m_app.openWindow()->DecodeQRcode(file);
    PictureFile pictures(file);
    QImage picture = pictures.nextPicture();
    setSource(picture.isNull() ? QString() : file);
    for (; !picture.isNull(); picture = pictures.nextPicture())
        decode(picture);
}

void Window1::DecodeQRcode(const QImage& picture)
{
    if (picture.isNull())
        return;
    if (!m_document.isFull())
        setSource({});
    decode(picture);
}

void Window1::setSource(const QString& file)
{
    m_document.setSource(file);
    setTitle(kTitle);
}

void Window1::decode(const QImage& picture)
{
    if (m_document.isFull())
        return m_app.openWindow()->DecodeQRcode(picture);
    PreviewTimer->stop();
    if (const Result<> decoded = m_document.decode(picture))
        showDocument();
    else
        showFailure(decoded.reason(), picture);
}

void Window1::showFailure(const QString& reason, const QImage& picture)
{
    m_symbolInfo->clear();
    SetZivoriSpecific({});
    ResultPP->textPage().setError(reason);
    ImageWell1->orgPic = picture;
    ImageWell1->DrawPicture();
}

void Window1::showDocument()
{
    const QRCodeStackClass& stack = m_document.stack();
    m_partList->list(stack);
    PartitionPP->setCurrentWidget(stack.IsPartition() ? static_cast<QWidget*>(m_partList) : m_symbolInfo);
    ChangeResult();
    showSavedState();
    SetZivoriSpecific(payloads());
}

void Window1::showSavedState()
{
    const QString& file = m_document.saveFile();
    setTitle(file.isEmpty() ? kTitle : QFileInfo(file).fileName());
    setWindowFilePath(file);
    setWindowModified(file.isEmpty());
    Toolbar->offerSave(file.isEmpty() && m_document.canBeSaved());
}

void Window1::ChangeResult()
{
    const QRCodeStackClass& stack = m_document.stack();
    m_symbolInfo->describe(stack);
    ImageWell1->orgPic = stack.GetPicture();
    ImageWell1->DrawPicture();
    ResultPP->textPage().setResult({stack.GetResultWords(), stack.GetDataWords(), stack.GetCodeWords()});
}

void Window1::SetZivoriSpecific(const ZivoriSpecificClass& payloads)
{
    const QList<ResultPage> pages = ResultPP->fill(payloads);
    Toolbar->offerPages(pages);
    ResultPP->showPage(pages.value(0, ResultPage::Text));
}

ZivoriSpecificClass Window1::payloads() const
{
    return m_document.stack().sic().value_or(ZivoriSpecificClass());
}

void Window1::DoTextExport()
{
    exportText(this, ResultPP->textPage().text(), m_document.textName());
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
    if (!m_document.canBeSaved())
        return;
    ExportSettings& settings = GlobalModule::gPref.exportSettings;
    if (const auto saved = MultiSaveWin::StartShow(this, settings, m_document.stack().pictures(), m_document.name())) {
        m_document.markSaved(*saved);
        showSavedState();
    }
}

} // namespace reader
