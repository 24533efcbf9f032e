/*
 * Checks the making, flattening, enlarging, thresholding and masking of pictures against exact
 * pixel values. Several tests build a one-row picture with alpha from a list of colours, pass it
 * through the function, and compare the pixels that come back.
 */
#include "platform/Picture.h"

#include "support/Test.h"

using namespace platform;

namespace {

QImage row(const QList<QRgb>& pixels)
{
    QImage picture(pixels.size(), 1, QImage::Format_ARGB32);
    std::ranges::copy(pixels, pixelRow(picture, 0));
    return picture;
}

QList<QRgb> pixelsOf(const QImage& picture)
{
    return {pixelRow(picture, 0), pixelRow(picture, 0) + picture.width()};
}

} // namespace

TEST(Picture, ANewOneIsWhiteAndAnImpossibleOneIsNull)
{
    EXPECT_EQ(pixelsOf(newPicture({2, 1})), QList<QRgb>(2, 0xFFFFFFFF));
    for (const QSize size : {QSize(0, 5), QSize(-2, -2), QSize(8193, 8192), QSize(INT_MAX, INT_MAX)})
        EXPECT_TRUE(newPicture(size).isNull());
    // 4 × 2^30 is 2^32, which wraps to 0 in 32 bits, so the limit has to be tested without that
    // overflow.
    EXPECT_TRUE(enlarged(newPicture({4, 4}), 1 << 30).isNull());
}

TEST(Picture, TransparencyIsFlattenedOnWhiteAtTheFullPixelSize)
{
    QImage picture = row({0x00000000, 0xFF102030, 0x80000000});
    picture.setDevicePixelRatio(2);
    // Black at alpha 0x80 leaves 255 - 128 = 127 of the white, hence 7F.
    EXPECT_EQ(pixelsOf(flattened(picture)), (QList<QRgb>{0xFFFFFFFF, 0xFF102030, 0xFF7F7F7F}));
}

TEST(Picture, EnlargingMakesEveryPixelAnExactBlock)
{
    QImage chequers = newPicture({3001, 2});
    for (int x = 0; x < chequers.width(); ++x)
        chequers.setPixel(x, x % 2, qRgb(x, 0, 0));
    for (const int factor : {1, 3, 7}) {
        const QImage large = enlarged(chequers, factor);
        ASSERT_EQ(large.size(), chequers.size() * factor);
        for (int y = 0; y < large.height(); ++y) {
            for (int x = 0; x < large.width(); ++x)
                ASSERT_EQ(large.pixel(x, y), chequers.pixel(x / factor, y / factor)) << x << " at " << factor;
        }
        EXPECT_EQ(scaledSharply(large, chequers.size()), chequers);
    }
}

TEST(Picture, BlackAndWhiteGoesByLuminanceAlone)
{
    constexpr QRgb black = 0xFF000000, white = 0xFFFFFFFF;
    const QImage picture = row({0xFF7F7F7F, 0xFF7F7F7F, 0xFF808080, 0xFF0000FF, 0xFFFF0000, 0xFF00FF00, 0x00000000});
    // Two equal greys just under the middle both turn black, where passing on the rounding error
    // would make the second one white.
    EXPECT_EQ(pixelsOf(blackAndWhite(picture)), (QList<QRgb>{black, black, white, black, black, white, white}));
}

TEST(Picture, InAMaskBlackIsOpaque)
{
    // Alpha is 255 minus the mask's grey: 0x40 gives 255 - 64 = 191, or BF.
    EXPECT_EQ(pixelsOf(withMask(row(QList<QRgb>(3, 0xFF123456)), row({0xFF000000, 0xFFFFFFFF, 0xFF404040}))),
              (QList<QRgb>{0xFF123456, 0x00123456, 0xBF123456}));
}
