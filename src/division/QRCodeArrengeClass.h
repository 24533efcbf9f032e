#pragma once

#include "engine/QRCodeModeClass.h"

#include <optional>

/// Turns a payload into the records of 1 to 16 symbols. The constructor does all the work; it has succeeded if `Count`
/// is above 0. Each record then needs its `CreateCodeData` before the engine encodes it.
class QRCodeArrengeClass {
public:
    /// Types 1 and 2 choose by an estimate, so the set may end up with more symbols, or a higher version, than asked.
    enum SepaType {
        kUndivided = 0,     ///< One symbol of `autoVersion`, or for 0 of the smallest version.
        kBeyondVersion = 1, ///< Beyond `maxVersion`, `maxNumber` symbols, or for 1 as few as possible.
        kByVersion = 2,     ///< Symbols of `maxVersion`.
        kByCount = 3,       ///< At most `maxNumber` symbols, as small as possible.
    };

    /// A version or a count that is out of range stands for the largest. `text` is Shift_JIS; with `binaryOnly` it
    /// goes into one 8-bit segment, whatever it holds.
    QRCodeArrengeClass(int sepaType, int autoVersion, int maxVersion, int maxNumber, int levelIndex, bool binaryOnly,
                       const QByteArray& text);

    int Count() const { return int(mCode.size()); }

    /// Whether the text starts like the carrier's multi-item data, which are binary.
    static bool CheckVodafoneCode(QByteArrayView text);

    QList<QRCodeModeClass> mCode;   ///< The symbols in reading order.
    bool mOverVersionError = false; ///< The text is too long for the version or the count.
    QString mEncodeName;            ///< The modes of the whole text, for display.

private:
    /// Both ends included.
    struct Range {
        int first;
        int last;
    };

    void GetMinimumCode();
    void DividCodeData(int sepaType);

    void BunkatsuType0();
    void BunkatsuType1();
    void BunkatsuType2();
    void BunkatsuType3();

    /// The smallest of `versions` for the smallest of `counts` at which an equal share of the bits fits a symbol.
    std::optional<int> estimateVersion(Range counts, Range versions) const;

    /// Divides at the estimated version, or at the first above it that needs no more than `maxCount` symbols.
    void MakeDivideData(Range counts, Range versions, int maxCount);

    void keepUndivided(int version);
    void keepSet(const QList<QList<QRSegment>>& symbols, int version);

    int mAutoVersion;
    int mMaxVersion;
    int mMaxNumber;
    QRCodeModeClass m_whole;
    std::optional<int> mTestVersion; ///< The smallest version that holds the whole text.
};
