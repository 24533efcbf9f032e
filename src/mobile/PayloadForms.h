#pragma once

#include <QString>

// The pieces that the address, bookmark and mail payloads are put together from.
namespace payload {

/// "KEY:value;", a field of a DoCoMo record.
QString field(QStringView key, const QString& value);

/// "KEY:value" and CR LF, a line of the vodafone and au forms.
QString line(QStringView key, const QString& value);

/// The same two, but nothing for an empty value.
QString optionalField(QStringView key, const QString& value);
QString optionalLine(QStringView key, const QString& value);

/// The Mix payload: the au form, a line "--DOCOMO--", the DoCoMo form.
QByteArray mixed(const QByteArray& au, const QByteArray& docomo);

} // namespace payload
