/*
 * Divides data blocks by a generator polynomial, using a table of 256 multiples packed into 64-bit
 * words. `parse` fills the table, `calculateRSECC` divides block after block, and `confirms`
 * computes the codewords again to compare them.
 */
#include "engine/ReedSolomon.h"

namespace engine {
namespace {

constexpr int kFieldSize = 256;

} // namespace

std::optional<ReedSolomon> ReedSolomon::parse(QByteArrayView file, int eccCount)
{
    // The first test keeps the packing below inside the 32 bytes of a `Polynomial`. A count of 10
    // needs a file of 2560 bytes.
    if (eccCount > int(sizeof(Polynomial)) || file.size() < kFieldSize * eccCount)
        return std::nullopt;
    ReedSolomon code;
    code.m_eccCount = eccCount;
    code.m_multiples.resize(kFieldSize);
    const char* coefficient = file.data();
    for (Polynomial& multiple : code.m_multiples) {
        // Coefficient 9, for example, lands in bits 8 to 15 of word 1.
        for (int i = 0; i < eccCount; ++i)
            multiple[i / 8] |= quint64(quint8(*coefficient++)) << 8 * (i % 8);
    }
    return code;
}

QByteArray ReedSolomon::calculateRSECC(QByteArrayView data, std::span<const int> blockLengths) const
{
    QByteArray ecc(m_eccCount * std::ssize(blockLengths), Qt::Uninitialized);
    char* codeword = ecc.data();
    for (const int length : blockLengths) {
        const Polynomial remainder = remainderOf(data.first(length));
        for (int i = 0; i < m_eccCount; ++i)
            *codeword++ = char(remainder[i / 8] >> 8 * (i % 8));
        data = data.sliced(length);
    }
    return ecc;
}

bool ReedSolomon::confirms(QByteArrayView data, QByteArrayView ecc, std::span<const int> blockLengths) const
{
    const QByteArray computed = calculateRSECC(data, blockLengths);
    for (qsizetype block = 0; block < computed.size(); block += m_eccCount) {
        int differing = 0;
        for (qsizetype i = block; i < block + m_eccCount; ++i)
            differing += computed[i] != ecc[i];
        // Of 10 codewords, 5 may differ; 6 refuse the block.
        if (2 * differing > m_eccCount)
            return false;
    }
    return true;
}

// Long division in a shift register: each step shifts out the leading coefficient and subtracts the multiple of the
// generator that cancels it.
ReedSolomon::Polynomial ReedSolomon::remainderOf(QByteArrayView block) const
{
    Polynomial rest{};
    for (const char codeword : block) {
        // The cast keeps just the leading coefficient, combined with the incoming codeword, as the
        // row number.
        const Polynomial& multiple = m_multiples[quint8(codeword ^ rest[0])];
        // The right sides all read the old `rest`, since the new array is complete before it is
        // assigned. Bytes beyond the error correction count stay zero, so one loop serves every
        // count.
        rest = {
            (rest[0] >> 8 | rest[1] << 56) ^ multiple[0],
            (rest[1] >> 8 | rest[2] << 56) ^ multiple[1],
            (rest[2] >> 8 | rest[3] << 56) ^ multiple[2],
            (rest[3] >> 8) ^ multiple[3],
        };
    }
    return rest;
}

} // namespace engine
