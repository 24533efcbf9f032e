#pragma once

#include "platform/Encoding.h"

// Escaping and encoding of the text in payloads.
namespace ZivoriQRCodeUtilities {

/// `text` with a "¥" before every "¥", backslash, ":" and ";", and before every "," if `withComma`.
QString EscapeEscape(QStringView text, bool withComma = true);

/// The text of Shift_JIS bytes. The byte 7E is "~" unless `keepOverlines`.
QString QrSJisToUTF8(QByteArrayView bytes, bool keepOverlines);

/// `text` in Shift_JIS. A wave dash becomes "~" unless `keepWaveDashes`.
QByteArray QrUTF8ToSJIS(QStringView text, bool keepWaveDashes);

/// Bytes from outside, converted from the encoding that they seem to be in; unchanged if that cannot be told.
QByteArray QrUnknownTo(const QByteArray& bytes, platform::TextEncoding target);
QByteArray QrUnknownToSJIS(const QByteArray& bytes);

} // namespace ZivoriQRCodeUtilities
