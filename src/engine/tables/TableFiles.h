#pragma once

// What the producer and the readers of the table files agree on. The layouts are in docs/formats/qr-tables.md.

#include <array>
#include <string>

namespace engine {

/// The bytes that a placement file keeps for its block list.
inline constexpr int kBlockListSize = 128;

/// A dark module in a frame file.
inline constexpr char kFrameDark = '1';

/// The numbers of error correction codewords that have a Reed-Solomon file.
inline constexpr std::array kRscCounts{7,  10, 13, 15, 16, 17, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36,
                                       40, 42, 44, 46, 48, 50, 52, 54, 56, 58, 60, 62, 64, 66, 68};

inline std::string qrvFileName(int version, int level)
{
    return "qrv" + std::to_string(version) + '_' + std::to_string(level) + ".dat";
}

inline std::string qrvfrFileName(int version)
{
    return "qrvfr" + std::to_string(version) + ".dat";
}

inline std::string rscFileName(int eccCount)
{
    return "rsc" + std::to_string(eccCount) + ".dat";
}

} // namespace engine
