/*
 * Checks the encoding and decoding of picture files, mostly with small generated pictures. Encoded
 * bytes are read back by the codec itself, by ImageMagick or by both, so that a mistake shared by
 * the codec's writer and reader still shows. Damaged, oversized and foreign input is made by
 * cutting encoded bytes, by overwriting their size fields, or by spelling out a PSD file in
 * hexadecimal. Lossless types must match pixel for pixel, while JPEG and reduced palettes are held
 * to a mean difference per channel.
 */
#include "platform/PictureCodec.h"

#include "platform/FileCodes.h"
#include "platform/GifWriter.h"
#include "platform/Picture.h"
#include "support/Peers.h"
#include "support/Scratch.h"
#include "support/Test.h"

#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>

using namespace platform;
using test::hex;

namespace {

/// Noise of so many colours beside runs longer than any coder's longest, at a size that no padding suits.
QImage sample(int colours, QSize size = {301, 19})
{
    // The seed is the number of colours, so equal arguments give the same picture again and a test
    // may call this twice and compare.
    QRandomGenerator random(colours);
    QImage picture = newPicture(size);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Even rows have noise in columns 0 to 149 and then a run of 151 pixels; odd rows
            // start with a run of 150 and end in noise. Red is the shade itself, so there are at
            // most `colours` colours, although qRgb keeps just the low byte of 7 * shade.
            const int shade = (x < 150) == (y % 2 == 0) ? random.bounded(colours) : 0;
            picture.setPixel(x, y, qRgb(shade, 255 - shade / 2, 7 * shade));
        }
    }
    return picture;
}

// Gives 128 × 128 = 16384 different colours, far more than the 256 of a GIF palette.
QImage gradient()
{
    QImage picture = newPicture({128, 128});
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x)
            picture.setPixel(x, y, qRgb(2 * x, 2 * y, 255 - x - y));
    }
    return picture;
}

/// The mean difference of a channel.
double distance(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return qInf();
    double sum = 0;
    for (qsizetype index = 0; index < a.sizeInBytes(); ++index)
        sum += std::abs(a.constBits()[index] - b.constBits()[index]);
    // The sum runs over four bytes a pixel but is divided by three, because alpha adds nothing
    // when both pictures are opaque.
    return sum / (3 * a.width() * a.height());
}

QList<QImage> asImageMagickReads(const Result<QByteArray>& bytes)
{
    const test::ScratchFolder folder;
    return test::readWithImageMagick(folder.write(u"picture"_s, bytes.valueOr({})));
}

const QByteArray kPsdStart = "8BPS"_ba + hex("0001 000000000000");
const QByteArray kNoPsdSections = hex("00000000 00000000 00000000");

} // namespace

TEST(PictureCodec, EveryLosslessTypeIsReadBackPixelForPixel)
{
    for (const PictureType type :
         {PictureType::Tiff, PictureType::Gif, PictureType::Png, PictureType::Psd, PictureType::Bmp}) {
        SCOPED_TRACE(pictureTypeInfo(type).name.toStdString());
        for (const QImage& picture : {sample(2), sample(256), sample(2, {1, 1})}) {
            for (const bool compressed : {false, true}) {
                const Result<QByteArray> bytes = encodePicture(picture, type, {.compressed = compressed});
                ASSERT_TRUE(bytes);
                EXPECT_EQ(asImageMagickReads(bytes), QList{picture});
                EXPECT_EQ(decodePicture(*bytes).valueOr({}), picture);
            }
        }
    }
}

