/*
 * Checks the pictures shipped in the bundle folder: the artwork must not come out empty, the
 * sample must scan as a symbol, and the banner must fit into one.
 */
#include "platform/Bundle.h"

#include "support/Peers.h"
#include "support/Test.h"

// Qt leaves out what it does not know of an SVG file without failing, so a picture can come out empty.
TEST(Bundle, EveryPieceOfArtworkShowsSomethingAtBothResolutions)
{
    const QDir folder(platform::bundleFolder().filePath(u"Pictures"_s));
    // Names are taken from the double-resolution files; the check below keeps an empty folder from
    // passing unnoticed.
    const QStringList files = folder.entryList({u"*@2x.png"_s});
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        const QString name = file.section(u'@', 0, 0);
        SCOPED_TRACE(name.toStdString());
        const QImage picture = platform::bundlePicture(name);
        QImage blank = picture;
        // A picture filled with its own first pixel is what an empty drawing would look like.
        blank.fill(picture.pixel(0, 0));
        EXPECT_NE(picture, blank);
        // The sharp version has more pixels but the same logical size: 64 pixels at a ratio of 2
        // count as 32.
        EXPECT_EQ(platform::sharpBundlePicture(name).deviceIndependentSize().toSize(), picture.size());
    }
}

TEST(Bundle, TheSamplePictureIsASymbol)
{
    // Eight bytes are QR followed by コード, three characters of two bytes in Shift_JIS.
    EXPECT_EQ(test::scannedBytes(platform::bundlePicture(u"QRCodePre"_s)).left(8),
              "QR"_ba + test::hex("8352 815b 8368"));
}

TEST(Bundle, TheBannerIsAGifSmallEnoughForOneSymbol)
{
    const QString path = platform::bundleFolder().filePath(u"nivarobannerbin.bin"_s);
    constexpr int kCapacityAtLevelH = 1273;
    // If nothing could be read, value(0) gives a null picture and the size check fails without a
    // crash.
    EXPECT_EQ(test::readWithImageMagick(path).value(0).size(), QSize(48, 16));
    EXPECT_LT(QFileInfo(path).size(), kCapacityAtLevelH);
}
