#include "maker/window/VfDataClass.h"

#include "maker/document/Payload.h"
#include "mobile/VodafoneModule.h"
#include "platform/Literals.h"
#include "platform/Text.h"

namespace maker {
namespace {

constexpr int kDataColumn = 1;

/// As much of the data as a row of one line could ever show.
QString cellText(const VodafoneItem& item)
{
    constexpr int kShownBytes = 1024;
    return platform::withLineEnds(readableText(item.data.left(kShownBytes)), u" "_s);
}

} // namespace

VfDataClass::VfDataClass(QWidget* parent)
    : ListBox({u"タイプ"_s, u"データ"_s}, parent)
{
    // Wide enough for the longest name of a type.
    setColumnWidth(0, 100);
}

void VfDataClass::RefreshList()
{
    selectRow(-1);
    clear();
    for (const VodafoneItem& item : std::as_const(vf.items))
        addRow({VodafoneModule::GetVodafoneDataTypeName(item.type), cellText(item)});
}

void VfDataClass::refreshRow(int row)
{
    topLevelItem(row)->setText(kDataColumn, cellText(vf.items.at(row)));
}

} // namespace maker