TEST(PictureCodec, ATypeHeedsExactlyTheOptionsThatItOffers)
{
    for (const PictureType type : kPictureTypes) {
        const PictureTypeInfo& info = pictureTypeInfo(type);
        const auto size = [type](const PictureOptions& options) {
            return encodePicture(sample(2), type, options)->size();
        };
        // Comparing for equality tests both directions: with the option a lower quality must give
        // fewer bytes, and without it the size must not shrink.
        EXPECT_EQ(size({.quality = 10}) < size({.quality = 90}), info.hasQuality) << info.name.toStdString();
        EXPECT_EQ(size({.compressed = true}) < size({.compressed = false}), info.hasCompression)
            << info.name.toStdString();
    }
    EXPECT_LT(distance(asImageMagickReads(encodePicture(gradient(), PictureType::Jpeg)).value(0), gradient()), 3);
}

TEST(PictureCodec, TransparencyIsWhiteInWritingAndInReading)
{
    QImage clear(8, 8, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    for (const PictureType type : kPictureTypes)
        EXPECT_EQ(asImageMagickReads(encodePicture(clear, type)), QList{newPicture({8, 8})});

    const test::ScratchFolder folder;
    // The format argument overrules the suffix, so this is a PNG named as a JPEG, and reading it
    // has to go by its content.
    ASSERT_TRUE(clear.save(folder.path(u"misnamed.jpg"_s), "png"));
    EXPECT_EQ(readPictureFile(folder.path(u"misnamed.jpg"_s)).valueOr({}), newPicture({8, 8}));
}

TEST(PictureCodec, BytesAreDecodedOnlyAsTheStatedType)
{
    for (const PictureType written : kPictureTypes) {
        const QByteArray bytes = *encodePicture(sample(2), written);
        for (const PictureType stated : kPictureTypes)
            EXPECT_EQ(bool(decodePicture(bytes, stated)), stated == written);
        EXPECT_FALSE(decodePicture(bytes.first(12)));
        EXPECT_FALSE(encodePicture({}, written));
    }
    EXPECT_FALSE(decodePicture("<svg xmlns='http://www.w3.org/2000/svg' width='1' height='1'/>"_ba));
    EXPECT_FALSE(decodePicture({}));
}

// 10000 is 0x2710, stored low byte first in GIF and BMP and high byte first in PSD. At four bytes
// a pixel the picture would take 400 MB. In the 9 × 9 GIF the search pattern matches the size in
// the screen descriptor and in the image descriptor, so both change together.
TEST(PictureCodec, APictureBeyondTheAllocationLimitIsRefused)
{
    // Each claims 10000 × 10000 pixels.
    const QByteArray gif =
        encodePicture(sample(2, {9, 9}), PictureType::Gif)->replace(hex("0900 0900"), hex("1027 1027"));
    const QByteArray bmp = encodePicture(sample(2), PictureType::Bmp)->replace(18, 8, hex("10270000 10270000"));
    const QByteArray psd = encodePicture(sample(2), PictureType::Psd)->replace(14, 8, hex("00002710 00002710"));
    for (const QByteArray& bytes : {gif, bmp, psd})
        EXPECT_EQ(decodePicture(bytes).reason(), u"画像が大きすぎます。"_s) << bytes.first(2).toStdString();
}

TEST(PictureCodec, AFileThatCannotBeWrittenWholeKeepsItsContent)
{
    const test::ScratchFolder folder;
    const QString path = folder.write(u"a.gif"_s, "before"_ba);
    {
        const test::FullDisk full(100);
        EXPECT_FALSE(writePictureFile(path, sample(2), PictureType::Gif));
    }
    // GIF stores a width in 16 bits, at most 65535, and PSD allows 30000 pixels a side, so each of
    // these pictures is one pixel too wide.
    EXPECT_FALSE(writePictureFile(path, newPicture({65536, 1}), PictureType::Gif));
    EXPECT_FALSE(writePictureFile(path, newPicture({30001, 1}), PictureType::Psd));
    EXPECT_EQ(test::contentOf(path), "before"_ba);
    EXPECT_EQ(folder.names(), QStringList{u"a.gif"_s});
}

TEST(PictureCodec, AWrittenFileCarriesItsCodes)
{
    const test::ScratchFolder folder;
    const QString path = folder.path(u"絵.png"_s);
    ASSERT_TRUE(writePictureFile(path, sample(2), PictureType::Png));
    EXPECT_EQ(creatorCode(path), QString());
    setCreatorCode(path, u"SCMR"_s);
    // This is asked after the code was set, because an empty creator code is normal before. If
    // just one of the two is missing, the test goes on and fails.
    if (creatorCode(path).isEmpty() && typeCode(path).isEmpty())
        GTEST_SKIP() << "no extended attributes on this file system";
    EXPECT_EQ(creatorCode(path), u"SCMR"_s);
    EXPECT_EQ(typeCode(path), u"PNGf"_s);
}

TEST(Gif, OnePictureIsAGlobalTableAndOneInterlacedImage)
{
    const QByteArray gif = *encodeGif(sample(2));
    // 2D01 and 1300 are 301 and 19 with the low byte first. F7 announces a global table of 256
    // entries, which are the 768 bytes skipped below.
    EXPECT_EQ(gif.first(13), "GIF87a" + hex("2D01 1300 F7 00 00"));
    EXPECT_EQ(gif.sliced(13 + 768, 11), hex("2C 0000 0000 2D01 1300 40 08"));
    EXPECT_TRUE(gif.endsWith(hex("00 3B")));
}

TEST(Gif, AnAnimationHasADelayAndATableForEachFrame)
{
    const QList frames{sample(2), sample(256, {5, 3}), sample(9)};
    const QByteArray gif = *encodeAnimatedGif(frames, 0x01C8);
    const QByteArray control = hex("21 F9 04 00 C801 00 00");
    EXPECT_EQ(gif.first(11), "GIF89a" + hex("2D01 1300 F7"));
    // The 18 bytes are 8 of graphic control and 10 of image descriptor, whose C7 means a local
    // table of 256 entries and interlacing. For the first frame that table repeats the global one.
    // The delay 0x01C8 is 456 hundredths of a second, stored as C801.
    EXPECT_EQ(gif.sliced(13 + 768, 18 + 768), control + hex("2C 0000 0000 2D01 1300 C7") + gif.sliced(13, 768));
    EXPECT_EQ(gif.count(control), 3);
    EXPECT_EQ(asImageMagickReads(gif), frames);

    EXPECT_FALSE(encodeAnimatedGif({}, 0));
    EXPECT_FALSE(encodeAnimatedGif({sample(2), QImage()}, 0));
}

TEST(Gif, ManyColoursAreDitheredToAFittingPalette)
{
    const QImage written = asImageMagickReads(encodeGif(gradient())).value(0);
    EXPECT_LT(distance(written, gradient()), 6);
    // From afar, dithering evens out what a mere choice of the closest colour would leave.
    const auto fromAfar = [](const QImage& picture) {
        return picture.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    // Scaling to 32 × 32 averages blocks of 4 × 4 pixels, in which the errors of dithering largely
    // cancel, so the bound drops from 6 to 1.
    EXPECT_LT(distance(fromAfar(written), fromAfar(gradient())), 1);
}

// The inset has 576 of 360000 pixels, so a palette chosen by frequency alone would neglect it. The
// part of the page that is compared must be exactly white, without a single dithered dot.
TEST(Gif, ASmallColourfulPictureOnALargePageKeepsItsColoursAndThePageItsWhite)
{
    const QImage inset = gradient().scaled(24, 24);
    QImage page = newPicture({600, 600});
    QPainter(&page).drawImage(0, 0, inset);
    // Two pixels of a smoothed edge: the first is nearer to the second than to white.
    page.setPixel(24, 0, qRgb(248, 248, 248));
    page.setPixel(24, 1, qRgb(246, 246, 246));

    const QImage written = asImageMagickReads(encodeGif(page)).value(0);
    EXPECT_LT(distance(written.copy(inset.rect()), inset), 6);
    EXPECT_EQ(written.copy(100, 100, 500, 500), newPicture({500, 500}));
}

TEST(Psd, FilesOfAnotherWriterAreReadInTheirColourModes)
{
    const test::ScratchFolder folder;
    const QString source = folder.path(u"source.png"_s), psd = folder.path(u"other.psd"_s);
    ASSERT_TRUE(sample(200).save(source));
    for (const char* options :
         {"-type TrueColor -compress None", "-type TrueColor -compress RLE", "-type TrueColor -depth 16",
          "-type TrueColorAlpha", "-type Grayscale", "-colorspace CMYK"}) {
        ASSERT_EQ(
            QProcess::execute(u"convert"_s, QStringList{source} + QString::fromLatin1(options).split(u' ') << psd), 0);
        // The reference is ImageMagick's reading of the same PSD, not the source, since grey and
        // CMYK alter the colours. [0] picks the merged picture in front of any layers.
        EXPECT_LT(distance(readPictureFile(psd).valueOr({}), test::readWithImageMagick(psd + u"[0]"_s).value(0)), 0.5)
            << options;
    }
}

TEST(Psd, ABitmapsSetBitsAreBlack)
{
    QImage expected = newPicture({10, 1});
    expected.setPixelColor(0, 0, Qt::black);
    expected.setPixelColor(9, 0, Qt::black);
    // 8040 is 1000 0000 0100 0000 in bits, so pixels 0 and 9 are set; the last six bits pad the
    // row of 10 to whole bytes.
    EXPECT_EQ(decodePicture(kPsdStart + hex("0001 00000001 0000000A 0001 0000") + kNoPsdSections + hex("0000 8040"))
                  .valueOr({}),
              expected);
}

TEST(Psd, APaletteIsAllRedsThenGreensThenBlues)
{
    QByteArray palette(768, 0);
    // Index 0x80 has its red at 128, its green at 256 + 128 = 0x180 and its blue at 512 + 128 =
    // 0x280. Being above 127, it would turn negative if read as a signed byte.
    palette[0x80] = 1;
    palette[0x180] = 2;
    palette[0x280] = 3;
    const Result<QImage> picture = decodePicture(kPsdStart + hex("0001 00000001 00000001 0008 0002 00000300") + palette
                                                 + hex("00000000 00000000 0000 80"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixel(0, 0), qRgb(1, 2, 3));
}

TEST(Psd, ADamagedFileIsRefused)
{
    for (const bool compressed : {false, true}) {
        const QByteArray whole = *encodePicture(sample(9, {6, 2}), PictureType::Psd, {.compressed = compressed});
        for (qsizetype size = 0; size < whole.size(); ++size)
            EXPECT_FALSE(decodePicture(whole.first(size))) << size;
    }
    // Channels, height, width, depth, colour mode; then the coding and the data.
    const std::pair<const char*, const char*> cases[] = {
        {"0001 00000001 00000001 0008 0003", "0000 010203"},      // RGB with one channel
        {"0001 00000001 00000001 0008 0002", "0000 FF"},          // indexed without a palette
        {"0001 FFFFFFFF FFFFFFFF 0008 0001", "0000 FF"},          // a negative size
        {"0001 00000001 00000001 0000 0001", "0000 FF"},          // no depth
        {"0001 00000001 00000004 0008 0001", "0001 0002 FE55"},   // a run one short
        {"0001 00000001 00000004 0008 0001", "0001 0003 7F5555"}, // a literal beyond its row
    };
    // Sizes of FFFFFFFF are -1 when signed, and their product of 1 would satisfy a check of the
    // area alone. In the run-length cases FE repeats its byte 1 + 2 = 3 times for a row of 4, and
    // 7F asks for 128 literal bytes where two follow.
    for (const auto& [header, data] : cases)
        EXPECT_FALSE(decodePicture(kPsdStart + hex(header) + kNoPsdSections + hex(data))) << header << " " << data;
}
