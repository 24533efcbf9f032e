/*
 * Writes a two-frame GIF and walks through its bytes in order, each read starting where the last
 * one ended, so that an extra or misplaced block fails the test.
 */
#include "export/NivSaveAsGIFAnimetedClass.h"
#include "platform/ByteStream.h"
#include "support/Scratch.h"
#include "support/Test.h"

using test::hex;

namespace {

QImage filled(QSize size, const QColor& color)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}

void skipImageData(ByteReader& gif)
{
    // The code size comes first, then sub-blocks led by their length, up to one of length zero.
    gif.readUInt8();
    while (const int length = gif.readUInt8())
        gif.readBytes(length);
}

} // namespace

TEST(AnimatedGif, HasOneControlBlockAndOneInterlacedImageAFrameAndNoLoopBlock)
{
    const test::ScratchFolder folder;
    const QList<QImage> frames = {filled({300, 2}, Qt::red), filled({3, 4}, Qt::blue)};
    // Only the low 16 bits of the delay reach the file: 0x100C8 becomes 0x00C8, stored as C8 00.
    ASSERT_TRUE(NivSaveAsGIFAnimetedClass(folder.path(u"a.gif"_s), frames, 0x100C8).Write());

    const QByteArray bytes = folder.read(u"a.gif"_s);
    ByteReader gif(bytes);
    const auto next = [&](int count) { return gif.readBytes(count).toByteArray(); };
    EXPECT_EQ(next(13), "GIF89a" + hex("2C01 0200 F7 00 00"));
    const QByteArray globalTable = next(768);
    EXPECT_EQ(globalTable.left(3), hex("FF0000"));

    // C7 announces an interlaced image with its own table of 256 colours, 768 bytes.
    EXPECT_EQ(next(18), hex("21 F9 04 00 C800 00 00  2C 0000 0000 2C01 0200 C7"));
    EXPECT_EQ(next(768), globalTable);
    skipImageData(gif);

    EXPECT_EQ(next(18), hex("21 F9 04 00 C800 00 00  2C 0000 0000 0300 0400 C7"));
    EXPECT_EQ(next(768).left(3), hex("0000FF"));
    skipImageData(gif);
    EXPECT_EQ(next(gif.bytesLeft()), hex("3B"));
}
