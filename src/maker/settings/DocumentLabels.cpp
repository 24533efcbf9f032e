/*
 * Builds the short labels under which menus list stored documents. The bytes are parsed as a QR
 * document, and its head supplies the kind, the carrier mark and the summary, which `composed`
 * puts together. Version 1 has its own rules for kind and mark; later versions share
 * `ReadMyDataForMenuVer2`. Numbers from the file are looked up with `value`, so one beyond its
 * list gives an empty text.
 */
#include "maker/settings/DocumentLabels.h"

#include "maker/persist/QrDocument.h"
#include "platform/ByteStream.h"
#include "platform/Files.h"
#include "platform/Text.h"

#include <QStringDecoder>
#include <QtEndian>

namespace maker::PreferModule {
namespace {

constexpr int kLongestLabel = 100;

const QStringList kKinds{u"【フリー"_s, u"【電話帳"_s, u"【ページ"_s, u"【メール"_s,
                         u"【画像等"_s, u"【アプリ"_s, u"【特　別"_s};
const QStringList kCarrierMarks{u"ド"_s, u"ボ"_s, u"Ａ"_s, u"混"_s};

/// In version 1 the carrier field of a free text tells its variant.
const QStringList kFreeTextMarks{u"般"_s, u"＆"_s, u"ド"_s, u"ボ"_s, u"Ａ"_s};

QString composed(const QString& kind, const QString& mark, const QString& summary)
{
    // Line ends become spaces, since a label has to stay on one line.
    return platform::withLineEnds(kind + u'(' + mark + u")】 "_s + summary, u" "_s);
}

QString versionOneLabel(const DocumentHead& head)
{
    const QStringList& marks = head.editType == int(EditType::FreeText) ? kFreeTextMarks : kCarrierMarks;
    // Version 1 gets a kind only up to mail; a higher number leaves it empty.
    const QString kind = head.editType <= int(EditType::Mail) ? kKinds.value(head.editType) : QString();
    return composed(kind, marks.value(head.carrier), head.summary)
        .replace(kFieldSeparator.toString(), u"/"_s, Qt::CaseInsensitive);
}

QString markOf(const DocumentHead& head)
{
    const auto type = EditType(head.editType);
    if (type == EditType::FreeText)
        return kFreeTextMarks.first();
    // An edit type with a fixed carrier overrides the one stored in the head.
    return kCarrierMarks.value(int(fixedCarrierOf(type).value_or(Carrier(head.carrier))));
}

QString ReadMyDataForMenuVer2(const DocumentHead& head)
{
    return composed(kKinds.value(head.editType), markOf(head), head.summary).remove(u',');
}

/// The limit is met in characters, but the cut is made in bytes.
QString shortened(const QString& label)
{
    // A label of 100 kana stays whole, but one of 101 takes 303 bytes and is cut to 100: 33 kana
    // and one stray byte, which is dropped. More than 100 characters always make more than 100
    // bytes, so `first` stays in range.
    if (label.toUcs4().size() <= kLongestLabel)
        return label;
    // The decoder holds back a character that the cut has split.
    return QStringDecoder(QStringDecoder::Utf8).decode(label.toUtf8().first(kLongestLabel));
}

/// Any version but the two later ones is labelled as version 1.
void assumeKnownVersion(QByteArray& bytes)
{
    ByteReader stream(bytes);
    const qint32 version = stream.readInt32();
    // A successful read proves that the four bytes overwritten here exist.
    if (stream.ok() && version != kPresetlessVersion && version != kCurrentVersion)
        qToBigEndian<qint32>(kJoinedFieldsVersion, bytes.data());
}

} // namespace

QString labelOfDocument(QByteArray bytes)
{
    assumeKnownVersion(bytes);
    const Result<QrDocument> document = parseQrDocument(bytes);
    if (!document)
        return kErrorLabel;
    const DocumentHead& head = document->head;
    return shortened(head.version == kJoinedFieldsVersion ? versionOneLabel(head) : ReadMyDataForMenuVer2(head));
}

QString ReadMyDataForMenu(const QString& path)
{
    // An unreadable file counts as empty data and goes through the same parsing.
    return labelOfDocument(platform::readFile(path).valueOr({}));
}

QString GetPresetName(const QString& path, int slot)
{
    const Result<QrDocument> document = readQrDocument(path);
    // Only the current version is asked for a name; otherwise slot 0 is called number 1.
    if (document && document->head.version == kCurrentVersion)
        return document->head.preset.mName;
    return LumoLocalizeModule::kMenu_Data_Preset_0() + QString::number(slot + 1);
}

} // namespace maker::PreferModule
