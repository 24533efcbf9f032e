#include "platform/GifWriter.h"
#include "platform/Picture.h"
#include "platform/PictureCodec.h"
#include "platform/PictureStructure.h"
#include "support/Peers.h"
#include "support/Scratch.h"
#include "support/Test.h"

#include <QBuffer>
#include <QImageWriter>
#include <QProcess>

using namespace platform;
using test::hex;

namespace {

const QString kDamaged = u"画像データが壊れています。"_s;
const QString kTooManyScans = u"JPEG 画像のスキャンが多すぎます。300 スキャンまでです。"_s;

/// Colours that no coder can make smaller than many bytes a row, so that every cut takes away pixels.
QImage noise()
{
    QImage picture = newPicture({64, 48});
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 37 % 256, y * 91 % 256, (x * y) % 256));
    }
    return picture;
}

/// The picture as Qt writes a file of that format.
QByteArray written(const char* format, const QImage& picture = noise(), bool progressive = false)
{
    QBuffer buffer;
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(picture));
    return buffer.data();
}

QByteArray firstPart(const QByteArray& bytes, int percent)
{
    return bytes.first(bytes.size() * percent / 100);
}

/// A JPEG whose last scan comes `times` times more before its end marker.
QByteArray withLastScanRepeated(const QByteArray& jpeg, int times)
{
    const QByteArray body = jpeg.chopped(2);
    const QByteArray lastScan = body.sliced(body.lastIndexOf(hex("FFDA")));
    return body + lastScan.repeated(times) + hex("FFD9");
}

/// A BMP of 2 × 2 pixels in black and white, coded as runs of 8-bit indexes: a white row, then a black one.
QByteArray runsBmp(const QByteArray& codes)
{
    return "BM"_ba + hex("46000000 00000000 3E000000  28000000 02000000 02000000 0100 0800 01000000 08000000")
           + hex("00000000 00000000 02000000 00000000  00000000 FFFFFF00") + codes;
}

/// The picture in 16 colours as another writer codes it in runs of 8-bit indexes, and as that writer reads it back.
std::pair<QByteArray, QImage> runsBmpOfImageMagick(const QImage& picture)
{
    const test::ScratchFolder folder;
    const QString source = folder.path(u"source.png"_s), bmp = folder.path(u"runs.bmp"_s);
    EXPECT_TRUE(picture.save(source));
    EXPECT_EQ(
        QProcess::execute(u"convert"_s, {source, u"-colors"_s, u"16"_s, u"-compress"_s, u"RLE"_s, u"bmp3:"_s + bmp}),
        0);
    return {test::contentOf(bmp), test::readWithImageMagick(bmp).value(0)};
}

const QByteArray kWholeRuns = hex("0200 0000 0201 0001");

QByteArray littleEndian(quint32 value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), 4); // NOLINT: the tests run on little-endian machines
}

/// A BMP of runs that says it has that size.
QByteArray runsBmpOfSize(QSize size, const QByteArray& codes)
{
    return runsBmp(codes).replace(18, 8, littleEndian(size.width()) + littleEndian(size.height()));
}

/// The JPEG with its frame header changed, at `offset` bytes into the header's fields.
QByteArray withFrameField(const QByteArray& jpeg, int offset, const QByteArray& value)
{
    const qsizetype baseline = jpeg.indexOf(hex("FFC0"));
    const qsizetype frame = baseline >= 0 ? baseline : jpeg.indexOf(hex("FFC2"));
    return frame < 0 ? QByteArray() : QByteArray(jpeg).replace(frame + 4 + offset, value.size(), value);
}

struct Case {
    const char* name;
    QByteArray bytes;
    QString refusal; ///< Empty for a picture that is read.
};

} // namespace

