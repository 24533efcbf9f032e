#pragma once

#include <QByteArray>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// Computes error correction codewords (ISO/IEC 18004, 7.5.2) with look-ups and XOR alone: an rsc file holds every
/// multiple of the generator polynomial that the division can need.
class ReedSolomon {
public:
    /// Nothing if the file is too short, or the count is beyond what any symbol's blocks have.
    static std::optional<ReedSolomon> parse(QByteArrayView file, int eccCount);

    int eccCount() const { return m_eccCount; }

    /// The error correction codewords of one block after another. The lengths must add up to the size of `data`.
    QByteArray calculateRSECC(QByteArrayView data, std::span<const int> blockLengths) const;

    /// Whether `ecc` vouches for `data`: in no block do more than half of its codewords differ from the computed ones.
    /// One wrong data codeword changes them all, while damage to `ecc` itself changes only those it hits.
    bool confirms(QByteArrayView data, QByteArrayView ecc, std::span<const int> blockLengths) const;

private:
    /// Up to 32 coefficients, the one of highest degree in the lowest byte of the first word.
    using Polynomial = std::array<quint64, 4>;

    Polynomial remainderOf(QByteArrayView block) const;

    int m_eccCount = 0;
    std::vector<Polynomial> m_multiples;
};

} // namespace engine
