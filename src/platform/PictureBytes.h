#pragma once

#include "platform/PictureType.h"
#include "platform/Result.h"

#include <QByteArray>

#include <optional>

namespace platform {

/// The bytes of a picture file, and the type that its first bytes show.
struct PictureBytes {
    std::optional<PictureType> type; ///< None for a file of no picture type, of which only the first bytes are read.
    QByteArray bytes;
};

/// Reads a picture file (links are followed) as far as its decoder will look: a PNG to its end chunk, a GIF to its
/// trailer and a JPEG to its end marker, or each to where its structure breaks off, which the decoder then tells;
/// the other types whole. What lies beyond is read no further than a step, however large the file is. Fails as
/// `readFile` does.
Result<PictureBytes> readPictureBytes(const QString& path);

} // namespace platform
