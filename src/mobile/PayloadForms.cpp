/*
 * Builds the small text pieces of payloads. Values go in as they are, so escaping is up to the
 * caller.
 */
#include "mobile/PayloadForms.h"

#include "platform/Literals.h"

namespace payload {

QString field(QStringView key, const QString& value)
{
    return u"%1:%2;"_s.arg(key, value);
}

QString line(QStringView key, const QString& value)
{
    return u"%1:%2\r\n"_s.arg(key, value);
}

QString optionalField(QStringView key, const QString& value)
{
    return value.isEmpty() ? QString() : field(key, value);
}

QString optionalLine(QStringView key, const QString& value)
{
    return value.isEmpty() ? QString() : line(key, value);
}

QByteArray mixed(const QByteArray& au, const QByteArray& docomo)
{
    // The au lines end with CR LF already, so an empty line stands before the separator.
    return au + "\r\n--DOCOMO--\r\n" + docomo;
}

} // namespace payload
