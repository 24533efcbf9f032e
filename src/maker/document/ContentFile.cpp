/*
 * Brings a chosen file into a form for the phone and derives previews and re-encoded pictures from
 * it. An import tries the content first, then the kind given by the path, and finally a conversion
 * to JPEG. Import errors return as failures, whereas previews and re-encoding answer damage with a
 * null image or empty bytes.
 */
#include "maker/document/ContentFile.h"

#include "helpers/PictureFitting.h"
#include "maker/document/Choices.h"
#include "maker/persist/FileTypes.h"
#include "platform/Bundle.h"
#include "platform/Files.h"
#include "platform/PictureCodec.h"

namespace maker {
namespace {

constexpr int kConversionQuality = 80;

bool isOfType(const ContentFile& file, const FileType& type)
{
    return file.type.compare(type.Name, Qt::CaseInsensitive) == 0;
}

/// The MIME type of bytes that are a GIF or a JPEG, the two picture types that phones take.
std::optional<QString> phonePictureType(QByteArrayView bytes)
{
    const std::optional<PictureType> type = platform::pictureTypeOfContent(bytes);
    // An empty optional differs from both values, so unrecognised bytes also leave here and
    // `*type` below is always set.
    if (type != PictureType::Gif && type != PictureType::Jpeg)
        return std::nullopt;
    return platform::pictureTypeInfo(*type).mimeType;
}

QSize scaledSize(QSize size, int percent)
{
    // The division rounds down, so a thin picture could lose a side: 5 x 200 at 10 percent gives 0
    // x 20, which is raised to 1 x 20. The 64-bit product cannot overflow.
    return QSize(size.width() * qint64{percent} / 100, size.height() * qint64{percent} / 100).expandedTo({1, 1});
}

} // namespace

bool ContentFile::isPicture() const
{
    return platform::pictureTypeOfMime(type).has_value();
}

bool ContentFile::isMelody() const
{
    return isOfType(*this, FileTypes::pApplicationXMld) || isOfType(*this, FileTypes::pAudioMidi);
}

Result<ImportedFile> importContentFile(const QString& path)
{
    const Result<QByteArray> bytes = platform::readFile(path);
    if (!bytes)
        return bytes.failure();
    if (bytes->isEmpty())
        return Failure{u"ファイルが空です。"_s};

    if (const std::optional<QString> type = phonePictureType(*bytes)) {
        // Taken as it is, so it must be whole: the phone would show what it lacks.
        if (const Result<QImage> picture = platform::decodePicture(*bytes); !picture)
            return picture.failure();
        // The decoded image served only as a test; the original bytes are kept, without any loss
        // from encoding again.
        return ImportedFile{{*type, *bytes}};
    }
    // Checked after the content, so a GIF with the name of a melody is still imported as a GIF.
    if (const ContentFile file{FileTypes::kindOf(path), *bytes};
        file.isMelody() || isOfType(file, FileTypes::pApplicationXToruca))
        return ImportedFile{file};

    // Whatever is left is tried as a picture, so a file of an unsupported kind ends with the
    // decoder's failure.
    const Result<QByteArray> jpeg = convertedToJpeg(*bytes);
    if (!jpeg)
        return jpeg.failure();
    return ImportedFile{{FileTypes::pImageJpeg.Name, *jpeg}, true};
}

Result<QByteArray> convertedToJpeg(const QByteArray& pictureFile)
{
    const Result<QImage> picture = platform::decodePicture(pictureFile);
    if (!picture)
        return picture.failure();
    return platform::encodePicture(*picture, PictureType::Jpeg, {.quality = kConversionQuality});
}

QImage previewOf(const ContentFile& file)
{
    if (file.bytes.isEmpty())
        return {};
    if (const std::optional<PictureType> type = platform::pictureTypeOfMime(file.type))
        return platform::decodePicture(file.bytes, *type).valueOr({});
    return file.isMelody() ? platform::bundlePicture(u"onpu"_s) : QImage();
}

ContentFile withTrueType(ContentFile file)
{
    // Only GIF and JPEG content corrects the type. Other bytes, melodies included, keep the type
    // they came with.
    file.type = phonePictureType(file.bytes).value_or(file.type);
    return file;
}

ContentFile reencoded(const QImage& picture, PictureType type, const ContentOptions& options)
{
    if (picture.isNull())
        return {};
    // `scale` and `quality` are rows, not percentages: scale row 4 means 50 percent and turns 320
    // x 240 into 160 x 120.
    const QImage scaled = NivUtil::stretched(picture, scaledSize(picture.size(), choices::percentOf(options.scale)));
    // If encoding fails, the type stays but the bytes are empty, which `filePayload` turns into an
    // empty payload.
    return {platform::pictureTypeInfo(type).mimeType,
            platform::encodePicture(scaled, type, {.quality = choices::percentOf(options.quality)}).valueOr({})};
}

} // namespace maker
