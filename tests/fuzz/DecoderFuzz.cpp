// The first byte chooses the kind of input. Raw pixels exercise the search for a symbol; a sound symbol built around
// the input gets past the error correction check to the segment parser.

#include "engine/Symbols.h"
#include "fuzz/Fuzz.h"
#include "platform/ByteStream.h"
#include "platform/Picture.h"

using namespace QRCodeModule;

namespace {

/// Kept from one input to the next, as a program keeps its engine.
std::unique_ptr<QRCodeClass> engine;

/// Nothing for a failure.
std::optional<QByteArray> decode(const QImage& picture)
{
    InitEngine(engine);
    const QByteArray data = engine->Decode(picture);
    if (!engine->errMsg.isEmpty() && !data.isEmpty())
        qFatal("data were returned with an error");
    return engine->errMsg.isEmpty() ? std::optional(data) : std::nullopt;
}

/// A width, then a bit for each pixel.
void decodePixels(ByteReader& input)
{
    const int width = 1 + input.readUInt8();
    const QByteArrayView bits = input.readBytes(input.bytesLeft());
    QImage picture = platform::newPicture({width, int(8 * bits.size() / width)});
    for (int i = 0; i < picture.width() * picture.height(); ++i) {
        if (bits[i / 8] >> (7 - i % 8) & 1)
            test::flip(picture, {i % width, i / width});
    }
    decode(picture);
}

/// Version, format and scale, the modules to damage, then the data codewords.
void decodeSymbol(ByteReader& input)
{
    const int version = 1 + input.readUInt8() % kMaxVersion;
    const int format = input.readUInt8() % (kLevelCount * kMaskCount);
    const int scale = 1 + input.readUInt8() % 2;
    // More than four could turn one sound block into another, which no decoder would notice.
    QList<QPoint> damage(input.readUInt8() % 5);
    for (QPoint& module : damage)
        module = {input.readUInt8() % modulesPerSide(version), input.readUInt8() % modulesPerSide(version)};
    const QByteArray codewords = input.readBytes(input.bytesLeft()).toByteArray();

    QImage symbol = test::symbolOfCodewords(codewords, version, format / kMaskCount, format % kMaskCount);
    const std::optional<QByteArray> intact = decode(symbol);
    for (const QPoint module : damage)
        test::flip(symbol, module);
    const std::optional<QByteArray> damaged = decode(platform::enlarged(symbol, scale));
    if (damaged && damaged != intact)
        qFatal("a damaged symbol gave wrong data");
}

} // namespace

void fuzz(QByteArrayView input)
{
    ByteReader reader(input);
    if (reader.readBoolean())
        decodePixels(reader);
    else
        decodeSymbol(reader);
}
