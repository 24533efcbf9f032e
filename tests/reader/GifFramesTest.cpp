/*
 * Builds small GIFs byte by byte and checks which frames, sizes and refusals the reader gets from
 * them. Pixels travel as letters: frame() turns them into an image block, and picturesOf() puts
 * kHeader in front, asks GetPicture for one index after another and turns the colours back into
 * letters. The tests of the limits use test::claimedAnimation() instead.
 */
#include "platform/Picture.h"
#include "reader/ReaderFixture.h"
#include "reader/document/NivGIFUtil.h"
#include "support/Test.h"

using reader::NivGIFUtil::checkSize;
using reader::NivGIFUtil::GetPicture;
using test::hex;

namespace {

// GIFs put together by hand. Pixels are written as letters: Black, Red, Green, White.
const QByteArray kLetters = "BRGW";
// A letter's position in kLetters is its pixel code, its entry in the colour table of kHeader and
// its index here, so the three orders must agree.
const QList<QRgb> kColours{0xFF000000, 0xFFFF0000, 0xFF00FF00, 0xFFFFFFFF};
const QByteArray kHeader = "GIF89a" + hex("0900 0900 81 00 00  000000 FF0000 00FF00 FFFFFF");
const QByteArray kComment = hex("21 FE 02 6869 00");
const QByteArray kGreenIsTransparent = hex("21 F9 04 01 0000 02 00");
const QByteArray kRestoreBackground = hex("21 F9 04 08 0000 00 00");

QByteArray word(int value)
{
    return QByteArray(1, char(value)) + char(value >> 8);
}

/// Not compressed: with codes of eight bits, each pixel is a byte.
QByteArray frame(QPoint at, int width, const QByteArray& letters, char flags = 0)
{
    // 0x80 clears the code table and 0x81 ends the data, so pixels are the codes below 0x80. A
    // letter outside kLetters becomes 100, beyond the four colours but still a pixel code. Frames
    // must stay short: a long one would make the codes grow to nine bits.
    QByteArray codes = hex("80");
    for (const char letter : letters)
        codes += char(kLetters.contains(letter) ? kLetters.indexOf(letter) : 100);
    codes += hex("81");
    return ',' + word(at.x()) + word(at.y()) + word(width) + word(int(letters.size()) / width) + flags + hex("07")
           + char(codes.size()) + codes + '\0';
}

/// Every picture of the animation as it looks on white.
QByteArrayList picturesOf(const QByteArray& blocks)
{
    QByteArrayList pictures;
    while (true) {
        // The number of pictures so far is the index of the next one; a null picture ends the
        // loop.
        const QImage picture = platform::flattened(GetPicture(kHeader + blocks, int(pictures.size())));
        if (picture.isNull())
            return pictures;
        QByteArray& letters = pictures.emplace_back();
        for (int i = 0; i < picture.width() * picture.height(); ++i)
            letters += kLetters.at(kColours.indexOf(picture.pixel(i % picture.width(), i / picture.width())));
    }
}

TEST(GifFrames, EachImageBlockIsOneFrameWhateverLiesBetween)
{
    EXPECT_EQ(picturesOf(kComment + frame({}, 2, "RB") + kComment + kComment + frame({}, 2, "GG") + ';'),
              QByteArrayList({"RB", "GG"}));
    EXPECT_EQ(picturesOf(kComment + ';'), QByteArrayList());
}

TEST(GifFrames, LaterFramesAreDrawnOverEarlierOnesFromTheFirstFramesCorner)
{
    // Positions count from the corner of the first picture, although that frame itself lies at (1,
    // 0). "GRR" at (1, 0) leaves the black under its transparent G, sets the third pixel and loses
    // its last one beyond the edge: "BBRBBB". The frame at 60000 changes nothing but still counts.
    EXPECT_EQ(picturesOf(kRestoreBackground + frame({1, 0}, 3, "BBBBBB") + kGreenIsTransparent + frame({1, 0}, 3, "GRR")
                         + frame({0, 1}, 1, "GG") + frame({60000, 60000}, 1, "R")),
              QByteArrayList({"BBBBBB", "BBRBBB", "BBRGBB", "BBRGBB"}));
}

TEST(GifFrames, WhatIsTransparentInTheFirstFrameStaysSo)
{
    EXPECT_EQ(picturesOf(kGreenIsTransparent + frame({}, 2, "GB") + frame({}, 2, "RR")), QByteArrayList({"WB", "WR"}));
}

TEST(GifFrames, InterlacedRowsAndColoursBeyondTheTableAreRead)
{
    constexpr char kInterlaced = 0x40;
    // Five interlaced rows are stored in the order 0, 4, 2, 1, 3, so "RGW?R" reads "R?WRG" from
    // the top, and the unknown colour shows as black.
    EXPECT_EQ(picturesOf(frame({}, 1, "RGW?R", kInterlaced)), QByteArrayList({"RBWRG"}));
}

TEST(GifFrames, ReadingStopsAtTheFirstBadFrame)
{
    const QByteArray good = frame({}, 2, "RB");
    // In a block the width is at byte 5 and the height at byte 7.
    const QByteArray tooFewPixels = frame({}, 2, "GG").replace(7, 2, word(5));
    const QByteArray empty = frame({}, 2, "GG").replace(5, 2, word(0));
    const QByteArray huge = frame({}, 2, "GG").replace(5, 4, word(0xFFFF) + word(0xFFFF));
    for (const QByteArray& rest : {good.chopped(4), tooFewPixels + good, empty + good, huge + good, '?' + good})
        EXPECT_EQ(picturesOf(good + rest), QByteArrayList({"RB"})) << rest.toHex().toStdString();
}

TEST(GifFrames, TheOutlineCountsTheFramesThatAreReadWithoutTheirPixels)
{
    // The pixels are 2 × 1 plus 1 × 3; the frame of width 0 ends the count.
    const GifOutline outline = outlineOfGif(kHeader + kComment + frame({}, 2, "RB") + kGreenIsTransparent
                                            + frame({5, 5}, 1, "RGB") + frame({}, 2, "GG").replace(5, 2, word(0)));
    EXPECT_EQ(outline.frames, 2);
    EXPECT_EQ(outline.first, QSize(2, 1));
    EXPECT_EQ(outline.pixels, 5);
}

TEST(GifFrames, AnAnimationBeyondALimitIsRefusedNamingIt)
{
    const QString pixels = u"アニメーションの画素が多すぎます。全コマ合わせて 268,435,456 画素までです。"_s;
    const QString shown =
        u"アニメーションの画素が多すぎます。最初のコマの画素数とコマ数の積は 268,435,456 画素までです。"_s;
    const QString frames = u"アニメーションのコマが多すぎます。10000 コマまでです。"_s;
    // 8192 × 8192 is the largest picture; 2^28 pixels, the limit of all frames, are four of them.
    const auto largest = [](int count) { return QList<QSize>(count, {8192, 8192}); };
    const QList<QSize> tiny{{1, 1}};
    // Two products are limited: the sum of all frames, and the first frame's pixels times the
    // number of frames. One large frame with three tiny ones gives 4 × 2^26 = 2^28 and passes; a
    // fourth tiny one makes it 5 × 2^26. Five large frames break both limits and are refused for
    // the sum.
    const std::pair<QList<QSize>, QString> cases[] = {
        {largest(3), {}},
        {largest(4), {}},
        {largest(1) + tiny + tiny, {}},
        {largest(5), pixels},
        {largest(4) + tiny, pixels},
        {QList<QSize>{{8192, 1}} + largest(4), pixels},
        {largest(1) + QList<QSize>(3, {1, 1}), {}},
        {largest(1) + QList<QSize>(4, {1, 1}), shown},
        {QList<QSize>(1200, {200, 200}), {}},
        {QList<QSize>(10000, {1, 1}), {}},
        {QList<QSize>(10001, {1, 1}), frames},
    };
    for (const auto& [sizes, refusal] : cases)
        EXPECT_EQ(checkSize(test::claimedAnimation(sizes)).reason(), refusal) << sizes.size() << " frames";
}

TEST(GifFrames, TheFramesOfAnAnimationWithTooManyAreCountedOnlyToTheLimit)
{
    const QByteArray gif = test::claimedAnimation(QList<QSize>(30'000, {1, 1}));
    EXPECT_EQ(checkSize(gif).reason(), u"アニメーションのコマが多すぎます。10000 コマまでです。"_s);
    // Counting one past the limit is enough to tell too many frames from exactly 10000.
    EXPECT_EQ(outlineOfGif(gif, 10000).frames, 10001);
    EXPECT_EQ(outlineOfGif(gif).frames, 30'000);
}

} // namespace
