#pragma once

// The two copies of the 15 bits that tell a symbol's level and mask (ISO/IEC 18004, 7.9).

#include "engine/ModuleMatrix.h"

namespace engine {

struct SymbolFormat {
    int level;
    int mask;

    bool operator==(const SymbolFormat&) const = default;
};

/// Writes both copies, for that mask and the table's level.
void setFormatInformation(ModuleMatrix& matrix, const PlacementTable& table, int mask);

/// What the first copy says, damaged or not: the format with the same ten check bits, or failing that the one with the
/// same five data bits, of which there always is one.
SymbolFormat DecodeFormatInfo(const ModuleMatrix& matrix);

/// What the second copy says, by the same rules. Its place depends only on the table's version.
SymbolFormat decodeSecondFormatCopy(const ModuleMatrix& matrix, const PlacementTable& table);

/// Whether both copies together are nearer to another format than to that mask and the table's level.
///
/// The error correction codewords cannot tell: a symbol is also a valid one of every weaker level with as many blocks,
/// which takes some of those codewords for data.
bool isMisreadFormat(const ModuleMatrix& matrix, const PlacementTable& table, int mask);

} // namespace engine
