/*
 * Cuts values out of payload text by keys that match in any letter case. The functions after,
 * field and firstLine build on before, and field applies it a second time to what follows the key.
 * The views point into the caller's text, which must outlive them, while firstLine and unescaped
 * return copies.
 */
#include "reader/payload/KeyedText.h"

#include "helpers/TextConversions.h"
#include "platform/Text.h"

QString QRCodeModule::ChengeReturnCode(QStringView text)
{
    return platform::withLineEnds(text.toString(), NivUtil::gCrLf);
}

namespace reader::keyed {
namespace {

bool startsEscape(QStringView text, qsizetype index)
{
    // A "¥" at the very end or before any other character is plain text.
    return text[index] == u'¥' && index + 1 < text.size() && QStringView(u"¥:;,").contains(text[index + 1]);
}

} // namespace

bool contains(QStringView text, QStringView key)
{
    return text.contains(key, Qt::CaseInsensitive);
}

QStringView after(QStringView text, QStringView key)
{
    // Without the key, before gives the whole text, so the start lies past the end and mid returns
    // an empty view.
    return text.mid(before(text, key).size() + key.size());
}

QStringView field(QStringView text, QStringView key)
{
    return before(after(text, key), key);
}

QList<QStringView> occurrences(QStringView text, QStringView key)
{
    // The first piece stands before the first key and is dropped; without a key it is the only
    // piece, which leaves an empty list.
    return text.split(key, Qt::KeepEmptyParts, Qt::CaseInsensitive).mid(1);
}

QStringView before(QStringView text, QStringView end)
{
    const qsizetype index = text.indexOf(end, 0, Qt::CaseInsensitive);
    return index < 0 ? text : text.first(index);
}

QStringView beforeUnescaped(QStringView text, QChar end)
{
    qsizetype index = 0;
    // An escape is stepped over as a pair: in "a¥;b;c" with ';' the index goes 0, 1, 3, 4 and
    // stops there, giving "a¥;b".
    while (index < text.size() && text[index] != end)
        index += startsEscape(text, index) ? 2 : 1;
    return text.first(index);
}

QString firstLine(QStringView text)
{
    // The converted text is a temporary, so the view into it has to be copied within this
    // statement.
    return before(QRCodeModule::ChengeReturnCode(text), NivUtil::gCrLf).toString();
}

QString unescaped(QStringView text)
{
    QString plain;
    for (qsizetype index = 0; index < text.size(); ++index) {
        // Skipping to the second character uses up the pair, so "¥¥;" gives "¥;" and the second
        // "¥" does not start another escape.
        if (startsEscape(text, index))
            ++index;
        plain += text[index];
    }
    return plain;
}

} // namespace reader::keyed
