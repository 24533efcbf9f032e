/*
 * Walks through a GIF held in memory with giflib's record-by-record calls, and decodes or passes
 * over one image per call. nextFrame and skipFrame share next and readFrame, and differ only in
 * the function handed down for the image record. giflib fetches its input through supplyBytes,
 * which shortens m_rest, so both advance the same position. The first call that yields no frame
 * closes the decoder, and every later one then gives nothing.
 */
#include "platform/GifReader.h"

#include "platform/Palette.h"
#include "platform/Picture.h"

#include <gif_lib.h>

#include <algorithm>
#include <span>

namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);

/// Passes over an extension block, and notes what a graphic control extension says about the next frame.
bool readExtension(GifFileType* gif, GraphicsControlBlock& control)
{
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) != GIF_OK)
        return false;
    // The first byte of a block is its length and the data follow it; an extension without data
    // gives null.
    if (code == GRAPHICS_EXT_FUNC_CODE && block)
        DGifExtensionToGCB(block[0], block + 1, &control);
    // The rest must be read up to the null that ends it, since giflib reads the next record's type
    // from where this stops.
    while (block) {
        if (DGifGetExtensionNext(gif, &block) != GIF_OK)
            return false;
    }
    return true;
}

// Decodes the rows in the order in which the file stores them. With interlacing, a picture of 10
// rows gets rows 0 and 8, then 4, then 2 and 6, then 1, 3, 5, 7 and 9.
bool readRows(GifFileType* gif, QImage& indexes)
{
    struct Pass {
        int first, step;
    };
    static constexpr Pass kInterlaced[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
    static constexpr Pass kStraight[] = {{0, 1}};

    using Passes = std::span<const Pass>;
    for (const Pass pass : gif->Image.Interlace ? Passes(kInterlaced) : Passes(kStraight)) {
        for (int y = pass.first; y < indexes.height(); y += pass.step) {
            if (DGifGetLine(gif, indexes.scanLine(y), indexes.width()) != GIF_OK)
                return false;
        }
    }
    return true;
}

/// Filled up with black, since the pixels may name colours that the file's table does not have.
QList<QRgb> colourTable(const ColorMapObject& map)
{
    QList<QRgb> table(platform::kPaletteSize, kBlack);
    std::transform(map.Colors, map.Colors + std::min(map.ColorCount, platform::kPaletteSize), table.begin(),
                   [](GifColorType colour) { return qRgb(colour.Red, colour.Green, colour.Blue); });
    return table;
}

// Keeps the frame's pixels as indexes and swaps only the table: with transparent index 5, pixels
// of value 5 turn white and the others black.
QImage maskOf(QImage indexes, int transparentIndex)
{
    if (transparentIndex == NO_TRANSPARENT_COLOR)
        return {};
    QList<QRgb> table(platform::kPaletteSize, kBlack);
    table[transparentIndex] = kWhite;
    indexes.setColorTable(table);
    return indexes;
}

/// Reads the next image's description. The library keeps a copy of each, which only the whole file would need.
bool readImageDesc(GifFileType* gif)
{
    if (DGifGetImageDesc(gif) != GIF_OK)
        return false;
    GifFreeSavedImages(gif);
    // The count must fall with the freed list, because giflib uses it as the place for the next
    // description.
    gif->ImageCount = 0;
    return true;
}

/// Whether the next image has colours and a size that can be read.
bool readReadableDesc(GifFileType* gif)
{
    return readImageDesc(gif) && (gif->Image.ColorMap || gif->SColorMap)
           && platform::isPossiblePictureSize(gif->Image.Width, gif->Image.Height);
}

std::optional<GifFrame> readImage(GifFileType* gif, int transparentIndex)
{
    if (!readReadableDesc(gif))
        return std::nullopt;
    const GifImageDesc& image = gif->Image;
    const ColorMapObject* colours = image.ColorMap ? image.ColorMap : gif->SColorMap;

    QImage indexes(image.Width, image.Height, QImage::Format_Indexed8);
    if (indexes.isNull() || !readRows(gif, indexes))
        return std::nullopt;
    indexes.setColorTable(colourTable(*colours));
    return GifFrame{indexes, maskOf(indexes, transparentIndex), {image.Left, image.Top}};
}

// Reads the compressed blocks without decoding them, so damage in the pixel data can pass
// unnoticed here where `readImage` would fail.
std::optional<QSize> skipImage(GifFileType* gif)
{
    if (!readReadableDesc(gif))
        return std::nullopt;
    int codeSize = 0;
    GifByteType* block = nullptr;
    if (DGifGetCode(gif, &codeSize, &block) != GIF_OK)
        return std::nullopt;
    while (block) {
        if (DGifGetCodeNext(gif, &block) != GIF_OK)
            return std::nullopt;
    }
    return QSize(gif->Image.Width, gif->Image.Height);
}

/// Passes over the blocks up to the next image, and hands what they say to `readImage`.
template <typename Frame>
std::optional<Frame> readFrame(GifFileType* gif, std::optional<Frame> (*readImage)(GifFileType*, int))
{
    // Made anew for each frame, so transparency told for one image does not carry over to the
    // next.
    GraphicsControlBlock control{.TransparentColor = NO_TRANSPARENT_COLOR};
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    while (DGifGetRecordType(gif, &record) == GIF_OK) {
        if (record == IMAGE_DESC_RECORD_TYPE)
            return readImage(gif, control.TransparentColor);
        if (record != EXTENSION_RECORD_TYPE || !readExtension(gif, control))
            break;
    }
    return std::nullopt;
}

} // namespace

