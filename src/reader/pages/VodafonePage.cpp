/*
 * Lists the items of one payload and shows the selected one as text or picture above the list.
 * SetZivoriVodafone stores a copy of the payload and fills the list from it, row for item, so a
 * row number serves as an index into the stored items. VfLb_Change relies on that and refreshes
 * both views on each change of selection.
 */
#include "reader/pages/VodafonePage.h"

#include "controls/BevelButton.h"
#include "controls/EditFields.h"
#include "controls/Keyboard.h"
#include "controls/ListBox.h"
#include "controls/Look.h"
#include "mobile/VodafoneModule.h"
#include "platform/Encoding.h"
#include "platform/Literals.h"
#include "reader/pages/PictureCanvas.h"

#include <QLabel>

using namespace VodafoneModule;

namespace reader {
namespace {

constexpr int kTypeColumnWidth = 76;

/// An item's data in one line. Bytes that are no text show as in a hex dump's character column.
QString cellText(const VodafoneItem& item)
{
    // Line breaks and runs of spaces collapse to single spaces, which keeps the cell to one line.
    if (item.isText())
        return platform::fromShiftJisWithTildes(item.data).simplified();
    QString text;
    // Only the printable ASCII range is kept. Bytes from 0x80 up become dots whether char is
    // signed or not: if signed they are negative and fall below the space, otherwise they lie
    // above the tilde. The bytes 41 00 E0 give "A..".
    for (const char byte : item.data)
        text += QLatin1Char(byte >= ' ' && byte <= '~' ? byte : '.');
    return text;
}

} // namespace

VodafonePage::VodafonePage(const Place& place)
    : Panel(place)
{
    // The text area and the canvas share this place; VfLb_Change sets the visibility of each.
    constexpr Place kItemView{247, 125, 350, 205, Follow::Size};
    addLabel("StaticText100", {250, 82, 86, 20}, u"データ全体:"_s);
    VfRightAll = addLabel("VfRightAll", {338, 82, 192, 20}, u"?"_s);
    addLabel("StaticText101", {250, 101, 86, 20}, u"メディアデータ:"_s);
    VfRightMedia = addLabel("VfRightMedia", {338, 101, 192, 20}, u"?"_s);
    VfEdit = addTextArea("VfEdit", kItemView);
    VfCan = add<PictureCanvas>("VfCan", kItemView);
    VfLb = addListBox("VfLb", {247, 335, 350, 90, Follow::Width | Follow::Bottom}, {u"タイプ"_s, u"データ"_s});
    VfLb->setColumnWidth(0, kTypeColumnWidth);
    auto* BevelButton3 = addBevelButton("BevelButton3", {470, 435, 110, 30, Follow::Corner},
                                        controls::withMnemonic(u"データ出力"_s, u'D'), u"DataExport"_s);

    connect(VfLb, &ListBox::selectedRowChanged, this, &VodafonePage::VfLb_Change);
    connect(BevelButton3, &BevelButton::clicked, this, &VodafonePage::exportRequested);
}

void VodafonePage::SetZivoriVodafone(const std::optional<VodafoneClass>& payload)
{
    VfLb->clear();
    // With no payload an empty one is stored, so the code below and VfLb_Change need no null
    // check.
    m_payload = payload.value_or(VodafoneClass());
    // The optional is tested here rather than m_payload, which can no longer tell a missing
    // payload from an empty one; a missing one blanks both labels.
    VfRightAll->setText(payload ? SaveAndTransOfDataAndMedia(*payload, PermissionKind::Data) : QString());
    VfRightMedia->setText(payload ? SaveAndTransOfDataAndMedia(*payload, PermissionKind::Media) : QString());
    for (const VodafoneItem& item : std::as_const(m_payload.items))
        VfLb->addRow({GetVodafoneDataTypeName(item.type, Wording::Japanese), cellText(item)});
    VfLb->selectRow(0);
    // Called directly as well, so the views are refreshed even if selectRow emits no change, for
    // instance when the list is empty and the old item must disappear.
    VfLb_Change();
}

void VodafonePage::VfLb_Change()
{
    const int row = VfLb->selectedRow();
    controls::setTextFont(VfEdit, m_payload.getTextFont(row));
    VfEdit->setText(m_payload.getText(row));
    // The row is checked first, so EditVisible is not asked about a negative row and the text area
    // is hidden when nothing is selected.
    VfEdit->setVisible(row >= 0 && m_payload.EditVisible(row));
    VfCan->setBackdrop(m_payload.getPic(row));
    VfCan->setVisible(m_payload.PicVisible(row));
}

} // namespace reader
