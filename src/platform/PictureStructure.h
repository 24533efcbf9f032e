#pragma once

#include "platform/PictureType.h"
#include "platform/Result.h"

#include <QByteArrayView>

#include <optional>

// What the bytes of a picture file promise, checked before a decoder is trusted with them: a decoder that meets the
// end of its bytes too soon makes up the pixels that are missing, and one that is handed many scans repeats its work
// for each of them.
namespace platform {

/// The most scans of one JPEG. A progressive picture has a few dozen at most, but each scan costs a pass over every
/// pixel.
inline constexpr qint64 kMostJpegScans = 300;

/// The number of scans of a JPEG whose segments and coded data run whole from its start to its end marker; nothing if
/// the bytes end before that marker or are no JPEG. What follows the end marker counts for nothing.
std::optional<qint64> jpegScanCount(QByteArrayView bytes);

/// Whether a BMP holds every pixel that its header promises: the rows of a plain one, the codes up to the end of a
/// run-length coded one. A header that is no BMP's, and a coding that is not read here, are left to the decoder.
bool isWholeBmp(QByteArrayView bytes);

/// Whether bytes of that type hold all that a decoder would read and cost no more than their size promises; else why
/// not. A GIF's first frame is read whole for this, since only reading tells whether its codes make all its pixels.
/// Types without such a check pass.
Result<> checkPictureStructure(QByteArrayView bytes, PictureType type);

} // namespace platform
