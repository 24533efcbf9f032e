/*
 * Counts the bits that segments need and packs them into the bit stream of one symbol.
 * `CreateCodeData` writes the structured-append header if there is one, then indicator, character
 * count and data of each segment, then the terminator. `divideDataBy8Bits` relies on the stream
 * and on the `maxDataBits` which that leaves. Counting and writing both take their group sizes
 * from `packingOf`, so they agree only while that stays the one source.
 */
#include "engine/QRCodeModeClass.h"

#include "engine/tables/Standard.h"

#include <algorithm>

using namespace engine;
using namespace QRCodeModule;

namespace {

constexpr int kTerminatorBits = 4;
constexpr std::array kPadCodewords{'\xEC', '\x11'};

/// Writes each group of characters as one number whose digits in that base are the characters' values.
template <typename ValueOf>
void writeGroups(BitWriter& stream, QByteArrayView text, Packing packing, int base, ValueOf valueOf)
{
    // The last group may be shorter and takes fewer bits: the digits 12345 become 123 in 10 bits
    // and 45 in 7. Leading zeros vanish from the number, but the character count lets a reader
    // restore them.
    while (!text.empty()) {
        const qsizetype size = std::min<qsizetype>(packing.groupSize, text.size());
        int number = 0;
        for (const char character : text.first(size))
            number = number * base + valueOf(character);
        stream.write(number, packing.bitsFor(size));
        text = text.sliced(size);
    }
}

} // namespace

int engine::structuredAppendParity(QByteArrayView text)
{
    quint8 parity = 0;
    for (const char byte : text)
        parity ^= byte;
    return text.size() < 2 ? -1 : parity;
}

QRCodeModeClass::QRCodeModeClass(const QByteArray& text)
    : mOriginal(text)
{
    CalcParity();
}

QRCodeModeClass QRCodeModeClass::Duplicate() const
{
    QRCodeModeClass copy = *this;
    // With the capacity at 0 as well, the copy has to go through `CreateCodeData` before it can
    // give codewords.
    copy.m_stream = {};
    copy.totalDataBits = 0;
    copy.maxDataBits = 0;
    return copy;
}

void QRCodeModeClass::CalcParity()
{
    mParity = structuredAppendParity(mOriginal);
}

qsizetype QRCodeModeClass::GetMojiSuu(qsizetype index) const
{
    const QRSegment& segment = m_segments[index];
    return segment.mData.size() / packingOf(segment.mMode).bytesPerCharacter;
}

QByteArray QRCodeModeClass::GetMoji(qsizetype index, qsizetype start, qsizetype length) const
{
    const QRSegment& segment = m_segments[index];
    const int unit = packingOf(segment.mMode).bytesPerCharacter;
    // `mid` counts bytes from 0: in a Kanji segment, start 3 and length 2 give the 4 bytes from
    // offset 4.
    return segment.mData.mid((start - 1) * unit, length < 0 ? -1 : length * unit);
}

qsizetype QRCodeModeClass::GetBitSuu(qsizetype index) const
{
    return packingOf(m_segments[index].mMode).bitsFor(GetMojiSuu(index));
}

qsizetype QRCodeModeClass::GetBitSuu(qsizetype index, qsizetype count) const
{
    return packingOf(m_segments[index].mMode).bitsFor(std::clamp<qsizetype>(count, 0, GetMojiSuu(index)));
}

qsizetype QRCodeModeClass::GetTotalBits(int version, bool withHeader) const
{
    // The terminator is not counted, because a full symbol may go without it.
    qsizetype bits = withHeader ? kStructuredAppendBits : 0;
    for (qsizetype i = 0; i < m_segments.size(); ++i)
        bits += kModeIndicatorBits + GetDataLengthBitNum(version, m_segments[i].mMode) + GetBitSuu(i);
    return bits;
}

std::optional<int> QRCodeModeClass::smallestVersion() const
{
    int version = 1;
    for (const int lastVersion : kCountWidthLimits) {
        // The versions up to each limit share one width of the character count, so one sum serves
        // them all. `version` carries on from range to range, and the sum is made again because
        // the wider counts of the next range may need more bits.
        const qsizetype bits = GetTotalBits(lastVersion, mTotal > 1);
        for (; version <= lastVersion; ++version) {
            if (bits <= dataCapacity(mCorrect, version))
                return version;
        }
    }
    return std::nullopt;
}

bool QRCodeModeClass::CreateCodeData()
{
    maxDataBits = dataCapacity(mCorrect, mVersion);
    m_stream = {};
    m_stream.reserve(maxDataBits);
    if (mTotal > 1) {
        SetValue(kStructuredAppendIndicator, kModeIndicatorBits);
        // Stored from 0: symbol 2 of 3 is written as 1 and 2.
        SetValue(mValue - 1, kPositionBits);
        SetValue(mTotal - 1, kPositionBits);
        SetValue(mParity, kParityBits);
    }
    for (qsizetype i = 0; i < m_segments.size(); ++i) {
        const QRMode mode = m_segments.at(i).mMode;
        SetValue(int(mode), kModeIndicatorBits);
        SetValue(int(GetMojiSuu(i)), GetDataLengthBitNum(mVersion, mode));
        SetData(i);
    }
    return maxDataBits > 0 && SetTarminator();
}

QByteArray QRCodeModeClass::divideDataBy8Bits() const
{
    QByteArray codewords = m_stream.bytes();
    const qsizetype used = codewords.size();
    codewords.resize(maxDataBits / 8);
    // Pads alternate, 0xEC first: with 5 of 16 codewords used, 11 follow, and the last is 0xEC
    // again. The stream must not exceed the capacity, which a successful `CreateCodeData` has
    // checked.
    std::generate(codewords.begin() + used, codewords.end(), [i = 0]() mutable { return kPadCodewords[i++ % 2]; });
    return codewords;
}

void QRCodeModeClass::SetData(qsizetype index)
{
    const QRMode mode = m_segments.at(index).mMode;
    const QByteArrayView text = m_segments.at(index).mData;
    const Packing packing = packingOf(mode);
    switch (mode) {
    case QRMode::Numeric:
        writeGroups(m_stream, text, packing, 10, [](char digit) { return digit - '0'; });
        break;
    case QRMode::Alphanumeric:
        writeGroups(m_stream, text, packing, kAlphanumerics.size(), GetAlphaNumericValue);
        break;
    case QRMode::Kanji:
        // A single byte left at the end is not written, in line with `GetMojiSuu`, whose division
        // drops it too.
        for (qsizetype i = 0; i + 1 < text.size(); i += 2)
            SetValue(kanjiValue(quint8(text[i]) << 8 | quint8(text[i + 1])), packing.groupBits);
        break;
    default:
        for (const char byte : text)
            SetValue(byte, 8);
    }
}

// The terminator is cut short, or left out, where the symbol is full (ISO/IEC 18004, 7.4.9).
bool QRCodeModeClass::SetTarminator()
{
    // Taken before the terminator and kept on failure, so a caller can compare it with
    // `maxDataBits` to see the excess.
    totalDataBits = m_stream.size();
    if (totalDataBits > maxDataBits)
        return false;
    // With 126 of 128 bits used, only 2 zero bits are written.
    SetValue(0, std::min(kTerminatorBits, maxDataBits - int(totalDataBits)));
    return true;
}
