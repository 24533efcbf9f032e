#include "platform/Encoding.h"

#include "platform/Literals.h"

#include <QRegularExpression>

#include <iconv.h>

#include <algorithm>

namespace platform {
namespace {

/// One direction of the C library's iconv.
class Converter {
public:
    Converter(const char* from, const char* to)
        : m_handle(iconv_open(to, from))
    {
        if (reinterpret_cast<qintptr>(m_handle) == -1)
            qFatal("The C library cannot convert text from %s to %s.", from, to);
    }
    ~Converter() { iconv_close(m_handle); }
    Q_DISABLE_COPY_MOVE(Converter)

    /// All of `input` converted, or nothing if one character of it cannot be.
    std::optional<QByteArray> operator()(QByteArrayView input)
    {
        // The worst case is ISO-2022-JP, with an escape sequence before every character and one at the end.
        QByteArray output(4 * input.size() + 8, Qt::Uninitialized);
        char* in = const_cast<char*>(input.data());
        char* out = output.data();
        size_t inLeft = input.size();
        size_t outLeft = output.size();
        const bool complete = iconv(m_handle, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1);
        iconv(m_handle, nullptr, nullptr, &out, &outLeft);
        if (!complete)
            return std::nullopt;
        output.resize(out - output.data());
        return output;
    }

private:
    iconv_t m_handle;
};

/// Both directions between UTF-8 and one character set.
struct Charset {
    explicit Charset(const char* name)
        : encode("UTF-8", name)
        , decode(name, "UTF-8")
    {}

    Converter encode;
    Converter decode;
};

struct Charsets {
    Charset shiftJis{"SHIFT_JIS"};
    Charset cp932{"CP932"};
    Charset eucJp{"EUC-JP"};
    Charset iso2022Jp{"ISO-2022-JP"};
};

Charsets& charsets()
{
    thread_local Charsets all;
    return all;
}

constexpr char kUnknown = '?';

/// `text` in `charset`. A character that it lacks may be code page 932's twin of one that it has, as U+FF5E is the
/// wave dash's; a trip through Shift_JIS finds that one.
QByteArray encodeWith(Charset& charset, QStringView text, bool* lossy = nullptr)
{
    if (std::optional<QByteArray> bytes = charset.encode(text.toUtf8()))
        return *std::move(bytes);
    if (lossy)
        *lossy = false;
    QByteArray known;
    for (const char32_t code : text.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        if (const QByteArray same = character.toUtf8(); charset.encode(same))
            known += same;
        else if (const QByteArray twin = fromShiftJis(toShiftJis(character)).toUtf8();
                 twin != QByteArrayView(&kUnknown, 1) && charset.encode(twin))
            known += twin;
        else if (lossy)
            *lossy = true;
        else
            known += kUnknown;
    }
    return charset.encode(known).value_or(QByteArray());
}

/// For the encodings that are only ever read after a guess, which has seen that the bytes are sound.
QString decodeWith(Charset& charset, QByteArrayView bytes)
{
    const std::optional<QByteArray> utf8 = charset.decode(bytes);
    return utf8 ? QString::fromUtf8(*utf8) : QString(bytes.size(), QLatin1Char(kUnknown));
}

bool isAscii(uchar byte)
{
    return byte < 0x80;
}

bool isHalfWidthKatakana(uchar byte)
{
    return byte >= 0xA1 && byte <= 0xDF;
}

bool isLeadByte(uchar byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool isTrailByte(uchar byte)
{
    return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}

/// Judges the form only, because the carriers' emoji lie in rows that no standard fills. The last character may be
/// cut in two, as it is in one symbol of a divided set.
bool isShiftJis(QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qsizetype size = shiftJisCharacterSize(bytes);
        if (size == 1 && !isAscii(bytes.front()) && !isHalfWidthKatakana(bytes.front()))
            return bytes.size() == 1 && isLeadByte(bytes.front());
        bytes = bytes.sliced(size);
    }
    return true;
}

bool isIso2022Jp(QByteArrayView bytes)
{
    return (bytes.contains("\x1B$B") || bytes.contains("\x1B$@")) && charsets().iso2022Jp.decode(bytes);
}

/// Two half-width katakana can also be one accented letter of UTF-8. Such a letter stands in a Latin word.
bool looksLikeHalfWidthKatakana(QByteArrayView bytes)
{
    static const QRegularExpression inLatinWord(u"[A-Za-z][\u00C2-\u00C5]|[\u00C2-\u00C5].[a-z]"_s);
    return std::ranges::all_of(bytes, [](uchar byte) { return isAscii(byte) || isHalfWidthKatakana(byte); })
           && !QString::fromLatin1(bytes).contains(inLatinWord);
}

/// Half-width katakana of Shift_JIS, taken two at a time, are kanji in EUC-JP; real text has kana between them.
bool looksLikeJapaneseProse(const QString& text)
{
    const auto kana = std::ranges::count_if(text, [](QChar c) { return c >= u'ぁ' && c <= u'ヶ'; });
    const auto wide = std::ranges::count_if(text, [](QChar c) { return c.unicode() >= 0x80; });
    return kana >= 2 && 3 * kana >= wide;
}

} // namespace

QString withWideKatakana(const QString& text)
{
    static const QRegularExpression halfWidthRun(u"[\uFF61-\uFF9F]+"_s);
    QString widened;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& run : halfWidthRun.globalMatch(text)) {
        widened += QStringView(text).sliced(done, run.capturedStart() - done);
        // A voicing mark that joins no letter is left as a combining mark, which JIS X 0208 lacks.
        widened += run.captured()
                       .normalized(QString::NormalizationForm_KC)
                       .replace(u'\u3099', u'゛')
                       .replace(u'\u309A', u'゜');
        done = run.capturedEnd();
    }
    return widened + text.sliced(done);
}

