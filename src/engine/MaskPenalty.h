#pragma once

#include "engine/ModuleMatrix.h"

namespace engine {

using PerMask = std::array<int, QRCodeModule::kMaskCount>;

/// The penalty of each mask for a matrix that holds only its encoding region, of `totalBits` modules.
///
/// The weights are those of ISO/IEC 18004, 7.8.3.1, but the rules differ on purpose: the function patterns and the
/// format information count as light, the dark share is that of the encoding region, and a finder-like pattern needs
/// no light area beside it.
PerMask maskPenalties(const ModuleMatrix& matrix, int totalBits);

/// The mask of lowest penalty; of equals, the first.
int selectMask(const ModuleMatrix& matrix, int totalBits);

} // namespace engine