// DGifOpen reads the header at once through `supplyBytes`, so `m_rest` has to be set before
// `m_gif` is made.
GifReader::GifReader(QByteArray bytes)
    : m_bytes(std::move(bytes))
    , m_rest(m_bytes)
    , m_gif(DGifOpen(this, supplyBytes, nullptr))
{}

GifOutline outlineOfGif(const QByteArray& bytes, qint64 mostFrames)
{
    GifReader reader(bytes);
    GifOutline outline;
    // With `mostFrames` 3 the loop ends once a fourth frame is counted.
    while (outline.frames <= mostFrames) {
        const std::optional<QSize> size = reader.skipFrame();
        if (!size)
            break;
        if (outline.frames++ == 0)
            outline.first = *size;
        outline.pixels += qint64{size->width()} * size->height();
    }
    outline.tooLarge = reader.metTooLargeFrame();
    return outline;
}

std::optional<GifFrame> GifReader::nextFrame()
{
    return next(+readImage);
}

std::optional<QSize> GifReader::skipFrame()
{
    return next(+[](GifFileType* gif, int) { return skipImage(gif); });
}

template <typename Frame>
std::optional<Frame> GifReader::next(std::optional<Frame> (*readImage)(GifFileType*, int))
{
    std::optional<Frame> frame = m_gif ? readFrame(m_gif.get(), readImage) : std::nullopt;
    if (!frame && m_gif) {
        // The library keeps the description of the image that it read last, and zeros before the first.
        const GifImageDesc& image = m_gif->Image;
        // Must come before the reset, which frees the description. After an ordinary end it still
        // holds the last good frame, so this stays false.
        m_tooLarge = image.Width > 0 && image.Height > 0 && !platform::isPossiblePictureSize(image.Width, image.Height);
        m_gif.reset();
    }
    return frame;
}

// A count below the one asked for tells giflib that the data have ended.
int GifReader::supplyBytes(GifFileType* gif, quint8* target, int count)
{
    QByteArrayView& rest = static_cast<GifReader*>(gif->UserData)->m_rest;
    const qsizetype supplied = std::min<qsizetype>(count, rest.size());
    std::copy_n(rest.begin(), supplied, target);
    rest = rest.sliced(supplied);
    return static_cast<int>(supplied);
}

void GifReader::Closer::operator()(GifFileType* gif) const
{
    DGifCloseFile(gif, nullptr);
}
