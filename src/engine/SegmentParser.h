#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace engine {

struct StructuredAppendHeader {
    int position; ///< From 0.
    int lastPosition;
    int parity;
};

/// What the data codewords of a symbol say; after an error, what they said up to there.
struct ParsedContent {
    std::optional<StructuredAppendHeader> header;
    QString modeLetters;
    int characters = 0;
    QByteArray data; ///< Kanji as Shift_JIS.
    QStringView error;
};

/// Reads segments up to the terminator or the end of the codewords. It is an error if there is no segment, if one runs
/// past the end, or if an indicator of another kind, such as ECI, comes before the terminator: the data would be only
/// a part of what the symbol holds.
ParsedContent parseSegments(QByteArrayView dataCodewords, int version);

} // namespace engine
