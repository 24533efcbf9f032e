#pragma once

#include <QImage>

namespace platform {

inline constexpr int kPaletteSize = 256;

/// The flattened picture as Indexed8 with a colour table of exactly `kPaletteSize` entries, the unused ones black.
/// A picture of that many colours or fewer keeps every pixel exact; any other is dithered to a palette chosen for it.
QImage withPalette(const QImage& picture);

} // namespace platform
