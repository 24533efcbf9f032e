/*
 * Turns a text into one or more symbol records, all from within the constructor. The text is first
 * cut into segments, then the smallest version that holds all of them is measured into
 * mTestVersion, and the division type picks a strategy that reads it. A strategy that succeeds
 * fills mCode through keepUndivided or keepSet; otherwise mCode stays empty. Division works in two
 * stages: an estimate picks a starting version, and an actual filling of symbols then confirms it
 * or moves on to a higher one.
 */
#include "division/QRCodeArrengeClass.h"

#include "division/Segmentation.h"
#include "engine/tables/Standard.h"

#include <algorithm>

using namespace engine;
using namespace QRCodeModule;

namespace {

// The length is given because the bytes include zeros, at which a length measured from the literal
// would stop.
constexpr QByteArrayView kVodafoneHeader("\x00\x00\x4A\x31\x02\x00", 6);

// A value below the range also gives the largest, not the nearest: a `maxNumber` of 0 becomes
// kMaxSymbolsInSet.
int orLargest(int value, int smallest, int largest)
{
    return value >= smallest && value <= largest ? value : largest;
}

using SymbolSegments = QList<QRSegment>;

/// Fills symbols of that version one after the other, cutting a segment wherever one is full. Gives none if that takes
/// more than `maxCount`.
QList<SymbolSegments> fillSymbols(const QRCodeModeClass& whole, int version, int maxCount)
{
    // The structured append header is set aside in every symbol, even if the text turns out to
    // need only one.
    const int capacity = dataCapacity(whole.mCorrect, version) - kStructuredAppendBits;
    QList<SymbolSegments> symbols(1);
    qsizetype room = capacity;
    for (qsizetype index = 0; index < whole.m_segments.size(); ++index) {
        const QRMode mode = whole.m_segments[index].mMode;
        const Packing packing = packingOf(mode);
        // Charged again for the rest of a segment that is cut, since each part carries its own
        // mode indicator and count.
        const int overhead = kModeIndicatorBits + GetDataLengthBitNum(version, mode);
        const qsizetype characters = whole.GetMojiSuu(index);
        for (qsizetype done = 0; done < characters;) {
            // The room may be smaller than the overhead, so charactersIn can be handed a negative
            // number and must not answer with a positive one.
            const qsizetype fitting = std::min(characters - done, packing.charactersIn(room - overhead));
            if (fitting > 0) {
                // GetMoji counts characters from 1, hence `done + 1`.
                symbols.last().append({mode, whole.GetMoji(index, done + 1, fitting)});
                room -= overhead + packing.bitsFor(fitting);
                done += fitting;
            } else if (symbols.size() < maxCount) {
                symbols.emplaceBack();
                // `done` stays where it is, so the next turn tries the same characters against an
                // empty symbol.
                room = capacity;
            } else {
                // An empty list can only mean failure, as a filling that succeeds has at least one
                // symbol.
                return {};
            }
        }
    }
    return symbols;
}

} // namespace

QRCodeArrengeClass::QRCodeArrengeClass(int sepaType, int autoVersion, int maxVersion, int maxNumber, int levelIndex,
                                       bool binaryOnly, const QByteArray& text)
    : mAutoVersion(orLargest(autoVersion, 0, kMaxVersion))
    , mMaxVersion(orLargest(maxVersion, 1, kMaxVersion))
    , mMaxNumber(orLargest(maxNumber, 1, kMaxSymbolsInSet))
    , m_whole(text)
{
    m_whole.mCorrect = levelIndex;
    if (binaryOnly || CheckVodafoneCode(text))
        m_whole.m_segments = {{QRMode::Byte, text}};
    else
        m_whole.m_segments = division::segmentsOf(text);
    // Needs the level and the segments set above, and must come before the division, which reads
    // mTestVersion.
    GetMinimumCode();
    DividCodeData(sepaType);
}

bool QRCodeArrengeClass::CheckVodafoneCode(QByteArrayView text)
{
    return text.startsWith(kVodafoneHeader);
}

void QRCodeArrengeClass::GetMinimumCode()
{
    mTestVersion = m_whole.smallestVersion();

    QStringList letters;
    letters.reserve(m_whole.m_segments.size());
    for (const QRSegment& segment : std::as_const(m_whole.m_segments))
        letters.append(GetEncodeNumToKigou(segment.mMode));
    mEncodeName = GetEncodeModeName(letters.join(u','));
}

