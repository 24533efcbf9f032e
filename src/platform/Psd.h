#pragma once

#include "platform/Result.h"

#include <QImage>

namespace platform {

/// An RGB32 picture as a PSD file without layers: 8-bit RGB, raw or run-length coded.
Result<QByteArray> encodePsd(const QImage& picture, bool compressed);

/// The merged picture of a PSD file, which holds all visible layers on white. Bitmap, greyscale, indexed, RGB and CMYK
/// files of up to 16 bits are read, raw or run-length coded.
Result<QImage> decodePsd(QByteArrayView bytes);

} // namespace platform
