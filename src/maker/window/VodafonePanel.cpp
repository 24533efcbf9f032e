#include "maker/window/VodafonePanel.h"

#include "controls/BevelButton.h"
#include "controls/Dialogs.h"
#include "controls/EditFields.h"
#include "controls/Look.h"
#include "helpers/LumoLocalizeModule.h"
#include "maker/document/Choices.h"
#include "maker/document/ContentFile.h"
#include "maker/persist/FileTypes.h"
#include "maker/window/VfDataClass.h"
#include "mobile/VodafoneModule.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/PictureCodec.h"

#include <QComboBox>
#include <QLabel>

namespace maker {
namespace {

using enum VodafoneItemType;

constexpr std::array kAddableTypes{HiddenUrl, Text, Jpeg, Png, Binary, Smd, Smaf, Eva};
constexpr int kAllowedRow = 0;
constexpr int kForbiddenRow = 1;

const QString kHiddenLinkAddress = u"http://www.example.com/hidden.html"_s;

bool allows(const QComboBox* permission)
{
    return permission->currentIndex() == kAllowedRow;
}

void setAllowed(QComboBox* permission, bool allowed)
{
    permission->setCurrentIndex(allowed ? kAllowedRow : kForbiddenRow);
}

const FileType& sourceFileType(VodafoneItemType type)
{
    switch (type) {
    case Png:
        return FileTypes::pImagePng;
    case Smd:
        return FileTypes::pVodafoneSmd;
    case Smaf:
        return FileTypes::pVodafoneSmaf;
    case Eva:
        return FileTypes::pVodafoneEva;
    default:
        return FileTypes::pAny;
    }
}

/// The bytes of a file for an item. Any picture will do for a JPEG item, but only a whole one, since the phone would
/// show what it lacks.
Result<QByteArray> itemData(const QString& path, VodafoneItemType type)
{
    Result<QByteArray> data = platform::readFile(path);
    if (!data)
        return data;
    if (data->isEmpty())
        return Failure{u"ファイルが空です。"_s};
    const std::optional<PictureType> held = platform::pictureTypeOfContent(*data);
    if (type == Png && held != PictureType::Png)
        return Failure{u"PNG形式の画像ではありません。"_s};
    if (type == Jpeg && held != PictureType::Jpeg)
        return convertedToJpeg(*data);
    if (type == Png || type == Jpeg) {
        if (const Result<QImage> picture = platform::decodePicture(*data, *held); !picture)
            return picture.failure();
    }
    return data;
}

/// The data of an item from a file that the user chooses; one that cannot be used says why.
std::optional<QByteArray> askItemData(QWidget* parent, VodafoneItemType type)
{
    const std::optional<QString> path = controls::askOpenFile(parent, {sourceFileType(type)});
    if (!path)
        return std::nullopt;
    const Result<QByteArray> data = itemData(*path, type);
    if (!data) {
        controls::showOpenFailure(parent, *path, data.reason());
        return std::nullopt;
    }
    return *data;
}

} // namespace

VodafonePanel::VodafonePanel(const Place& place)
    : EditPanel(place)
{
    addPermissionRows();
    const Place itemPlace{20, 168, 360, 164, Follow::Size};
    VfEdit = addTextArea("VfEdit", itemPlace);
    VfCan = addParagraph("VfCan", itemPlace);
    VfLb = add<VfDataClass>("VfLb", {20, 337, 360, 90, Follow::Width | Follow::Bottom});
    addListButtons();

    connect(VfEdit, &QPlainTextEdit::textChanged, this, &VodafonePanel::VfEdit_TextChange);
    connect(VfLb, &ListBox::selectedRowChanged, this, &VodafonePanel::VfLb_Change);
    VfLb_Change();
}

VodafoneClass VodafonePanel::content() const
{
    return {allows(VfDataSavePM), allows(VfDataTransPM), allows(VfMediaSavePM), allows(VfMediaTransPM), VfLb->vf.items};
}

void VodafonePanel::setContent(const VodafoneClass& content)
{
    setAllowed(VfDataSavePM, content.canSaveAll);
    setAllowed(VfDataTransPM, content.canTransAll);
    setAllowed(VfMediaSavePM, content.canSaveMedia);
    setAllowed(VfMediaTransPM, content.canTransMedia);
    if (VfLb->vf.items != content.items) {
        VfLb->vf.items = content.items;
        itemsChanged(-1);
    }
}

bool VodafonePanel::takesPicture(const QString& mimeType) const
{
    return mimeType == FileTypes::pImageJpeg.Name || mimeType == FileTypes::pImagePng.Name;
}

void VodafonePanel::PictureDataPasteToContent(const QString& mimeType, const QByteArray& data)
{
    append(mimeType == FileTypes::pImageJpeg.Name ? Jpeg : Png, data);
}

void VodafonePanel::addPermissionRows()
{
    addLabel("LabelST24", {22, 120, 86, 20}, u"データ全体:"_s);
    VfDataSavePM = addPopup("VfDataSavePM", {110, 120, 80, 20}, choices::savePermissions());
    VfDataTransPM = addPopup("VfDataTransPM", {195, 120, 80, 20}, choices::transferPermissions());
    addLabel("LabelST25", {22, 143, 86, 20}, u"メディアデータ:"_s);
    VfMediaSavePM = addPopup("VfMediaSavePM", {110, 143, 80, 20}, choices::savePermissions());
    VfMediaTransPM = addPopup("VfMediaTransPM", {195, 143, 80, 20}, choices::transferPermissions());

    for (const QComboBox* popup : {VfDataSavePM, VfDataTransPM, VfMediaSavePM, VfMediaTransPM})
        connect(popup, &QComboBox::currentIndexChanged, this, &EditPanel::edited);
}

void VodafonePanel::addListButtons()
{
    VfLbDelBB = addBevelButton("VfLbDelBB", {21, 433, 60, 22, Follow::Bottom}, u"削除"_s);
    m_upButton = addBevelButton("VfLbUpDwBB0", {85, 433, 22, 22, Follow::Bottom}, u"↑"_s);
    m_downButton = addBevelButton("VfLbUpDwBB1", {107, 433, 22, 22, Follow::Bottom}, u"↓"_s);
    for (BevelButton* arrow : {m_upButton, m_downButton})
        controls::bold(arrow, 12);

    auto* add = addBevelButton("VfAddBB", {315, 433, 60, 22, Follow::Corner}, u"追加"_s);
    QStringList names;
    for (const VodafoneItemType type : kAddableTypes)
        names << VodafoneModule::GetVodafoneDataTypeName(type);
    add->setMenuRows(names);

    connect(VfLbDelBB, &QPushButton::clicked, this, &VodafonePanel::VfLbDelBB_Action);
    connect(m_upButton, &QPushButton::clicked, this, [this] { VfLbUpDwBB_Action(true); });
    connect(m_downButton, &QPushButton::clicked, this, [this] { VfLbUpDwBB_Action(false); });
    connect(add, &BevelButton::rowChosen, this, [this](int row) { VfAddBB_Action(kAddableTypes.at(row)); });
}

void VodafonePanel::VfLb_Change()
{
    SetVfData();
    const int row = VfLb->selectedRow();
    VfLbDelBB->setEnabled(row >= 0);
    m_upButton->setEnabled(row > 0);
    m_downButton->setEnabled(row >= 0 && row < VfLb->rowCount() - 1);
}

void VodafonePanel::SetVfData()
{
    const int row = VfLb->selectedRow();
    const VodafoneClass& vf = VfLb->vf;

    // Showing is no edit: bytes that make no text would not survive the way back from the editor.
    const QSignalBlocker blocker(VfEdit);
    controls::setTextFont(VfEdit, vf.getTextFont(row));
    VfEdit->setText(vf.getText(row));
    VfCan->setPixmap(QPixmap::fromImage(vf.getPic(row)));
    VfEdit->setVisible(row >= 0 && vf.EditVisible(row));
    VfCan->setVisible(vf.PicVisible(row));
}

void VodafonePanel::VfEdit_TextChange()
{
    const int row = VfLb->selectedRow();
    if (row < 0 || !VfLb->vf.items.at(row).isText())
        return;
    VfLb->vf.items[row].data = platform::toShiftJisWithTildes(VfEdit->text());
    VfLb->refreshRow(row);
    emit edited();
}

void VodafonePanel::VfAddBB_Action(VodafoneItemType type)
{
    if (type == HiddenUrl)
        append(type, VodafoneClass::MakeInvisivleURLString(kHiddenLinkAddress, u"Non-display page link"_s));
    else if (type == Text)
        append(type, platform::toShiftJisWithTildes(LumoLocalizeModule::kCap_New()));
    else if (const std::optional<QByteArray> data = askItemData(this, type))
        append(type, *data);
}

void VodafonePanel::VfLbDelBB_Action()
{
    const int row = VfLb->selectedRow();
    VfLb->vf.Remove(row);
    itemsChanged(row);
}

void VodafonePanel::VfLbUpDwBB_Action(bool up)
{
    const int row = VfLb->selectedRow();
    VfLb->vf.ChangeOrder(row, up ? row - 1 : row + 2);
    itemsChanged(up ? row - 1 : row + 1);
}

void VodafonePanel::append(VodafoneItemType type, const QByteArray& data)
{
    VfLb->vf.AddData(type, data);
    itemsChanged(VfLb->vf.items.size() - 1);
}

void VodafonePanel::itemsChanged(int selectedRow)
{
    VfLb->RefreshList();
    VfLb->selectRow(selectedRow);
    emit edited();
}

} // namespace maker
