#pragma once

#include "platform/Result.h"

#include <QImage>
#include <QList>

/// What an item of vodafone's multi-item data holds. A payload or a document may bring any other number.
enum class VodafoneItemType {
    HiddenUrl = 0,
    Text = 2,
    Binary = 8,
    Smd = 9,
    Smaf = 10,
    Png = 11,
    Jpeg = 12,
    Eva = 13,
};

struct VodafoneItem {
    VodafoneItemType type = VodafoneItemType::Text;
    QByteArray data; ///< Shift_JIS if the item is text.

    qsizetype size() const { return data.size(); }
    bool isText() const { return type == VodafoneItemType::HiddenUrl || type == VodafoneItemType::Text; }
    bool isPicture() const { return type == VodafoneItemType::Png || type == VodafoneItemType::Jpeg; }

    bool operator==(const VodafoneItem&) const = default;
};

/// vodafone's binary payload: a list of items, and what the phone's owner may do with them.
///
/// An index that names no item changes nothing, and shows as an empty text.
struct VodafoneClass {
    bool canSaveAll = true;
    bool canTransAll = true;
    bool canSaveMedia = true;
    bool canTransMedia = true;
    QList<VodafoneItem> items;

    /// The payload. Fails if an item has more bytes than its length field can count.
    Result<QByteArray> getCode() const;

    /// Takes the permissions of `payload` and appends its items, up to the last whole one. False, with nothing
    /// changed, for a payload of another kind.
    bool Check(QByteArrayView payload);

    /// Bytes are stored as they are; a text in Shift_JIS for the text types, else in UTF-8.
    void AddData(VodafoneItemType type, const QByteArray& data);
    void AddData(VodafoneItemType type, const QString& text);
    void SetData(qsizetype index, VodafoneItemType type, const QByteArray& data);
    void SetData(qsizetype index, VodafoneItemType type, const QString& text);

    /// Replaces all items by rows of a type number, written as text, and the data.
    void setListData(const QList<std::pair<QString, QByteArray>>& rows);

    /// Moves item `from` to just before the item that is at `to` now, or to the end if `to` is the number of items.
    void ChangeOrder(qsizetype from, qsizetype to);
    void Remove(qsizetype index);

    /// The text of a text item, nothing for a picture, and a hex dump (with CR between its lines) for all others.
    /// The dump ends with the last byte that a payload could hold.
    QString getText(qsizetype index) const;

    /// "Courier" for a hex dump, else "System".
    QString getTextFont(qsizetype index) const;

    /// Null unless the item is a sound picture of its own type.
    QImage getPic(qsizetype index) const;

    bool EditVisible(qsizetype index) const { return !PicVisible(index); }
    bool PicVisible(qsizetype index) const { return items.value(index).isPicture(); }

    /// The data of a hidden-URL item: `text` as a link to `url`, in Shift_JIS.
    static QByteArray MakeInvisivleURLString(const QString& url, const QString& text);

    bool operator==(const VodafoneClass&) const = default;
};
