#pragma once

#include <QByteArray>
#include <QString>

// Escaping and encoding of the text in payloads.
namespace ZivoriQRCodeUtilities {

/// `text` with a "¥" before every "¥", backslash, ":" and ";", and before every "," if `withComma`.
QString EscapeEscape(QStringView text, bool withComma = true);

/// Bytes from outside in Shift_JIS, converted from the encoding that they seem to be in; unchanged if they seem to be
/// Shift_JIS already or if that cannot be told.
QByteArray QrUnknownToSJIS(const QByteArray& bytes);

} // namespace ZivoriQRCodeUtilities
