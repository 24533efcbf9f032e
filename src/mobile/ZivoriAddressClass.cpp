/*
 * Builds each carrier's address-book payload from one entry. The text form is put together first,
 * then ConvertEmojiMoji makes it Shift_JIS with the emoji for that carrier. The au form is the
 * vodafone form with one optional line more, and Mix joins finished au and DoCoMo payloads.
 */
#include "mobile/ZivoriAddressClass.h"

#include "mobile/EmojiTags.h"
#include "mobile/PayloadForms.h"
#include "mobile/PayloadText.h"
#include "platform/Literals.h"
#include "platform/Text.h"

using namespace ZivoriQRCodeUtilities;

namespace {

/// vodafone and au phones keep this many numbers, and as many mail addresses, for one person.
constexpr qsizetype kMaxNumberedLines = 3;

QString docomoRecord(const ZivoriAddressClass& entry)
{
    QString text = u"MECARD:"_s + payload::optionalField(u"N", EscapeEscape(entry.Name, false))
                   + payload::optionalField(u"SOUND", EscapeEscape(entry.NameSound, false));
    for (const QString& number : entry.Tel)
        text += payload::field(u"TEL", number);
    for (const QString& address : entry.Mail)
        text += payload::field(u"EMAIL", address);
    // The last semicolon closes the record: the name Sato and the number 123 give
    // "MECARD:N:Sato;TEL:123;;".
    return text + payload::optionalField(u"NOTE", EscapeEscape(entry.Note)) + u';';
}

QString numberedLines(const QString& key, const QStringList& values)
{
    QString text;
    // Five numbers give TEL1 to TEL3, and the rest are left out. An empty value still gets its
    // line.
    for (qsizetype i = 0; i < qMin(values.size(), kMaxNumberedLines); ++i)
        text += payload::line(key + QString::number(i + 1), EscapeEscape(values[i]));
    return text;
}

QString vodafoneLines(const ZivoriAddressClass& entry)
{
    // MEMORY is written even for an empty note, so interleaved has a line end to find.
    return payload::line(u"MEMORY", entry.Note) + payload::optionalLine(u"NAME1", EscapeEscape(entry.Name, false))
           + payload::optionalLine(u"NAME2", EscapeEscape(entry.NameSound, false)) + numberedLines(u"TEL"_s, entry.Tel)
           + numberedLines(u"MAIL"_s, entry.Mail);
}

QByteArray interleaved(QByteArray au, const QByteArray& docomo)
{
    const QByteArray lineEnd = "\r\n"_ba;
    // The old line end then closes the DoCoMo record: the lines MEMORY:a and NAME1:b with the
    // record MECARD:N:b;; become MEMORY:a, MECARD:N:b;;, NAME1:b.
    return au.insert(au.indexOf(lineEnd), lineEnd + docomo);
}

QStringList entriesOf(const QString& text)
{
    QStringList entries = platform::fields(text, u",");
    for (QString& entry : entries)
        entry.remove(u' ').remove(u'\u3000');
    return entries;
}

} // namespace

QByteArray ZivoriAddressClass::getCode() const
{
    if (career != Carrier::Mix)
        return getCode(career);
    // Each half is converted for its own carrier before the two are joined, so an au emoji is a
    // code in the au half and a bracketed name in the DoCoMo half.
    const QByteArray au = getCode(Carrier::Au);
    const QByteArray docomo = getCode(Carrier::DoCoMo);
    return mixType == MixLayout::Interleaved ? interleaved(au, docomo) : payload::mixed(au, docomo);
}

QByteArray ZivoriAddressClass::getCode(Carrier type) const
{
    switch (type) {
    case Carrier::DoCoMo:
        return ConvertEmojiMoji(docomoRecord(*this), type);
    case Carrier::Vodafone:
        return ConvertEmojiMoji(vodafoneLines(*this), type);
    case Carrier::Au:
        return ConvertEmojiMoji(vodafoneLines(*this) + payload::optionalLine(u"ADD", EscapeEscape(Jyusyo)), type);
    default:
        return {};
    }
}

void ZivoriAddressClass::setTel(const QString& text)
{
    Tel = entriesOf(text);
}

void ZivoriAddressClass::setMail(const QString& text)
{
    Mail = entriesOf(text);
}
