/*
 * Wraps a file's bytes in a text header that states their type and length.
 */
#include "mobile/ZivoriContentClass.h"

#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/Literals.h"

QByteArray ZivoriContentClass::getCode() const
{
    // Only the header is converted to Shift_JIS. Body is appended after that, because a text
    // conversion could change binary data.
    return platform::toShiftJis(u"CNTS:TYPE:%1;LNG:%2;BODY:"_s.arg(Type, Size)) + Body + ";;";
}

void ZivoriContentClass::setData(const QString& type, const QByteArray& bytes, const std::optional<QByteArray>& block,
                                 const QString& file)
{
    Type = type;
    if (!bytes.isEmpty())
        Body = bytes;
    else if (block)
        Body = *block;
    else if (const Result<QByteArray> content = platform::readFile(file))
        Body = *content;
    else
        return;
    Size = QString::number(Body.size());
}
