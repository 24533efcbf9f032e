/*
 * Turns a drawing into the bytes of its file and back. Fields are known only by their position, so
 * the reading functions must take them in the order and with the types in which the writing ones
 * put them: version, size, output settings, a colour, the shape count, the shape records and, if
 * needed, the text sizes. A reading function that meets a bad value marks the shared stream as
 * failed and still returns something; `parseDrawing` checks that mark before it hands out a
 * drawing.
 */
#include "drawing/model/DrawingFormat.h"

#include "helpers/Records.h"
#include "platform/Literals.h"

#include <algorithm>
#include <cmath>

namespace drawing {
namespace {

using namespace NivUtil;

constexpr qint32 kVersion = 16;
constexpr qsizetype kShortestRecord = 57;
constexpr int kLargestTextSize = 255;

void writeShape(ByteWriter& stream, const Katachi& shape)
{
    for (const int field : {shape.ichi.L, shape.ichi.T, shape.ichi.W, shape.ichi.H})
        stream.writeInt32(field);
    NivWriteString(stream, shape.syurui);
    stream.writeInt32(shape.sen_futosa);
    stream.writeBoolean(shape.toumei);
    stream.writeDouble(shape.msk);
    NivWriteColor(stream, shape.sen_iro);
    NivWriteColor(stream, shape.nuri_iro);
    NivWriteString(stream, shape.name);
    NivWriteString(stream, shape.moji_font);
    stream.writeBoolean(shape.moji_bold);
    stream.writeBoolean(shape.moji_italic);
    // Written for every kind of shape, which keeps one layout for all records.
    NivWritePicture(stream, shape.pic);
}

basyo readBounds(ByteReader& stream)
{
    // Four statements, because C++ does not fix the order in which the arguments of a call are
    // evaluated, and the fields must be read in file order.
    const qint32 left = stream.readInt32();
    const qint32 top = stream.readInt32();
    const qint32 width = stream.readInt32();
    const qint32 height = stream.readInt32();
    return basyo::from(left, top, width, height);
}

Katachi readShape(ByteReader& stream)
{
    Katachi shape;
    shape.ichi = readBounds(stream);
    shape.syurui = NivReadString(stream);
    shape.sen_futosa = stream.readInt32();
    shape.toumei = stream.readBoolean();
    shape.msk = stream.readDouble();
    shape.sen_iro = NivReadColor(stream);
    shape.nuri_iro = NivReadColor(stream);
    shape.name = NivReadString(stream);
    shape.moji_font = NivReadString(stream);
    shape.moji_bold = stream.readBoolean();
    shape.moji_italic = stream.readBoolean();
    // The picture is read before the kind is tested: skipping the read for other kinds would leave
    // the stream in the middle of the record.
    if (const QImage picture = NivReadPicture(stream); shape.is(ShapeKind::Image))
        shape.pic = picture;
    // A NaN would pass through the clamp in `opacityOf` into a cast to int, which is undefined,
    // and would make the shape unequal to itself.
    if (!std::isfinite(shape.msk))
        stream.fail();
    return shape;
}

/// The records have no room for a text size, so the sizes follow them, and only when one of them is needed.
void writeTextSizes(ByteWriter& stream, const QList<Katachi>& shapes)
{
    const auto needsSize = [](const Katachi& shape) {
        return shape.is(ShapeKind::Text) && shape.moji_size != Katachi::kUsualTextSize;
    };
    // With no shapes, or with every text at the usual 12 pixels, nothing is added and the file
    // ends after the records.
    if (std::ranges::none_of(shapes, needsSize))
        return;
    // Shapes of other kinds get a number too, so that the position alone tells whose size it is:
    // three shapes of which only the second is a text of 20 pixels add three numbers.
    for (const Katachi& shape : shapes)
        stream.writeInt32(shape.moji_size);
}

/// Whatever else may follow the records is no damage, hence a reader of its own.
void readTextSizes(ByteReader rest, QList<Katachi>& shapes)
{
    QList<int> sizes(shapes.size());
    std::ranges::generate(sizes, [&] { return rest.readInt32(); });
    // All sizes count or none: a single value outside 1 to 255 means that these bytes are taken
    // for something else, and every text keeps its default of 12.
    if (!std::ranges::all_of(sizes, [](int size) { return size >= 1 && size <= kLargestTextSize; }))
        return;
    for (qsizetype index = 0; index < shapes.size(); ++index) {
        if (shapes[index].is(ShapeKind::Text))
            shapes[index].moji_size = sizes[index];
    }
}

int readSide(ByteReader& stream)
{
    const qint32 side = stream.readInt32();
    // The bad side is still returned; the failed stream is what makes `parseDrawing` reject the
    // file.
    if (side < 1 || side > Drawing::kLongestSide)
        stream.fail();
    return side;
}

OutputSettings readOutputSettings(ByteReader& stream)
{
    OutputSettings output;
    output.mExpMode = stream.readInt32();
    output.mExpType = stream.readInt32();
    output.mExpQuality = stream.readInt32();
    output.mExpZoom = stream.readDouble();
    // Settings out of range are replaced rather than treated as damage, so they alone do not make
    // a drawing unreadable.
    return output.normalized();
}

} // namespace

const FileType& drawingFileType()
{
    static const FileType type{u"NivaroSimpleDraw"_s, {u".nsd"_s}, u"NvSD"_s, u"GLWL"_s};
    return type;
}

bool isDrawingFile(const QString& path)
{
    return platform::fileTypeOf(path, {drawingFileType()}) != nullptr;
}

QByteArray serializeDrawing(const Drawing& drawing)
{
    const OutputSettings& output = drawing.output;
    ByteWriter stream;
    // The mode goes before the type here, unlike in the declaration of `OutputSettings`;
    // `readOutputSettings` relies on this order.
    for (const int field :
         {kVersion, drawing.size.width(), drawing.size.height(), output.mExpMode, output.mExpType, output.mExpQuality})
        stream.writeInt32(field);
    stream.writeDouble(output.mExpZoom);
    NivWriteColor(stream, drawing.Haikei_iro);
    stream.writeInt32(drawing.obj.size());
    for (const Katachi& shape : drawing.obj)
        writeShape(stream, shape);
    writeTextSizes(stream, drawing.obj);
    return stream.bytes();
}

Result<Drawing> parseDrawing(QByteArrayView bytes)
{
    ByteReader stream(bytes);
    stream.readInt32(); // Every version has the same layout.

    Drawing drawing;
    // Braces guarantee evaluation from left to right, so the width is read first, as it was
    // written.
    drawing.size = {readSide(stream), readSide(stream)};
    drawing.output = readOutputSettings(stream);
    drawing.Haikei_iro = NivReadColor(stream);
    // The loop ends at the first failure, so a damaged record is not followed by attempts at the
    // rest.
    for (int left = stream.readCount(kShortestRecord); left > 0 && stream.ok(); --left)
        drawing.obj << readShape(stream);
    if (!stream.ok())
        return Failure{u"ファイルが壊れているか、画像編集の書類ではありません。"_s};
    // Comes after the last check of the stream, since the sizes are optional and their absence
    // must not reject the drawing.
    readTextSizes(stream, drawing.obj);
    return drawing;
}

} // namespace drawing