QByteArray toShiftJis(QStringView text)
{
    Charsets& sets = charsets();
    if (std::optional<QByteArray> bytes = sets.shiftJis.encode(text.toUtf8()))
        return *std::move(bytes);
    QByteArray bytes;
    for (const char32_t code : text.toUcs4()) {
        const QByteArray character = QString::fromUcs4(&code, 1).toUtf8();
        const std::optional<QByteArray> standard = sets.shiftJis.encode(character);
        bytes += standard ? *standard : sets.cp932.encode(character).value_or(QByteArray(1, kUnknown));
    }
    return bytes;
}

QString fromShiftJis(QByteArrayView bytes)
{
    Charsets& sets = charsets();
    if (const std::optional<QByteArray> utf8 = sets.shiftJis.decode(bytes))
        return QString::fromUtf8(*utf8);
    QByteArray utf8;
    while (!bytes.isEmpty()) {
        const QByteArrayView character = bytes.first(shiftJisCharacterSize(bytes));
        const std::optional<QByteArray> standard = sets.shiftJis.decode(character);
        utf8 += standard ? *standard : sets.cp932.decode(character).value_or(QByteArray(1, kUnknown));
        bytes = bytes.sliced(character.size());
    }
    return QString::fromUtf8(utf8);
}

qsizetype shiftJisCharacterSize(QByteArrayView bytes)
{
    return bytes.size() >= 2 && isLeadByte(bytes[0]) && isTrailByte(bytes[1]) ? 2 : 1;
}

QByteArray withTildesForWaveDashes(QByteArrayView shiftJis)
{
    QByteArray result;
    while (!shiftJis.isEmpty()) {
        const QByteArrayView character = shiftJis.first(shiftJisCharacterSize(shiftJis));
        result.append(character.startsWith("\x81\x60") ? QByteArrayView("~") : character);
        shiftJis = shiftJis.sliced(character.size());
    }
    return result;
}

QByteArray toShiftJisWithTildes(QStringView text)
{
    return withTildesForWaveDashes(toShiftJis(text));
}

QString fromShiftJisWithTildes(QByteArrayView bytes)
{
    return fromShiftJis(bytes).replace(u'‾', u'~');
}

QByteArray toIso2022Jp(QStringView text)
{
    return encodeWith(charsets().iso2022Jp, withWideKatakana(text.toString()));
}

std::optional<QByteArray> toIso2022JpWhole(QStringView text)
{
    bool lossy = false;
    QByteArray bytes = encodeWith(charsets().iso2022Jp, withWideKatakana(text.toString()), &lossy);
    return lossy ? std::nullopt : std::optional(std::move(bytes));
}

QByteArray encodeText(QStringView text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::ShiftJis:
        return toShiftJis(text);
    case TextEncoding::EucJp:
        return encodeWith(charsets().eucJp, text);
    case TextEncoding::Iso2022Jp:
        return toIso2022Jp(text);
    case TextEncoding::Utf8:
        break;
    }
    return text.toUtf8();
}

QString decodeText(QByteArrayView bytes, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::ShiftJis:
        return fromShiftJis(bytes);
    case TextEncoding::EucJp:
        return decodeWith(charsets().eucJp, bytes);
    case TextEncoding::Iso2022Jp:
        return decodeWith(charsets().iso2022Jp, bytes);
    case TextEncoding::Utf8:
        break;
    }
    return QString::fromUtf8(bytes);
}

std::optional<TextEncoding> guessJapaneseEncoding(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return std::nullopt;
    if (isIso2022Jp(bytes))
        return TextEncoding::Iso2022Jp;
    if (bytes.isValidUtf8())
        return looksLikeHalfWidthKatakana(bytes) ? TextEncoding::ShiftJis : TextEncoding::Utf8;

    const std::optional<QByteArray> asEucJp = charsets().eucJp.decode(bytes);
    if (asEucJp
        && (!isShiftJis(bytes) || !charsets().cp932.decode(bytes)
            || looksLikeJapaneseProse(QString::fromUtf8(*asEucJp))))
        return TextEncoding::EucJp;
    return isShiftJis(bytes) ? std::optional(TextEncoding::ShiftJis) : std::nullopt;
}

} // namespace platform
