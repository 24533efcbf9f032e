/*
 * Checks how symbols of one pixel per module are enlarged, framed and trimmed back. Expected
 * pictures are computed pixel by pixel or cut from the symbol itself, so a blurred edge or an
 * offset of one pixel fails.
 */
#include "engine/Symbols.h"
#include "support/Test.h"

using namespace QRCodeModule;

namespace {

QImage symbolOfVersion(int version)
{
    return QRCodeClass(true).Encode("picture"_ba, version, u"M");
}

TEST(SymbolPictures, AClipIsExactBlocksInsideAColouredQuietZone)
{
    const QImage symbol = symbolOfVersion(40);
    const QImage clip = CreateClipQRCode(symbol, true, 3, Qt::yellow);
    // 177 modules and a quiet zone of 4 on either side, times 3.
    ASSERT_EQ(clip.size(), QSize(555, 555));
    for (int y = 0; y < clip.height(); ++y) {
        for (int x = 0; x < clip.width(); ++x) {
            // Pixels 0 to 11 give -4 to -1, which lie outside the symbol and so take the colour of
            // the quiet zone.
            const QPoint module(x / 3 - 4, y / 3 - 4);
            ASSERT_EQ(clip.pixel(x, y), symbol.valid(module) ? symbol.pixel(module) : qRgb(255, 255, 0));
        }
    }
    EXPECT_EQ(GetQRTrimmingPicture(clip), symbol);
}

TEST(SymbolPictures, OddScalesGiveASensibleClipOrNone)
{
    const QImage symbol = symbolOfVersion(2);
    // Factors that are not positive numbers act like 1.
    for (const double scale : {1.0, 0.0, -2.0, qQNaN()})
        EXPECT_EQ(CreateClipQRCode(symbol, false, scale), symbol);
    // 33 modules times 1.5 are 49.5 pixels, cut down to 49.
    EXPECT_EQ(CreateClipQRCode(symbol, true, 1.5).size(), QSize(49, 49));
    for (const double scale : {1e-9, 1e5, 1e300})
        EXPECT_TRUE(CreateClipQRCode(symbol, true, scale).isNull());
}

TEST(SymbolPictures, AFrameIsASquareSetByTheWidth)
{
    const QImage symbol = symbolOfVersion(1);
    EXPECT_EQ(AddQRCodeFrame(symbol), CreateClipQRCode(symbol, true));
    const QImage strip = symbol.copy(0, 0, 21, 5);
    EXPECT_EQ(AddQRCodeFrame(strip).size(), QSize(29, 29));
    // The strip is centred in height: (29 - 5) / 2 = 12 rows above it.
    EXPECT_EQ(AddQRCodeFrame(strip).copy(4, 12, 21, 5), strip);
}

TEST(SymbolPictures, TrimmingTakesWhatIsCutOffForWhite)
{
    const QImage symbol = symbolOfVersion(1);
    QImage expected = symbol;
    // 20 pixel rows at scale 2 keep 10 of the 21 module rows, so the other 11 are expected white.
    std::fill_n(expected.scanLine(10), 11 * expected.bytesPerLine(), 0xFF);
    EXPECT_EQ(GetQRTrimmingPicture(CreateClipQRCode(symbol, false, 2).copy(0, 0, 42, 20)), expected);
    EXPECT_TRUE(GetQRTrimmingPicture(AddQRCodeFrame({})).isNull());
}

} // namespace
