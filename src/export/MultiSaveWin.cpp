/*
 * Runs the modal export from symbols to files. StartShow pads the symbols into equal cells, shows
 * the window and stores its controls afterwards; the three pages hold the cells and the settings
 * of their own kind. DoSave takes the current page as the choice of what to write, asks for a path
 * and, where needed, options, and lets PictureExporter do the writing. The order of the radio
 * buttons, the pages and SaveType must match, because one index serves them all.
 */
#include "export/MultiSaveWin.h"

#include "controls/BevelButton.h"
#include "controls/Dialogs.h"
#include "controls/Look.h"
#include "controls/PagePanel.h"
#include "export/AnimationPage.h"
#include "export/ExportTexts.h"
#include "export/ExporterDialog.h"
#include "export/FolderPage.h"
#include "export/PictureExporter.h"
#include "export/SheetPage.h"
#include "helpers/LumoLocalizeModule.h"

#include <QComboBox>
#include <QFileInfo>
#include <QRadioButton>

using namespace ExportTexts;
namespace Lumo = LumoLocalizeModule;

namespace {

constexpr int kTextSize = 10;
constexpr int kLargeTextSize = 12;

/// The pages, in their order.
enum SaveType { NumberedFiles, OneSheet, Animation };

// Keeps the order of kPictureTypes, which fileType relies on to turn the popup's row back into a
// type.
QStringList fileTypeNames()
{
    QStringList names;
    for (const PictureType type : platform::kPictureTypes)
        names << platform::pictureTypeInfo(type).name;
    return names;
}

} // namespace

std::optional<QString> MultiSaveWin::StartShow(QWidget* parent, ExportSettings& settings, const QList<QImage>& symbols,
                                               const QString& name, const QColor& backColor)
{
    // Must come before the pages are built, as they read the first cell without checking that
    // there is one.
    if (symbols.isEmpty() || std::ranges::any_of(symbols, &QImage::isNull)) {
        controls::beep();
        return std::nullopt;
    }
    MultiSaveWin window(parent, settings, exporting::cellsOf(symbols, backColor), name);
    window.exec();
    window.store(settings);
    return window.mFile;
}

MultiSaveWin::MultiSaveWin(QWidget* parent, const ExportSettings& settings, const QList<QImage>& cells, QString name)
    : Dialog({410, 410}, parent)
    , fname(std::move(name))
    , m_creator(settings.mQrExpCreator)
{
    setWindowTitle(u"Save QRCode Image"_s);
    buildForm(settings, cells);

    // The rows are set before the signals are connected, so the pages are told of zoom and type by
    // hand here. That also fills the size texts and the folder page's name column for the first
    // time.
    controls::selectRow(ZoomPM, settings.mQrExpPrevZoom);
    controls::selectRow(FileTypePM, settings.mQrExpPrevFType);
    ZoomPM_Change();
    m_folderPage->setFileType(fileType());
    connect(ZoomPM, &QComboBox::currentIndexChanged, this, &MultiSaveWin::ZoomPM_Change);
    connect(FileTypePM, &QComboBox::currentIndexChanged, this, [this] { m_folderPage->setFileType(fileType()); });

    for (const SaveType saveType : {NumberedFiles, OneSheet, Animation}) {
        // The signal also fires for the button that goes off, so just the one going on picks the
        // page.
        connect(SaveTypeRB[saveType], &QRadioButton::toggled, this, [this, saveType](bool on) {
            if (on)
                SaveTypeRB_Action(saveType);
        });
    }
    // A lone symbol is offered as one sheet, with the choice disabled. For a set, value falls back
    // to the first button if the stored number is outside the list. Checking comes after
    // connecting, because the toggled signal is what selects the page and adjusts the file type.
    const bool isSet = cells.size() > 1;
    SaveTypeRB.value(isSet ? settings.mQrExpPrevSaveType : OneSheet, SaveTypeRB[NumberedFiles])->setChecked(true);
    SaveTypeGB->setEnabled(isSet);
}

void MultiSaveWin::buildForm(const ExportSettings& settings, const QList<QImage>& cells)
{
    Panel& form = *content();
    SaveTypeGB = form.addGroup("SaveTypeGB", {10, 5, 390, 79}, Lumo::kCap_SaveType());
    SaveTypeRB = {
        SaveTypeGB->addRadioButton("SaveTypeRB0", {28, 30, 180, 20}, kCap_SaveInTheFolder()),
        SaveTypeGB->addRadioButton("SaveTypeRB1", {28, 54, 342, 20}, kCap_SaveOuttoOnePiece()),
        SaveTypeGB->addRadioButton("SaveTypeRB2", {210, 30, 180, 20}, kCap_SaveAsGIFAnim()),
    };
    ZoomPM = form.addPopup("ZoomPM", {122, 95, 50, 20}, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s});
    form.addCaption("StaticText4", {10, 95, 100, 20}, Lumo::kCap_ZoomOfExort(), ZoomPM, u'Z', Qt::AlignRight);
    SaveSettingPP = form.addPanel<PagePanel>("SaveSettingPP", Place{0, 120, 410, 230});
    m_folderPage = SaveSettingPP->addPage<FolderPage>(cells, settings);
    m_sheetPage = SaveSettingPP->addPage<SheetPage>(cells, settings);
    m_animationPage = SaveSettingPP->addPage<AnimationPage>(cells, settings);
    FileTypePM = form.addPopup("FileTypePM", {193, 379, 80, 20}, fileTypeNames());
    form.addCaption("StaticText3", {193, 359, 100, 20}, Lumo::kCap_FileFormat(), FileTypePM, u'F');
    BevelButton* save = form.addBevelButton("SaveQrBB", {305, 359, 80, 40}, Lumo::kCap_Save());
    BevelButton* cancel = form.addBevelButton("BevelButton1", {10, 377, 84, 22}, Lumo::kCap_Cancel());

    controls::setTextSize(&form, kTextSize);
    for (QRadioButton* button : std::as_const(SaveTypeRB))
        controls::setTextSize(button, kTextSize);
    for (QWidget* control : std::initializer_list<QWidget*>{SaveTypeGB, save, cancel})
        controls::setTextSize(control, kLargeTextSize);
    save->setDefault(true);
    connect(save, &QPushButton::clicked, this, &MultiSaveWin::DoSave);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void MultiSaveWin::store(ExportSettings& settings) const
{
    settings.mQrExpPrevSaveType = SaveSettingPP->currentIndex();
    settings.mQrExpPrevZoom = ZoomPM->currentIndex();
    settings.mQrExpPrevFType = FileTypePM->currentIndex();
    for (const ExportPage* page : SaveSettingPP->findChildren<ExportPage*>())
        page->store(settings);
}

