#pragma once

#include "platform/PictureType.h"
#include "platform/Result.h"

#include <QImage>

// The content page's file for a phone, from the file that the user chose to the bytes of the payload.
namespace maker {

/// Bytes and their MIME type.
struct ContentFile {
    QString type;
    QByteArray bytes;

    /// Only a picture can be scaled and encoded anew.
    bool isPicture() const;
    bool isMelody() const;

    bool operator==(const ContentFile&) const = default;
};

/// How a picture is encoded anew. The numbers are rows of the popups in Choices.h.
struct ContentOptions {
    static constexpr int kGifRow = 0;
    static constexpr int kJpegRow = 1;

    int type = kGifRow;
    int scale = 9;
    int colourMode = 3; ///< Kept and stored, but without effect.
    int quality = 4;
    bool useOriginal = true;

    bool operator==(const ContentOptions&) const = default;
};

struct ImportedFile {
    ContentFile file;
    bool converted = false; ///< It was a picture that phones do not take, and has become a JPEG.
};

/// A GIF or a JPEG, known by its content; a melody or a toruca card, known by its kind; or any other picture.
Result<ImportedFile> importContentFile(const QString& path);

/// Any picture file as JPEG bytes.
Result<QByteArray> convertedToJpeg(const QByteArray& pictureFile);

/// What stands for the file on the screen: its picture, or a note for a melody. Null for any other, and for damage.
QImage previewOf(const ContentFile& file);

/// The file as it is, under the type of the picture that it holds if that is not the type it claims.
ContentFile withTrueType(ContentFile file);

/// The picture scaled and encoded as `type`. Without a picture there are no bytes.
ContentFile reencoded(const QImage& picture, PictureType type, const ContentOptions& options);

} // namespace maker
