#include "mobile/PayloadText.h"

#include "platform/Encoding.h"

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

QByteArray QrUnknownToSJIS(const QByteArray& bytes)
{
    constexpr platform::TextEncoding kShiftJis = platform::TextEncoding::ShiftJis;
    const platform::TextEncoding source = platform::guessJapaneseEncoding(bytes).value_or(kShiftJis);
    return source == kShiftJis ? bytes : platform::toShiftJis(platform::decodeText(bytes, source));
}

} // namespace ZivoriQRCodeUtilities