TEST(DamagedPictures, APictureWithoutAllItsPixelsOrWithTooMuchWorkIsRefusedWithTheReason)
{
    const QByteArray bmp = written("bmp");
    const QByteArray jpeg = written("jpeg");
    const QByteArray progressive = written("jpeg", noise(), true);
    const qint64 scans = jpegScanCount(progressive).value_or(0);
    ASSERT_GT(scans, 1);
    const QByteArray gif = *encodeGif(noise());
    // 8000 × 8000 pixels said, with the coded data of 64 × 48.
    const QByteArray vastJpeg = withFrameField(jpeg, 1, hex("1F40 1F40"));
    const QByteArray vastProgressive = withFrameField(progressive, 1, hex("1F40 1F40"));
    // 64 million pixels said, in 65 scans.
    const QByteArray heavyJpeg =
        withLastScanRepeated(withFrameField(progressive, 1, hex("2000 2000")), int(65 - scans));
    const Case cases[] = {
        {"bmp", bmp, {}},
        {"bmp cut to 90 %", firstPart(bmp, 90), kDamaged},
        {"bmp without its last byte", bmp.chopped(1), kDamaged},
        {"bmp of runs", runsBmp(kWholeRuns), {}},
        {"bmp of runs without the last row", runsBmp(kWholeRuns.first(4)), kDamaged},
        {"bmp of runs cut in a code", runsBmp(kWholeRuns.chopped(1)), kDamaged},
        {"jpeg", jpeg, {}},
        {"jpeg cut in half", firstPart(jpeg, 50), kDamaged},
        {"jpeg without its end marker", jpeg.chopped(2), kDamaged},
        {"jpeg with bytes after its end", jpeg + "trailing", {}},
        {"progressive jpeg", progressive, {}},
        {"progressive jpeg cut in half", firstPart(progressive, 50), kDamaged},
        {"jpeg of 300 scans", withLastScanRepeated(progressive, int(300 - scans)), {}},
        {"jpeg of 301 scans", withLastScanRepeated(progressive, int(301 - scans)), kTooManyScans},
        {"jpeg of 20000 more scans", withLastScanRepeated(progressive, 20000), kTooManyScans},
        {"jpeg of 8000 × 8000 without their data", vastJpeg, kDamaged},
        {"progressive jpeg of 8000 × 8000 without their data", vastProgressive, kDamaged},
        {"jpeg of 64 scans of 64 million pixels",
         withLastScanRepeated(withFrameField(progressive, 1, hex("2000 2000")), int(64 - scans)), kDamaged},
        {"jpeg of 65 scans of 64 million pixels", heavyJpeg,
         u"JPEG 画像のスキャンが多すぎます。スキャン数と画素数の積は 4,294,967,296 までです。"_s},
        {"jpeg of 12 bits", withFrameField(jpeg, 0, hex("0C")), u"12 ビットの JPEG 画像には対応していません。"_s},
        {"jpeg of 128 bits", withFrameField(jpeg, 0, hex("80")), kDamaged},
        {"progressive jpeg of 63 bits", withFrameField(progressive, 0, hex("3F")), kDamaged},
        {"jpeg of 0 bits", withFrameField(jpeg, 0, hex("00")), kDamaged},
        {"lossless jpeg", QByteArray(jpeg).replace("\xFF\xC0", "\xFF\xC3"),
         u"可逆圧縮の JPEG 画像には対応していません。"_s},
        {"bmp of runs that end before their rows", runsBmpOfSize({8000, 8000}, hex("0001")), kDamaged},
        {"bmp of runs that end on the last row", runsBmp(hex("0200 0000 0201")) + hex("0001"), {}},
        {"png cut to 90 %", firstPart(written("png"), 90), kDamaged},
        {"gif", gif, {}},
        {"gif cut to 90 %", firstPart(gif, 90), kDamaged},
    };
    const auto [otherRuns, otherRunsRead] = runsBmpOfImageMagick(noise());
    EXPECT_EQ(decodePicture(otherRuns).valueOr({}), otherRunsRead);
    EXPECT_EQ(decodePicture(firstPart(otherRuns, 90)).reason(), kDamaged);
    for (const auto& [name, bytes, refusal] : cases) {
        const Result<QImage> picture = decodePicture(bytes);
        EXPECT_EQ(picture.reason(), refusal) << name;
        EXPECT_EQ(picture.valueOr({}).isNull(), !refusal.isEmpty()) << name;
    }
}

TEST(DamagedPictures, TheScansOfAJpegAreCountedFromItsMarkersAlone)
{
    const QByteArray progressive = written("jpeg", noise(), true);
    const qint64 scans = jpegScanCount(progressive).value_or(0);
    // Every scan of the repeated file is counted, though none is decoded.
    EXPECT_EQ(jpegScanCount(withLastScanRepeated(progressive, 20000)), scans + 20000);
    EXPECT_EQ(jpegScanCount(written("jpeg")), 1);
    EXPECT_EQ(jpegScanCount(hex("FFD8 FFDA 0002 0012FF00 FFD0 34 FFD9")), 1);
    EXPECT_EQ(jpegScanCount(hex("FFD8 FFDA 0002 0012FF00 FFD0 34 FF")), std::nullopt);
    EXPECT_EQ(jpegScanCount(hex("FFD8 FFE0 0010 00")), std::nullopt);
}

TEST(DamagedPictures, ADeepPictureWithinThePixelLimitIsRead)
{
    // 36 million pixels of 8 bytes each, beyond what Qt allows by default.
    QImage deep(6000, 6000, QImage::Format_RGBA64);
    deep.fill(QColor(10, 20, 30, 255));
    QBuffer buffer;
    QImageWriter writer(&buffer, "png");
    writer.setQuality(90);
    ASSERT_TRUE(writer.write(deep));
    deep = {};
    const Result<QImage> picture = decodePicture(buffer.data());
    ASSERT_EQ(picture.reason(), QString());
    EXPECT_EQ(picture->size(), QSize(6000, 6000));
    EXPECT_EQ(picture->pixel(5999, 5999), qRgb(10, 20, 30));
}
