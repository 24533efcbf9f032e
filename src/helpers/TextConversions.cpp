/*
 * Converts between Unicode and Japanese encodings through the platform layer, settling how
 * overlines and wave dashes come out.
 */
#include "helpers/TextConversions.h"

#include "platform/Encoding.h"

namespace NivUtil {

QString NivSJisToUTF8(QByteArrayView bytes)
{
    // Every overline becomes a tilde, wherever it came from.
    return platform::fromShiftJis(bytes).replace(u'‾', u'~');
}

QByteArray NivUTF8ToSJIS(QStringView text, bool keepWaveDash)
{
    const QByteArray bytes = platform::toShiftJis(text);
    return keepWaveDash ? bytes : platform::withTildesForWaveDashes(bytes);
}

QByteArray NivUTF8ToISO2022JP(QStringView text)
{
    return platform::toIso2022Jp(text);
}

} // namespace NivUtil
