#pragma once

#include <QString>

#include <array>
#include <optional>

/// The picture file types that are read and written.
enum class PictureType { Tiff, Gif, Jpeg, Png, Psd, Bmp };

struct PictureTypeInfo {
    QString name;        ///< "JPEG"
    QString extension;   ///< ".jpg"
    QString mimeType;    ///< "image/jpeg"
    QString typeCode;    ///< The four-character file type code.
    bool hasQuality;     ///< `PictureOptions::quality` applies.
    bool hasCompression; ///< `PictureOptions::compressed` applies.
};

namespace platform {

inline constexpr std::array kPictureTypes{PictureType::Tiff, PictureType::Gif, PictureType::Jpeg,
                                          PictureType::Png,  PictureType::Psd, PictureType::Bmp};

const PictureTypeInfo& pictureTypeInfo(PictureType type);

/// The type with that name, in any letter case. "Photoshop" is another name of PSD.
std::optional<PictureType> pictureTypeNamed(QStringView name);

/// The type with that MIME type, in any letter case.
std::optional<PictureType> pictureTypeOfMime(QStringView mimeType);

/// The type whose signature the bytes start with.
std::optional<PictureType> pictureTypeOfContent(QByteArrayView bytes);

} // namespace platform
