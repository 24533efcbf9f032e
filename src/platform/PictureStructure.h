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

/// The most scans of one JPEG times its pixels, as the animations' limit bounds frames times pixels: a few seconds of
/// work for the decoder.
inline constexpr qint64 kMostJpegScanPixels = qint64{1} << 32;

/// What the markers of a JPEG say about it.
struct JpegOutline {
    qint64 scans = 0;
    qint64 codedBytes = 0;  ///< Of all scans together, with their stuffed bytes.
    quint8 frameMarker = 0; ///< Of the first frame header; 0 if there is none.
    int precision = 0;      ///< Bits a sample.
    qint64 width = 0;
    qint64 height = 0;         ///< 0 if the frame header leaves it to a later marker.
    qint64 leastCodedBits = 0; ///< What Huffman codes of one bit a block at least take for the first component.
};

/// The outline of a JPEG whose segments and coded data run whole from its start to its end marker; nothing if the
/// bytes end before that marker or are no JPEG. What follows the end marker counts for nothing.
std::optional<JpegOutline> jpegOutline(QByteArrayView bytes);

/// The number of scans of `jpegOutline`.
std::optional<qint64> jpegScanCount(QByteArrayView bytes);

/// Whether a BMP holds every pixel that its header promises: the rows of a plain one, the codes up to the end of a
/// run-length coded one. A header that is no BMP's, and a coding that is not read here, are left to the decoder.
bool isWholeBmp(QByteArrayView bytes);

/// Whether bytes of that type hold all that a decoder would read and cost no more than their size promises; else why
/// not. A GIF's first frame is read whole for this, since only reading tells whether its codes make all its pixels.
/// Types without such a check pass.
Result<> checkPictureStructure(QByteArrayView bytes, PictureType type);

} // namespace platform