void QRCodeArrengeClass::DividCodeData(int sepaType)
{
    switch (sepaType) {
    case kUndivided:
        return BunkatsuType0();
    case kBeyondVersion:
        return BunkatsuType1();
    case kByVersion:
        return BunkatsuType2();
    case kByCount:
        return BunkatsuType3();
    default:
        if (mTestVersion)
            keepUndivided(*mTestVersion);
    }
}

// A fixed version is measured itself: its wider character counts may outweigh what it gains on a smaller one.
void QRCodeArrengeClass::BunkatsuType0()
{
    const int version = mAutoVersion != 0 ? mAutoVersion : mTestVersion.value_or(kMaxVersion);
    if (mTestVersion && m_whole.GetTotalBits(version, false) <= dataCapacity(m_whole.mCorrect, version))
        return keepUndivided(version);
    mOverVersionError = true;
}

void QRCodeArrengeClass::BunkatsuType1()
{
    if (mTestVersion && *mTestVersion <= mMaxVersion)
        return keepUndivided(*mTestVersion);
    // A count of 1 is no division, so it opens the whole range. Any other count, such as 4,
    // becomes the range 4 to 4. It steers the estimate only; the filling may use up to
    // kMaxSymbolsInSet.
    const Range counts = mMaxNumber == 1 ? Range{2, kMaxSymbolsInSet} : Range{mMaxNumber, mMaxNumber};
    MakeDivideData(counts, {1, mMaxVersion}, kMaxSymbolsInSet);
}

void QRCodeArrengeClass::BunkatsuType2()
{
    // An empty mTestVersion equals no version, so a text too long for a single symbol goes on to
    // be divided.
    if (mTestVersion == mMaxVersion)
        return keepUndivided(mMaxVersion);
    MakeDivideData({2, kMaxSymbolsInSet}, {mMaxVersion, mMaxVersion}, kMaxSymbolsInSet);
}

void QRCodeArrengeClass::BunkatsuType3()
{
    MakeDivideData({mMaxNumber, mMaxNumber}, {1, kMaxVersion}, mMaxNumber);
}

void QRCodeArrengeClass::keepUndivided(int version)
{
    m_whole.mVersion = version;
    mCode = {m_whole};
}

// The estimate leaves out what a cut costs: a second mode indicator and count, and the bits left unused.
std::optional<int> QRCodeArrengeClass::estimateVersion(Range counts, Range versions) const
{
    ByVersion<qsizetype> bits{};
    for (int version = versions.first; version <= versions.last; ++version)
        bits[version] = m_whole.GetTotalBits(version, false);
    // Counts are the outer loop, so fewer symbols win over a lower version: two of version 10 are
    // taken before three of version 5.
    for (int count = counts.first; count <= counts.last; ++count) {
        for (int version = versions.first; version <= versions.last; ++version) {
            if (bits[version] / count + kStructuredAppendBits <= dataCapacity(m_whole.mCorrect, version))
                return version;
        }
    }
    return std::nullopt;
}

void QRCodeArrengeClass::MakeDivideData(Range counts, Range versions, int maxCount)
{
    const std::optional<int> estimate = estimateVersion(counts, versions);
    if (!estimate) {
        mOverVersionError = true;
        return;
    }
    // May climb past the range of the estimate, because the real filling also pays for the cuts
    // and comes back empty beyond `maxCount`.
    for (int version = *estimate; version <= kMaxVersion; ++version) {
        const QList<SymbolSegments> symbols = fillSymbols(m_whole, version, maxCount);
        // Everything went into one symbol, which needs no set header, so it is kept at the
        // smallest version and not at this one.
        if (symbols.size() == 1)
            return keepUndivided(*mTestVersion);
        if (symbols.size() > 1)
            return keepSet(symbols, version);
    }
}

void QRCodeArrengeClass::keepSet(const QList<SymbolSegments>& symbols, int version)
{
    QRCodeModeClass symbol = m_whole.Duplicate();
    symbol.mVersion = version;
    symbol.mTotal = int(symbols.size());
    for (const SymbolSegments& segments : symbols) {
        symbol.m_segments = segments;
        // Raised before the append, so each record has a position one higher than the record
        // before it.
        ++symbol.mValue;
        mCode.append(symbol);
    }
}
