/*
 * Encodes pictures as GIF bytes with giflib, either as one image or as frames with a delay. Both
 * entry points lead to encode, which brings each picture to a palette form and then has giflib
 * append its output to a local byte array through appendBytes. Whether there is a delay decides
 * the version, the control extensions and the tables per image. After a failure the bytes written
 * so far are dropped.
 */
#include "platform/GifWriter.h"

#include "platform/Literals.h"
#include "platform/Palette.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <vector>

namespace platform {
namespace {

constexpr int kBitsPerPixel = 8;
constexpr int kLongestSide = 0xFFFF;

/// An Indexed8 picture's colour table as giflib wants it.
class ColourTable {
public:
    explicit ColourTable(const QImage& picture)
    {
        std::ranges::transform(picture.colorTable(), m_colours.begin(), [](QRgb colour) {
            return GifColorType{GifByteType(qRed(colour)), GifByteType(qGreen(colour)), GifByteType(qBlue(colour))};
        });
    }
    // The map points into `m_colours` of the same object, so a copy would refer to the other's
    // array.
    Q_DISABLE_COPY_MOVE(ColourTable)

    const ColorMapObject* map() const { return &m_map; }

private:
    std::array<GifColorType, kPaletteSize> m_colours{};
    ColorMapObject m_map{kPaletteSize, kBitsPerPixel, false, m_colours.data()};
};

int appendBytes(GifFileType* gif, const GifByteType* bytes, int count)
{
    static_cast<QByteArray*>(gif->UserData)->append(QByteArrayView(bytes, count));
    return count;
}

bool putDelay(GifFileType* gif, quint16 delay)
{
    // The delay goes low byte first: 300 is stored as 0x2C, 0x01. The zero flags declare no
    // transparent colour.
    const std::array<GifByteType, 4> control{0, GifByteType(delay & 0xFF), GifByteType(delay >> 8), 0};
    return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, control.size(), control.data()) == GIF_OK;
}

bool putImage(GifFileType* gif, const QImage& picture, const ColorMapObject* localTable)
{
    struct Pass {
        int first, step;
    };
    constexpr Pass kInterlacing[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

    if (EGifPutImageDesc(gif, 0, 0, picture.width(), picture.height(), true, localTable) != GIF_OK)
        return false;
    std::vector<GifPixelType> row(picture.width()); // giflib writes into the row that it is given.
    // giflib only marks the image as interlaced; the rows must arrive in that order. For 5 rows it
    // is 0, 4, 2, 1, 3.
    for (const Pass pass : kInterlacing) {
        for (int y = pass.first; y < picture.height(); y += pass.step) {
            std::copy_n(picture.constScanLine(y), row.size(), row.begin());
            if (EGifPutLine(gif, row.data(), picture.width()) != GIF_OK)
                return false;
        }
    }
    return true;
}

bool putFrames(GifFileType* gif, const QList<QImage>& frames, std::optional<quint16> delay)
{
    const QImage& first = frames.first();
    // Has to come before the screen description, with which the version is written.
    EGifSetGifVersion(gif, delay.has_value());
    if (EGifPutScreenDesc(gif, first.width(), first.height(), kBitsPerPixel, 0, ColourTable(first).map()) != GIF_OK)
        return false;
    if (!delay)
        return putImage(gif, first, nullptr);
    return std::ranges::all_of(frames, [&](const QImage& frame) {
        return putDelay(gif, *delay) && putImage(gif, frame, ColourTable(frame).map());
    });
}

Result<QByteArray> encode(QList<QImage> frames, std::optional<quint16> delay)
{
    for (QImage& frame : frames) {
        if (std::max(frame.width(), frame.height()) > kLongestSide)
            return Failure{u"画像が GIF 形式には大きすぎます。"_s};
        if (frame.format() != QImage::Format_Indexed8 || frame.hasAlphaChannel())
            frame = withPalette(frame);
    }
    // Checked after the loop, so a conversion that gave a null picture is caught too.
    if (frames.isEmpty() || std::ranges::any_of(frames, &QImage::isNull))
        return Failure{u"画像がありません。"_s};

    QByteArray bytes;
    int error = E_GIF_SUCCEEDED;
    if (GifFileType* gif = EGifOpen(&bytes, appendBytes, &error)) {
        const bool complete = putFrames(gif, frames, delay);
        // Kept now because closing frees `gif`. Closing also writes the end of the file, so its
        // own result counts as well.
        const int writeError = gif->Error;
        if (EGifCloseFile(gif, &error) == GIF_OK && complete)
            return bytes;
        error = complete ? error : writeError;
    }
    return Failure{u"GIF を作成できません (%1)。"_s.arg(QLatin1StringView(GifErrorString(error)))};
}

} // namespace

Result<QByteArray> encodeGif(const QImage& picture)
{
    return encode({picture}, std::nullopt);
}

Result<QByteArray> encodeAnimatedGif(const QList<QImage>& frames, quint16 delay)
{
    return encode(frames, delay);
}

} // namespace platform
