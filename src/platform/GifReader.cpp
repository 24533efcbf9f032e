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
    if (code == GRAPHICS_EXT_FUNC_CODE && block)
        DGifExtensionToGCB(block[0], block + 1, &control);
    while (block) {
        if (DGifGetExtensionNext(gif, &block) != GIF_OK)
            return false;
    }
    return true;
}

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

QImage maskOf(QImage indexes, int transparentIndex)
{
    if (transparentIndex == NO_TRANSPARENT_COLOR)
        return {};
    QList<QRgb> table(platform::kPaletteSize, kBlack);
    table[transparentIndex] = kWhite;
    indexes.setColorTable(table);
    return indexes;
}

std::optional<GifFrame> readImage(GifFileType* gif, int transparentIndex)
{
    if (DGifGetImageDesc(gif) != GIF_OK)
        return std::nullopt;
    const GifImageDesc& image = gif->Image;
    const ColorMapObject* colours = image.ColorMap ? image.ColorMap : gif->SColorMap;
    if (!colours || !platform::isPossiblePictureSize(image.Width, image.Height))
        return std::nullopt;

    QImage indexes(image.Width, image.Height, QImage::Format_Indexed8);
    if (indexes.isNull() || !readRows(gif, indexes))
        return std::nullopt;
    indexes.setColorTable(colourTable(*colours));
    return GifFrame{indexes, maskOf(indexes, transparentIndex), {image.Left, image.Top}};
}

std::optional<GifFrame> readFrame(GifFileType* gif)
{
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

GifReader::GifReader(QByteArray bytes)
    : m_bytes(std::move(bytes))
    , m_rest(m_bytes)
    , m_gif(DGifOpen(this, supplyBytes, nullptr))
{}

std::optional<GifFrame> GifReader::nextFrame()
{
    std::optional<GifFrame> frame = m_gif ? readFrame(m_gif.get()) : std::nullopt;
    if (!frame)
        m_gif.reset();
    return frame;
}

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
