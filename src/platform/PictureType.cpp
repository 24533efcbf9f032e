/*
 * Holds what is known of each picture type in one table and finds a type again from a text or from
 * a file's first bytes. `pictureTypeInfo` indexes the table, and the searches by name and MIME
 * type go through its rows by way of `typeWith`, comparing one column. Content is matched against
 * separate signatures. A search without a match gives an empty optional.
 */
#include "platform/PictureType.h"

#include "platform/Literals.h"

namespace platform {
namespace {

std::optional<PictureType> typeWith(QString PictureTypeInfo::*field, QStringView value)
{
    for (const PictureType type : kPictureTypes) {
        if (value.compare(pictureTypeInfo(type).*field, Qt::CaseInsensitive) == 0)
            return type;
    }
    return std::nullopt;
}

} // namespace

const PictureTypeInfo& pictureTypeInfo(PictureType type)
{
    // Row n describes the enumerator of value n, so both must keep one order: `Jpeg` is 2 and gets
    // the third row. A type added to `kPictureTypes` without a row here would get empty texts.
    static const std::array<PictureTypeInfo, kPictureTypes.size()> table{{
        {u"TIFF"_s, u".tif"_s, u"image/tiff"_s, u"TIFF"_s, false, true},
        {u"GIF"_s, u".gif"_s, u"image/gif"_s, u"GIFf"_s, false, false},
        {u"JPEG"_s, u".jpg"_s, u"image/jpeg"_s, u"JPEG"_s, true, false},
        {u"PNG"_s, u".png"_s, u"image/png"_s, u"PNGf"_s, false, true},
        {u"PSD"_s, u".psd"_s, u"image/psd"_s, u"8BPS"_s, false, true},
        {u"BMP"_s, u".bmp"_s, u"image/bmp"_s, u"BMPf"_s, false, false},
    }};
    return table.at(qToUnderlying(type));
}

std::optional<PictureType> pictureTypeNamed(QStringView name)
{
    if (name.compare(u"Photoshop", Qt::CaseInsensitive) == 0)
        return PictureType::Psd;
    return typeWith(&PictureTypeInfo::name, name);
}

std::optional<PictureType> pictureTypeOfMime(QStringView mimeType)
{
    return typeWith(&PictureTypeInfo::mimeType, mimeType);
}

std::optional<PictureType> pictureTypeOfContent(QByteArrayView bytes)
{
    // No signature is the start of another, so their order does not matter. The literals keep
    // their zero bytes, which count in the comparison.
    static const std::pair<QByteArray, PictureType> signatures[] = {
        {"II*\0"_ba, PictureType::Tiff},    {"MM\0*"_ba, PictureType::Tiff},  {"GIF8"_ba, PictureType::Gif},
        {"\xFF\xD8"_ba, PictureType::Jpeg}, {"\x89PNG"_ba, PictureType::Png}, {"8BPS"_ba, PictureType::Psd},
        {"BM"_ba, PictureType::Bmp},
    };
    for (const auto& [signature, type] : signatures) {
        if (bytes.startsWith(signature))
            return type;
    }
    return std::nullopt;
}

} // namespace platform
