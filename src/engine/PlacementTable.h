#pragma once

#include "engine/tables/Standard.h"

#include <QByteArrayView>

#include <optional>
#include <vector>

namespace engine {

/// Where the bits of one version and level go, and how its codewords form blocks: the content of a qrv file.
///
/// Stream bit 8c + b is bit b, from the most significant, of codeword c; the remainder bits follow. The codewords are
/// not interleaved: all data codewords, then each block's error correction codewords. The interleaving is in `cells`.
struct PlacementTable {
    /// Nothing if the file is too short. The version and the level index must exist.
    static std::optional<PlacementTable> parse(QByteArrayView file, int version, int level);

    int version = 0;
    int level = 0;

    std::vector<quint16> cells;    ///< For each stream bit, its module as an index into a `ModuleMatrix`.
    std::vector<quint8> maskArray; ///< For each stream bit, the masks that invert its module.
    QRCodeModule::FormatCoordinates formatInformationX2{};
    QRCodeModule::FormatCoordinates formatInformationY2{};
    int rsEccCodewords = 0;            ///< In each block.
    std::vector<int> dataBlockLengths; ///< The data codewords of each block.

    /// Whether all modules lie inside the symbol and the blocks add up to its codewords. Use no table that is not.
    bool isSound = false;
};

} // namespace engine
