#include "mobile/PayloadText.h"

#include "helpers/TextConversions.h"

namespace ZivoriQRCodeUtilities {

QString EscapeEscape(QStringView text, bool withComma)
{
    // Shift_JIS has one byte for the yen sign and the backslash, so a phone takes either for the escape character.
    const QStringView special = withComma ? QStringView(u"¥\\:;,") : QStringView(u"¥\\:;");
    QString escaped;
    for (const QChar character : text) {
        if (special.contains(character))
            escaped += u'¥';
        escaped += character;
    }
    return escaped;
}

QString QrSJisToUTF8(QByteArrayView bytes, bool keepOverlines)
{
    return keepOverlines ? platform::fromShiftJis(bytes) : NivUtil::NivSJisToUTF8(bytes);
}

QByteArray QrUTF8ToSJIS(QStringView text, bool keepWaveDashes)
{
    return NivUtil::NivUTF8ToSJIS(text, keepWaveDashes);
}

QByteArray QrUnknownTo(const QByteArray& bytes, platform::TextEncoding target)
{
    const platform::TextEncoding source = platform::guessJapaneseEncoding(bytes).value_or(target);
    return source == target ? bytes : platform::encodeText(platform::decodeText(bytes, source), target);
}

QByteArray QrUnknownToSJIS(const QByteArray& bytes)
{
    return QrUnknownTo(bytes, platform::TextEncoding::ShiftJis);
}

} // namespace ZivoriQRCodeUtilities
