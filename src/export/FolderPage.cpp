/*
 * Builds numbered file names from a text, a separator and a cell's index, and lists them beside
 * thumbnails. A change to one of the three naming controls, or to the file type, refills the name
 * column through fileName. MultiSaveWin calls the same fileName when it writes, so the list
 * follows the rule that names the files.
 */
#include "export/FolderPage.h"

#include "controls/EditFields.h"
#include "controls/ListBox.h"
#include "export/ExportTexts.h"
#include "export/PictureExporter.h"
#include "export/Sheet.h"

#include <QComboBox>
#include <QLabel>

using namespace ExportTexts;

namespace {

constexpr QSize kThumbnailSize(50, 50);
constexpr int kThumbnailColumn = 0;
constexpr int kNameColumn = 1;

} // namespace

FolderPage::FolderPage(const Place& place, const QList<QImage>& cells, const ExportSettings& settings)
    : ExportPage(place, cells)
{
    // An empty stored name gives way to the localised default, so the proposed names are not bare
    // numbers.
    const QString name = settings.mQrExpPrevFileName.isEmpty() ? kFileName_Untitled() : settings.mQrExpPrevFileName;
    FileNameEF = addEditField("FileNameEF", {106, 125, 200, 20}, name);
    addCaption("StaticText12", {19, 125, 80, 20}, kCap_FileName(), FileNameEF, u'N', Qt::AlignRight);
    NumberTypePM = addPopup("NumberTypePM", {106, 151, 160, 20}, {kCap_AheadOfTheFilename(), kCap_AfterTheFilename()});
    addCaption("StaticText13", {19, 151, 80, 20}, kCap_Numbering(), NumberTypePM, u'U', Qt::AlignRight);
    NumberSpaceEF = addEditField("NumberSpaceEF", {276, 151, 30, 20}, settings.mQrExpPrevSpace);
    FileNameLB = addListBox("FileNameLB", {39, 183, 340, 130}, {kCap_QRImage(), kCap_ExportFileName()});
    EachImageSizeST = addLabel("EachImageSizeST", {46, 314, 200, 20});

    controls::selectRow(NumberTypePM, settings.mQrExpPrevNumPos);
    FileNameLB->setIconSize(kThumbnailSize);
    FileNameLB->setColumnWidth(kThumbnailColumn, 60);
    // Rows are added in cell order, since SetFileNameListBox takes the row as the cell's index.
    // The name column stays blank until setFileType or an edit fills it.
    for (const QImage& cell : cells) {
        const QPixmap thumbnail = exporting::GetFitPicture(cell, kThumbnailSize, 0, Qt::white, devicePixelRatio());
        FileNameLB->addRow({})->setIcon(kThumbnailColumn, thumbnail);
    }

    connect(FileNameEF, &QLineEdit::textChanged, this, &FolderPage::SetFileNameListBox);
    connect(NumberTypePM, &QComboBox::currentIndexChanged, this, &FolderPage::SetFileNameListBox);
    connect(NumberSpaceEF, &QLineEdit::textChanged, this, &FolderPage::SetFileNameListBox);
}

void FolderPage::store(ExportSettings& settings) const
{
    settings.mQrExpPrevFileName = FileNameEF->text();
    settings.mQrExpPrevNumPos = NumberTypePM->currentIndex();
    settings.mQrExpPrevSpace = NumberSpaceEF->text();
}

void FolderPage::setFileType(PictureType type)
{
    m_type = type;
    SetFileNameListBox();
}

QString FolderPage::fileName(int index) const
{
    // The whole numbered name is cleaned, as the separator may hold a slash too; the extension is
    // added afterwards.
    return exporting::writtenName(GetNumberingFileName(index), m_type) + platform::pictureTypeInfo(m_type).extension;
}

void FolderPage::CalcExportPicSize()
{
    EachImageSizeST->setText(cellSizeText());
}

QString FolderPage::GetNumberingFileName(int index) const
{
    // Counting starts at 0 with at least two digits: index 7 gives 07, and 120 stays 120. With the
    // name QR and the separator -, index 3 becomes 03-QR or QR-03.
    const QString number = QString::number(index).rightJustified(2, u'0');
    const bool numberAhead = NumberTypePM->currentIndex() == 0;
    return numberAhead ? number + NumberSpaceEF->text() + FileNameEF->text()
                       : FileNameEF->text() + NumberSpaceEF->text() + number;
}

void FolderPage::SetFileNameListBox()
{
    for (int row = 0; row < FileNameLB->rowCount(); ++row)
        FileNameLB->topLevelItem(row)->setText(kNameColumn, fileName(row));
}
