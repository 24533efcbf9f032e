#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The Japanese text encodings. No conversion fails or touches line ends: what has no equivalent becomes "?".
namespace platform {

/// `text` in Shift_JIS, with the extensions of code page 932 ("①", emoji of the private-use area). Both "¥" and the
/// backslash become the byte 5C; both the wave dash U+301C and its look-alike U+FF5E become 81 60.
QByteArray toShiftJis(QStringView text);

/// The reverse of `toShiftJis`. The byte 5C is "¥", 7E is the overline U+203E and 81 60 is the wave dash U+301C.
QString fromShiftJis(QByteArrayView bytes);

/// How many bytes the first character of a non-empty Shift_JIS text takes: 2 for a lead byte with its trail byte,
/// else 1. Trail bytes include ASCII letters and 5C, so a search in Shift_JIS has to step by this.
qsizetype shiftJisCharacterSize(QByteArrayView bytes);

/// A Shift_JIS text with "~" in place of every wave dash.
QByteArray withTildesForWaveDashes(QByteArrayView shiftJis);

/// The tilde form of Shift_JIS, in which "~" and the byte 7E stand for each other: `toShiftJis` with "~" in place of
/// every wave dash.
QByteArray toShiftJisWithTildes(QStringView text);

/// Reads the tilde form: `fromShiftJis` with "~", not the overline U+203E, for the byte 7E.
QString fromShiftJisWithTildes(QByteArrayView bytes);

/// Half-width katakana made full-width, a letter and its voicing mark joined into one where there is one.
QString withWideKatakana(const QString& text);

/// `text` in ISO-2022-JP, ending in the ASCII state. Half-width katakana, which that encoding lacks, are widened.
QByteArray toIso2022Jp(QStringView text);

/// The same, if the encoding carries every character of `text`; nothing if one would have to become "?".
std::optional<QByteArray> toIso2022JpWhole(QStringView text);

enum class TextEncoding { ShiftJis, EucJp, Iso2022Jp, Utf8 };

QByteArray encodeText(QStringView text, TextEncoding encoding);
QString decodeText(QByteArrayView bytes, TextEncoding encoding);

/// The encoding that bytes from outside are most likely in; none if they are empty or text in none of the four.
/// Shift_JIS, the encoding of every payload, wins a doubtful case, plain ASCII among them.
std::optional<TextEncoding> guessJapaneseEncoding(QByteArrayView bytes);

} // namespace platform