void MultiSaveWin::SaveTypeRB_Action(int saveType)
{
    SaveSettingPP->setCurrentIndex(saveType);
    // An animation is written as GIF whatever the popup says, so the popup is set to GIF and
    // locked. The change also reaches the folder page through the popup's signal, and GIF stays
    // selected when another kind is chosen afterwards.
    if (saveType == Animation)
        FileTypePM->setCurrentText(platform::pictureTypeInfo(PictureType::Gif).name);
    FileTypePM->setEnabled(saveType != Animation);
}

void MultiSaveWin::ZoomPM_Change()
{
    for (ExportPage* page : SaveSettingPP->findChildren<ExportPage*>())
        page->setZoom(ZoomPM->currentIndex() + 1);
}

PictureType MultiSaveWin::fileType() const
{
    return platform::kPictureTypes[FileTypePM->currentIndex()];
}

void MultiSaveWin::DoSave()
{
    const PictureExporter exporter{.type = fileType(), .zoom = ZoomPM->currentIndex() + 1, .creator = m_creator};
    switch (SaveSettingPP->currentIndex()) {
    case NumberedFiles:
        return saveFolder(exporter);
    case OneSheet:
        return saveSheet(exporter);
    case Animation:
        return saveAnimation(exporter);
    }
}

// Takes a copy of the exporter, since askOptions writes the options into it. Cancelling either
// dialog returns to the open window.
void MultiSaveWin::saveFolder(PictureExporter exporter)
{
    const std::optional<QString> folder = controls::askFolder(this);
    if (!folder || !askOptions(exporter))
        return;

    // One file that cannot be written does not keep the others back; the first such is the one reported.
    QString subject = *folder;
    Result<> outcome;
    for (int index = 0; const QImage& cell : m_folderPage->cells()) {
        const QString path = *folder + u'/' + m_folderPage->fileName(index++);
        // The outcome starts as a success and turns into a failure once, which is why it is tested
        // along with the latest result.
        if (const Result<> written = exporter.SaveAsFormatPicture(path, cell); !written && outcome) {
            subject = path;
            outcome = written;
        }
    }
    finish(subject, outcome);
}

void MultiSaveWin::saveSheet(PictureExporter exporter)
{
    const std::optional<QString> path = askFile();
    if (!path)
        return;
    // Cancelled options close the window here, with nothing saved, whereas saveFolder leaves it
    // open.
    if (askOptions(exporter))
        finish(*path, exporter.SaveAsFormatPicture(*path, m_sheetPage->sheet().picture()));
    else
        reject();
}

// Asks for no options. The popup is locked to GIF on this page, so askFile proposes a GIF name.
void MultiSaveWin::saveAnimation(const PictureExporter& exporter)
{
    if (const std::optional<QString> path = askFile())
        finish(*path, exporter.SaveQRAsGIFPicture(*path, m_animationPage->cells(), m_animationPage->frameTime()));
}

std::optional<QString> MultiSaveWin::askFile()
{
    const FileType type = platform::declaredType(fileType());
    const QString proposal = exporting::writtenName(fname, fileType()) + type.Extensions.first();
    std::optional<QString> chosen = controls::askSaveFile(this, type, proposal);
    if (!chosen)
        return std::nullopt;

    // Cleaning may change the name that was chosen: outside GIF, a〜b becomes a~b. The save dialog
    // then dealt with another file than the one to be written, so replacing that one is confirmed
    // separately; a refusal counts as cancelling.
    const QFileInfo file(*chosen);
    const QString name = exporting::writtenName(file.fileName(), fileType());
    if (name == file.fileName())
        return chosen;
    const QString path = file.path() + u'/' + name;
    return controls::confirmReplacing(this, path) ? std::optional(path) : std::nullopt;
}

bool MultiSaveWin::askOptions(PictureExporter& exporter)
{
    // GIF keeps the default options without a dialog. For the other types, false tells the caller
    // that the user cancelled.
    if (exporter.type == PictureType::Gif)
        return true;
    const std::optional<PictureOptions> options = ExporterDialog::ask(this, exporter.type);
    exporter.options = options.value_or(PictureOptions());
    return options.has_value();
}

// Closes the window after a failure too, once it has been shown. StartShow returns mFile, which
// stays empty then, even if saveFolder wrote some of its files.
void MultiSaveWin::finish(const QString& path, const Result<>& written)
{
    if (written)
        mFile = path;
    else
        controls::showSaveFailure(this, path, written.reason());
    accept();
}
