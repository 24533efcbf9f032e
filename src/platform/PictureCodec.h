#pragma once

#include "platform/PictureType.h"
#include "platform/Result.h"

#include <QImage>

/// The choices in writing a picture; `PictureTypeInfo` says which of them a type heeds.
struct PictureOptions {
    int quality = 75;       ///< From 0, the smallest file, to 100, the best picture.
    bool compressed = true; ///< Without loss.
};

namespace platform {

/// The flattened picture as the bytes of a file of that type.
Result<QByteArray> encodePicture(const QImage& picture, PictureType type, const PictureOptions& options = {});

/// The first picture in bytes of that type, flattened. Bytes of any other type fail, and so does a picture beyond the
/// allocation limit.
Result<QImage> decodePicture(const QByteArray& bytes, PictureType type);

/// `decodePicture` as the type that the content shows.
Result<QImage> decodePicture(const QByteArray& bytes);

/// `decodePicture` of a file's content, whatever its name says.
Result<QImage> readPictureFile(const QString& path);

/// `encodePicture` into a file, which is replaced in one step and gets the type's file type code.
Result<> writePictureFile(const QString& path, const QImage& picture, PictureType type,
                          const PictureOptions& options = {});

} // namespace platform
