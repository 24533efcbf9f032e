/*
 * Writes and reads a binary payload: a fixed header, one byte of permission flags, then the items,
 * each as a type byte, a 16-bit length and its data. getCode and Check are counterparts that share
 * the header and the permission table, so a change to the format has to suit both. The editing
 * methods test an index before they touch the list, and the display methods work on a default item
 * if it is out of range.
 */
#include "mobile/VodafoneClass.h"

#include "platform/ByteStream.h"
#include "platform/Encoding.h"
#include "platform/Literals.h"
#include "platform/PictureCodec.h"
#include "platform/Text.h"
#include "platform/UtilityPlugin.h"

#include <limits>

namespace {

// The length is given because the bytes include zeros, at which a plain literal would end.
constexpr QByteArrayView kHeader("\x00\x00\x4A\x31\x02\x00", 6);
constexpr qsizetype kMaxItemSize = std::numeric_limits<quint16>::max();

struct Permission {
    bool VodafoneClass::*granted;
    quint8 denyingBit;
};

// A set bit forbids: without canSaveAll and canTransMedia the flags are 0x80 | 0x04 = 0x84, and
// with everything allowed they are 0.
constexpr Permission kPermissions[] = {
    {&VodafoneClass::canSaveAll, 0x80},
    {&VodafoneClass::canTransAll, 0x40},
    {&VodafoneClass::canSaveMedia, 0x08},
    {&VodafoneClass::canTransMedia, 0x04},
};

QByteArray bytesOf(VodafoneItemType type, const QString& text)
{
    return VodafoneItem{type}.isText() ? platform::toShiftJis(text) : text.toUtf8();
}

bool isIndexOf(const QList<VodafoneItem>& items, qsizetype index)
{
    return index >= 0 && index < items.size();
}

} // namespace

Result<QByteArray> VodafoneClass::getCode() const
{
    quint8 flags = 0;
    for (const Permission& permission : kPermissions)
        flags |= this->*permission.granted ? 0 : permission.denyingBit;

    ByteWriter writer;
    writer.writeBytes(kHeader);
    writer.writeUInt8(flags);
    for (const VodafoneItem& item : items) {
        // A longer item would lose the high bits of its length in the cast below, and a reader
        // would take the rest of its data for further items.
        if (item.size() > kMaxItemSize)
            return Failure{u"データが大きすぎます。1件のデータは%1バイトまでです。"_s.arg(kMaxItemSize)};
        writer.writeUInt8(static_cast<quint8>(item.type));
        writer.writeUInt16(static_cast<quint16>(item.size()));
        writer.writeBytes(item.data);
    }
    return writer.bytes();
}

bool VodafoneClass::Check(QByteArrayView payload)
{
    // The flags byte has to follow, so the six header bytes alone are refused, while seven bytes
    // make a payload without items.
    if (payload.size() <= kHeader.size() || !payload.startsWith(kHeader))
        return false;

    ByteReader reader(payload.sliced(kHeader.size()));
    const quint8 flags = reader.readUInt8();
    for (const Permission& permission : kPermissions)
        this->*permission.granted = !(flags & permission.denyingBit);

    while (reader.bytesLeft() > 0) {
        const auto type = static_cast<VodafoneItemType>(reader.readUInt8());
        const QByteArrayView data = reader.readBytes(reader.readUInt16());
        if (!reader.ok())
            break;
        AddData(type, data.toByteArray());
    }
    return true;
}

void VodafoneClass::AddData(VodafoneItemType type, const QByteArray& data)
{
    items.append({type, data});
}

void VodafoneClass::AddData(VodafoneItemType type, const QString& text)
{
    AddData(type, bytesOf(type, text));
}

void VodafoneClass::SetData(qsizetype index, VodafoneItemType type, const QByteArray& data)
{
    if (isIndexOf(items, index))
        items[index] = {type, data};
}

void VodafoneClass::SetData(qsizetype index, VodafoneItemType type, const QString& text)
{
    SetData(index, type, bytesOf(type, text));
}

void VodafoneClass::setListData(const QList<std::pair<QString, QByteArray>>& rows)
{
    items.clear();
    for (const auto& [type, data] : rows)
        AddData(static_cast<VodafoneItemType>(platform::leadingInteger(type)), data);
}

void VodafoneClass::ChangeOrder(qsizetype from, qsizetype to)
{
    // Taking the item out moves those behind it down by one. Of three items, from 0 to 3 gives
    // destination 2, the end; from 2 to 0 gives 0; from 1 to 1 or 2 leaves the order as it is.
    const qsizetype destination = to > from ? to - 1 : to;
    if (isIndexOf(items, from) && isIndexOf(items, destination))
        items.move(from, destination);
}

void VodafoneClass::Remove(qsizetype index)
{
    if (isIndexOf(items, index))
        items.remove(index);
}

QString VodafoneClass::getText(qsizetype index) const
{
    constexpr int kBytesPerGroup = 2;
    constexpr int kGroupsPerLine = 4;
    // For an index out of range value gives a default item, which is of type Text and empty, so
    // the result is an empty text.
    const VodafoneItem item = items.value(index);
    if (item.isText())
        return platform::fromShiftJisWithTildes(item.data);
    if (item.isPicture())
        return {};
    // No payload holds a longer item, and the dump of a large file would take minutes and gigabytes to show.
    const QByteArray shown = item.data.left(kMaxItemSize);
    return platform::niv_HexDumpOption(shown, kBytesPerGroup, kGroupsPerLine, "", "", " ", "-", "%#05d", ".");
}

QString VodafoneClass::getTextFont(qsizetype index) const
{
    const VodafoneItem item = items.value(index);
    return item.isText() || item.isPicture() ? u"System"_s : u"Courier"_s;
}

QImage VodafoneClass::getPic(qsizetype index) const
{
    const VodafoneItem item = items.value(index);
    if (!item.isPicture())
        return {};
    const PictureType type = item.type == VodafoneItemType::Png ? PictureType::Png : PictureType::Jpeg;
    return platform::decodePicture(item.data, type).valueOr({});
}

QByteArray VodafoneClass::MakeInvisivleURLString(const QString& url, const QString& text)
{
    // One call of arg puts both in at once, so a percent escape in the URL, such as %1F, is not
    // taken for a place marker.
    return platform::toShiftJisWithTildes(uR"(<bc href="%1">%2</bc>)"_s.arg(url, text));
}
