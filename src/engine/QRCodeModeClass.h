#pragma once

#include "engine/BitStream.h"
#include "engine/Modes.h"

#include <QList>

#include <optional>

/// A stretch of text in one mode. Unless the mode is 8-bit, the text holds only characters of that mode.
struct QRSegment {
    QRMode mMode;
    QByteArray mData; ///< Shift_JIS.

    bool operator==(const QRSegment&) const = default;
};

/// The content of one symbol, and the bit stream made of it.
///
/// Append the segments, set the version, the level and the place in the set, call `CreateCodeData`, and hand the
/// record to `QRCodeClass::Encode`. An `index` is that of a segment. Characters are two bytes in a Kanji segment and
/// one byte in any other.
class QRCodeModeClass {
public:
    /// `text` is the whole text of which this symbol is a part; it gives the parity, and no segment.
    explicit QRCodeModeClass(const QByteArray& text);

    /// A copy without the bit stream.
    QRCodeModeClass Duplicate() const;

    /// Sets `mParity` from `mOriginal`.
    void CalcParity();

    qsizetype GetMojiSuu(qsizetype index) const;

    /// `length` characters, or all that are left, from character `start`; the first character is number 1.
    QByteArray GetMoji(qsizetype index, qsizetype start, qsizetype length = -1) const;

    /// The bits of a segment, or of its first `count` characters, without mode indicator and character count.
    qsizetype GetBitSuu(qsizetype index) const;
    qsizetype GetBitSuu(qsizetype index, qsizetype count) const;

    /// The bits of all segments in a symbol of that version, if wanted with a structured-append header.
    qsizetype GetTotalBits(int version, bool withHeader) const;

    /// The smallest version that holds this content at level `mCorrect`, if any does.
    std::optional<int> smallestVersion() const;

    /// Builds the bit stream anew. False if the symbol of `mVersion` and `mCorrect` cannot hold it.
    bool CreateCodeData();

    /// The data codewords: the bit stream, padded to the symbol's capacity. Only after `CreateCodeData` has succeeded.
    QByteArray divideDataBy8Bits() const;

    QList<QRSegment> m_segments;
    QByteArray mOriginal;
    int mParity = -1; ///< The XOR of all bytes of `mOriginal`; -1 if it has fewer than two.
    int mValue = 0;   ///< The position in the set, from 1.
    int mTotal = 0;   ///< The symbols in the set; only above 1 is there a structured-append header.
    int mVersion = 0;
    int mCorrect = 0; ///< The level index.

    // Set by `CreateCodeData`.
    qsizetype totalDataBits = 0; ///< Without the terminator.
    int maxDataBits = 0;

private:
    void SetValue(int value, int bits) { m_stream.write(value, bits); }
    void SetData(qsizetype index);
    bool SetTarminator();

    engine::BitWriter m_stream;
};

namespace engine {

/// The XOR of all bytes, by which a reader tells one set from another; -1 for fewer than two bytes.
int structuredAppendParity(QByteArrayView text);

} // namespace engine
