#pragma once

#include "platform/Literals.h"

// None of the conversions touches line ends.
namespace NivUtil {

inline const QString gCrLf = u"\r\n"_s;

/// The text of Shift_JIS bytes, with "~" for the byte 7E.
QString NivSJisToUTF8(QByteArrayView bytes);

/// The text in Shift_JIS, with "~" for every wave dash unless they are to be kept.
QByteArray NivUTF8ToSJIS(QStringView text, bool keepWaveDash = false);

QByteArray NivUTF8ToISO2022JP(QStringView text);

} // namespace NivUtil
