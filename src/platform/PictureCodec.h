#pragma once

#include "platform/PictureType.h"
#include "platform/Result.h"

#include <QImage>

#include <functional>

/// The choices in writing a picture; `PictureTypeInfo` says which of them a type heeds.
struct PictureOptions {
    int quality = 75;       ///< From 0, the smallest file, to 100, the best picture.
    bool compressed = true; ///< Without loss.
};

namespace platform {

/// Asked often while a picture is decoded, with how far the decoder has come, from 0 to 1: whether to go on. It is
/// asked on the decoding thread, at least every few milliseconds of work on the largest pictures.
using DecodeWatch = std::function<bool(double done)>;

/// Why a decode that its watch stopped failed.
inline constexpr QStringView kStoppedDecode = u"読み込みを中止しました。";

/// The flattened picture as the bytes of a file of that type.
Result<QByteArray> encodePicture(const QImage& picture, PictureType type, const PictureOptions& options = {});

/// The first picture in bytes of that type, flattened. Bytes of any other type fail, and so does a picture beyond the
/// allocation limit, and one whose `watch` says to stop.
Result<QImage> decodePicture(const QByteArray& bytes, PictureType type, const DecodeWatch& watch = {});

/// `decodePicture` as the type that the content shows.
Result<QImage> decodePicture(const QByteArray& bytes, const DecodeWatch& watch = {});

/// `decodePicture` of a file's content, whatever its name says.
Result<QImage> readPictureFile(const QString& path);

/// `encodePicture` into a file, which is replaced in one step and gets the type's file type code.
Result<> writePictureFile(const QString& path, const QImage& picture, PictureType type,
                          const PictureOptions& options = {});

} // namespace platform
