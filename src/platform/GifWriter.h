#pragma once

#include "platform/Result.h"

#include <QImage>

// Every image is interlaced and lies at (0, 0), and every colour table has 256 entries. A picture that `withPalette`
// gave is written as it is; any other goes through `withPalette` first.
namespace platform {

/// One image with a global colour table and no extension block.
Result<QByteArray> encodeGif(const QImage& picture);

/// A GIF89a whose screen has the size and the colour table of the first frame. Each frame is a graphic control
/// extension with `delay`, in hundredths of a second, and an image with a colour table of its own. It does not loop.
Result<QByteArray> encodeAnimatedGif(const QList<QImage>& frames, quint16 delay);

} // namespace platform
