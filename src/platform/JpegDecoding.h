#pragma once

#include "platform/PictureCodec.h"

#include <QImageIOHandler>

namespace platform {

/// The pixels of a JPEG whose structure has been checked, turned as its header says. `watch` is asked many times a
/// second of decoding; once it says to stop, the decoder's state is given back and the decode fails at once.
Result<QImage> decodeJpeg(QByteArrayView bytes, QImageIOHandler::Transformations turn, const DecodeWatch& watch);

} // namespace platform
