/*
 * Takes a picture out of pasted data in two stages. The choice among offered types follows the
 * order of kPreferred and only fetches bytes or pixels; decoding them is left to a later call of
 * decoded. Whether the type of a LoosePicture is set tells that call which of the two it holds.
 */
#include "reader/document/PastedPicture.h"

#include "platform/Clipboard.h"
#include "platform/Literals.h"
#include "platform/Picture.h"
#include "platform/PictureCodec.h"

#include <QMimeData>

namespace reader {
namespace {

/// JPEG last, because a symbol of one pixel a module does not survive its loss.
constexpr PictureType kPreferred[] = {PictureType::Png, PictureType::Bmp, PictureType::Tiff,
                                      PictureType::Gif, PictureType::Psd, PictureType::Jpeg};

std::optional<PictureType> offeredType(const QMimeData& data)
{
    for (const PictureType type : kPreferred) {
        if (data.hasFormat(platform::pictureTypeInfo(type).mimeType))
            return type;
    }
    return std::nullopt;
}

const QString kAddressesFormat = u"text/uri-list"_s;

} // namespace

QStringList pastedFormats()
{
    QStringList formats;
    for (const PictureType type : kPreferred)
        formats << platform::pictureTypeInfo(type).mimeType;
    return formats << platform::kImageDataFormat.toString() << kAddressesFormat;
}

bool offersPaste(const QStringList& formats)
{
    // Asks the same list that pastedFormats gives out, so the two cannot disagree about what a
    // paste reads.
    return std::ranges::any_of(pastedFormats(), [&](const QString& format) { return formats.contains(format); });
}

bool offersPicture(const QMimeData& data)
{
    return data.hasImage() || offeredType(data);
}

LoosePicture pastedPicture(const QMimeData& data)
{
    // Data that offers both PNG and JPEG gives the PNG bytes, since the search ends at the first
    // match.
    if (const std::optional<PictureType> type = offeredType(data))
        return {.bytes = data.data(platform::pictureTypeInfo(*type).mimeType), .type = type};
    // A picture that this program put there itself, or one in a type that only Qt reads.
    return {.pixels = qvariant_cast<QImage>(data.imageData())};
}

Result<QImage> decoded(const LoosePicture& picture, const platform::DecodeWatch& watch)
{
    if (picture.type)
        return platform::decodePicture(picture.bytes, *picture.type, watch);
    // Data without an image arrive here as a null QImage, because the cast of an empty variant
    // gives one. The watch plays no part, as pixels need no decoding.
    QImage pixels = platform::flattened(picture.pixels);
    if (pixels.isNull())
        return Failure{u"読み込める形式の画像ではありません。"_s};
    return pixels;
}

} // namespace reader
