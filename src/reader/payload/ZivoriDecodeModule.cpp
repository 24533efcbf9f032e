/*
 * Recognises carrier payloads in the bytes of a symbol and cuts out their values by key.
 * CheckZivoriSpecific decodes the bytes from Shift JIS for the text parsers, while the content and
 * vodafone item parsers take the raw bytes. For address, page and mail the DoCoMo parser goes
 * first, and the vodafone parser runs only if that finds nothing. The parsers share no state.
 * Their helpers differ in what ends a value: an unescaped semicolon for escapedValue, the first
 * semicolon for plainValue, a line end for lineValue.
 */
#include "reader/payload/ZivoriDecodeModule.h"

#include "platform/Encoding.h"
#include "platform/Literals.h"
#include "platform/PictureCodec.h"
#include "platform/Text.h"
#include "reader/payload/KeyedText.h"

namespace reader {

int ZivoriSpecificClass::Type() const
{
    // An address with a page gives 1 + 2 = 3. Mail and content both weigh 4, so the sum alone does
    // not tell those two apart; the members do.
    return (ka ? 1 : 0) + (kp ? 2 : 0) + (km ? 4 : 0) + (kc ? 4 : 0) + (ks ? 8 : 0) + (kv ? 16 : 0);
}

namespace ZivoriDecodeModule {
namespace {

using namespace keyed;

constexpr QStringView kHttp = u"http://";

/// The DoCoMo record that `marker` opens. The au lines before it may hold anything, also what looks like its keys.
std::optional<QStringView> docomoRecord(QStringView text, QStringView marker)
{
    return contains(text, marker) ? std::optional(after(text, marker)) : std::nullopt;
}

QString escapedValue(QStringView text, QStringView key)
{
    // The field is cut at the next occurrence of the key first, then at the semicolon, so a value
    // without a closing semicolon runs on to one of these or to the end.
    return beforeUnescaped(field(text, key), u';').toString();
}

/// For the fields that are written without escapes.
QString plainValue(QStringView text, QStringView key)
{
    return before(field(text, key), u";").toString();
}

QStringList plainValues(QStringView text, QStringView key)
{
    QStringList values;
    // Each occurrence of a repeated key gives one entry, in the order of the text. Empty values
    // stay in the list, unlike in numberedLineValues.
    for (const QStringView value : occurrences(text, key))
        values << before(value, u";").toString();
    return values;
}

QString lineValue(QStringView text, QStringView key)
{
    return firstLine(field(text, key));
}

/// The lines "TEL1:" to "TEL3:", say, without the empty ones.
QStringList numberedLineValues(QStringView text, QStringView stem)
{
    QStringList values;
    for (const QChar number : QStringView(u"123"))
        values << lineValue(text, u"%1%2:"_s.arg(stem, number));
    // A null string equals an empty one, so this drops both. The entries then close up: with
    // "TEL2:" empty, the value of "TEL3:" becomes the second entry.
    values.removeAll(QString());
    return values;
}

/// The "name,value" of each parameter. Values are written without escapes and so may end in a "¥", which must not
/// hide the semicolon that closes them.
QList<QStringView> parameters(QStringView record)
{
    // Of a closing ";;" one semicolon ends the record and goes first, so that the last parameter
    // ends in a single one like the others: "PARAM:a,1;PARAM:b,2;;" gives "a,1;" and "b,2;".
    QList<QStringView> found = occurrences(record.chopped(record.endsWith(u";;") ? 1 : 0), u"PARAM:");
    // The closing semicolon is removed before the search for an unescaped one. In "a,x¥;" the
    // search would otherwise take "¥;" for an escape and keep the semicolon in the value.
    for (QStringView& parameter : found)
        parameter = beforeUnescaped(parameter.chopped(parameter.endsWith(u';') ? 1 : 0), u';');
    return found;
}

QImage contentPicture(const ZivoriContentClass& content)
{
    const std::optional<PictureType> type = platform::pictureTypeOfMime(content.Type);
    // An unknown MIME type compares unequal to both, so type is dereferenced below only when it
    // holds a value. Other picture types and failed decoding give a null image.
    const bool shown = type == PictureType::Gif || type == PictureType::Jpeg;
    return shown ? platform::decodePicture(content.Body, *type).valueOr({}) : QImage();
}

template <typename Parser>
auto eitherForm(QStringView text, Parser docomo, Parser vodafone)
{
    // The order matters: a Mix text also has the keys that the vodafone parsers look for, and they
    // would take it without its DoCoMo record.
    auto found = docomo(text);
    return found ? found : vodafone(text);
}

} // namespace

std::optional<ZivoriSpecificClass> CheckZivoriSpecific(const QByteArray& data)
{
    const QString text = platform::fromShiftJisWithTildes(data);
    const ZivoriSpecificClass found{
        .kv = CheckVodafoneSpecific(data),
        .ka = eitherForm(text, CheckAddressInfoDoCoMo, CheckAddressInfoVodafone),
        .kp = eitherForm(text, CheckPageInfoDoCoMo, CheckPageInfoVodafone),
        .km = eitherForm(text, CheckMailInfoDoCoMo, CheckMailInfoVodafone),
        .kc = CheckContentDoCoMo(data),
        .ks = CheckAppliDoCoMo(text),
    };
    // The result is built in full before it is judged, since one symbol may satisfy several
    // parsers.
    return found.Type() == 0 ? std::nullopt : std::optional(found);
}

std::optional<ZivoriAddressClass> CheckAddressInfoDoCoMo(QStringView text)
{
    const std::optional<QStringView> record = docomoRecord(text, u"MECARD:");
    if (!record)
        return std::nullopt;
    // The postal address is looked up in the whole text, as it stands in a line outside the
    // record; the other values come from behind the marker.
    ZivoriAddressClass entry{
        .Jyusyo = lineValue(text, u"ADD:"),
        .Mail = plainValues(*record, u"EMAIL:"),
        .Name = escapedValue(*record, u"N:"),
        .Note = escapedValue(*record, u"NOTE:"),
        .NameSound = escapedValue(*record, u"SOUND:"),
        .Tel = plainValues(*record, u"TEL:"),
    };
    // The record's own note wins, and the "MEMORY:" line only fills in for an empty one.
    if (entry.Note.isEmpty())
        entry.Note = lineValue(text, u"MEMORY:");
    // Either of the line keys shows that the text carries more than the DoCoMo record, even when
    // the "MEMORY:" line is empty.
    if (!entry.Jyusyo.isEmpty() || contains(text, u"MEMORY:"))
        entry.career = Carrier::Mix;
    return entry;
}

std::optional<ZivoriAddressClass> CheckAddressInfoVodafone(QStringView text)
{
    // "MEMORY:" alone decides whether this is an address; the line may be empty. A filled "ADD:"
    // line then tells the au form from the vodafone form.
    if (!contains(text, u"MEMORY:"))
        return std::nullopt;
    const QString postalAddress = lineValue(text, u"ADD:");
    return ZivoriAddressClass{
        .Jyusyo = postalAddress,
        .Mail = numberedLineValues(text, u"MAIL"),
        .Name = lineValue(text, u"NAME1:"),
        .Note = lineValue(text, u"MEMORY:"),
        .NameSound = lineValue(text, u"NAME2:"),
        .Tel = numberedLineValues(text, u"TEL"),
        .career = postalAddress.isEmpty() ? Carrier::Vodafone : Carrier::Au,
    };
}

std::optional<ZivoriPageClass> CheckPageInfoDoCoMo(QStringView text)
{
    const std::optional<QStringView> record = docomoRecord(text, u"MEBKM:");
    if (!record)
        return std::nullopt;
    return ZivoriPageClass{
        .Title = escapedValue(*record, u"TITLE:"),
        .URL = escapedValue(*record, u"URL:"),
        .career = text.startsWith(kHttp, Qt::CaseInsensitive) ? Carrier::Mix : Carrier::DoCoMo,
    };
}

std::optional<ZivoriPageClass> CheckPageInfoVodafone(QStringView text)
{
    // The prefix is put back because field returns only what follows it. Without the prefix in the
    // text, url is the bare prefix and is refused below.
    const QString url = kHttp.toString().append(before(field(text, kHttp), u"\r\n"));
    // The text must be the URL and nothing else: a line end, a second URL or words in front make
    // the two differ. Letter case is ignored, as the prefix is always put back in lower case.
    if (url == kHttp || text.compare(url, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return ZivoriPageClass{.Title = plainValue(text, u"TITLE:"), .URL = url, .career = Carrier::Vodafone};
}

std::optional<ZivoriMailClass> CheckMailInfoDoCoMo(QStringView text)
{
    const std::optional<QStringView> record = docomoRecord(text, u"MATMSG:");
    if (!record)
        return std::nullopt;
    // "MAILTO:" ends in "TO:", so the search for the recipient would also match inside it. It is
    // removed from a copy of the record, and the record itself stays as it is for the other keys.
    return ZivoriMailClass{
        .Address = escapedValue(record->toString().remove(u"MAILTO:"_s, Qt::CaseInsensitive), u"TO:"),
        .Subject = escapedValue(*record, u"SUB:"),
        .body = escapedValue(*record, u"BODY:"),
        .career = contains(text, u"MAILTO:") ? Carrier::Mix : Carrier::DoCoMo,
    };
}

std::optional<ZivoriMailClass> CheckMailInfoVodafone(QStringView text)
{
    if (!contains(text, u"MAILTO:"))
        return std::nullopt;
    // Address and subject end at a semicolon or a line end, whichever comes first; the body may
    // span several lines.
    return ZivoriMailClass{
        .Address = firstLine(escapedValue(text, u"MAILTO:")),
        .Subject = firstLine(escapedValue(text, u"SUBJECT:")),
        .body = escapedValue(text, u"BODY:"),
        .career = Carrier::Vodafone,
    };
}

std::optional<ZivoriAppliClass> CheckAppliDoCoMo(QStringView text)
{
    if (!contains(text, u"LAPL:"))
        return std::nullopt;
    ZivoriAppliClass appli{.ADF = escapedValue(text, u"ADFURL:"), .Cmd = escapedValue(text, u"CMD:")};
    for (const QStringView parameter : parameters(text)) {
        // The first unescaped comma divides name and value: "a,1" has a name of length 1, so the
        // value starts at index 2. Without a comma the value is empty, and both lists still grow
        // together, so equal indexes belong to one parameter.
        const QStringView name = beforeUnescaped(parameter, u',');
        appli.ParamName << name.toString();
        appli.ParamValue << parameter.mid(name.size() + 1).toString();
    }
    return appli;
}

std::optional<ZivoriContentClass> CheckContentDoCoMo(const QByteArray& data)
{
    // One character for each byte, so that the body comes out as it went in.
    const QString bytes = QString::fromLatin1(data);
    // Here the key must open the data, while the text parsers accept their markers anywhere.
    if (!bytes.startsWith(u"CNTS:", Qt::CaseInsensitive))
        return std::nullopt;
    const auto text = [&bytes](QStringView key) {
        // toLatin1 restores the original bytes of the value, which are only then decoded as Shift
        // JIS.
        return platform::fromShiftJisWithTildes(plainValue(bytes, key).toLatin1());
    };
    ZivoriContentClass content{.Size = text(u"LNG:"), .Type = text(u"TYPE:")};
    // The length decides where the body ends, as its bytes may include semicolons. With 5 in
    // "LNG:", five characters and thus five bytes are taken, or fewer if the data is shorter. A
    // negative length is raised to 0, since left would take everything for it.
    content.Body = after(bytes, u"BODY:").left(std::max(platform::leadingInteger(content.Size), 0)).toLatin1();
    // Needs Type and Body, so it comes after both are filled.
    content.Pic = contentPicture(content);
    return content;
}

std::optional<VodafoneClass> CheckVodafoneSpecific(const QByteArray& data)
{
    VodafoneClass items;
    // The object reads the data into itself and is handed out only if it accepted them.
    return items.Check(data) ? std::optional(items) : std::nullopt;
}

} // namespace ZivoriDecodeModule
} // namespace reader
