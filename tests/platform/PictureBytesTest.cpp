/*
 * Checks how much of a file readPictureBytes takes in before it knows where the picture ends. The
 * files are sparse, up to about a gigabyte long with real bytes only at their start, so reading
 * too far shows in the size of the result without filling the disk. What was read then goes to
 * decodePicture, which decides whether the picture is whole; the reading itself succeeds even for
 * damaged pictures.
 */
#include "platform/PictureBytes.h"

#include "platform/Picture.h"
#include "platform/PictureCodec.h"
#include "support/Peers.h"
#include "support/Scratch.h"
#include "support/Test.h"

#include <QFile>

using namespace platform;

namespace {

// 65,536 bytes, the unit in which the tests bound how far a read may go past what it needs.
constexpr qint64 kStep = qint64{1} << 16;

/// A file of `bytes` that the file system makes `size` bytes long without storing the rest, which reads as zeros.
QString sparse(const test::ScratchFolder& folder, const QString& name, const QByteArray& bytes, qint64 size)
{
    QString path = folder.write(name, bytes);
    EXPECT_TRUE(QFile::resize(path, size));
    return path;
}

QImage stripes()
{
    QImage picture = newPicture({64, 48});
    for (int x = 0; x < picture.width(); x += 3) {
        for (int y = 0; y < picture.height(); ++y)
            picture.setPixel(x, y, qRgb(0, 0, 0));
    }
    return picture;
}

/// A JPEG with a segment before its frame that holds what looks like an end marker, as a thumbnail does.
QByteArray jpegWithThumbnailEnd(const QImage& picture)
{
    QByteArray jpeg = *encodePicture(picture, PictureType::Jpeg, {.quality = 100});
    // Inserted after the two bytes of the start marker. The length of 6 covers itself and two
    // false end markers, so a search for the bytes FFD9 would stop here, while a reader that skips
    // segments by their length passes over them.
    return jpeg.insert(2, test::hex("ffe1 0006 ffd9 ffd9"));
}

} // namespace

TEST(PictureBytes, AFileOfNoPictureTypeIsReadNoFurtherThanItsFirstStep)
{
    const test::ScratchFolder folder;
    const QString film = sparse(folder, u"film.mp4"_s, test::hex("00000018 66747970 6d703432"), 900 << 20);
    const Result<PictureBytes> read = readPictureBytes(film);
    ASSERT_TRUE(read) << read.reason().toStdString();
    // An unknown type is not a failure: the result holds the bytes of the first step and no type.
    EXPECT_FALSE(read->type);
    EXPECT_LE(read->bytes.size(), kStep);
}

TEST(PictureBytes, APictureIsReadToItsEndAndNoFurtherHoweverLargeTheFile)
{
    const test::ScratchFolder folder;
    const QImage picture = stripes();
    const std::pair<QString, QByteArray> pictures[] = {
        {u"png"_s, *encodePicture(picture, PictureType::Png)},
        {u"gif"_s, *encodePicture(picture, PictureType::Gif)},
        {u"jpg"_s, jpegWithThumbnailEnd(picture)},
        {u"progressive.jpg"_s,
         test::writtenByImageMagick({u"-size"_s, u"64x48"_s, u"plasma:"_s, u"-interlace"_s, u"JPEG"_s}, u"jpg"_s)},
    };
    for (const auto& [name, bytes] : pictures) {
        const Result<PictureBytes> read = readPictureBytes(sparse(folder, name, bytes, qint64{1000} << 20));
        ASSERT_TRUE(read) << name.toStdString() << ": " << read.reason().toStdString();
        // The lower bound shows that nothing of the picture is missing, and the upper one allows
        // at most 131,072 bytes of the zeros behind it.
        EXPECT_GE(read->bytes.size(), bytes.size()) << name.toStdString();
        EXPECT_LE(read->bytes.size(), bytes.size() + 2 * kStep) << name.toStdString();
        const Result<QImage> decoded = decodePicture(read->bytes);
        ASSERT_TRUE(decoded) << name.toStdString() << ": " << decoded.reason().toStdString();
        EXPECT_EQ(decoded->size(), picture.size()) << name.toStdString();
    }
}

TEST(PictureBytes, APictureWhoseStructureBreaksOffIsReadNoFurtherAndToldAsDamaged)
{
    const test::ScratchFolder folder;
    // Each is only the start of a picture file, and the zeros that follow in the sparse file form
    // no valid structure. The reader must give up there instead of searching the whole 1000 MiB
    // for an end.
    const QByteArray starts[] = {test::hex("89504e470d0a1a0a"), "GIF89a", test::hex("ffd8")};
    for (const QByteArray& start : starts) {
        const Result<PictureBytes> read = readPictureBytes(sparse(folder, u"large"_s, start, qint64{1000} << 20));
        ASSERT_TRUE(read) << start.toStdString() << ": " << read.reason().toStdString();
        EXPECT_LE(read->bytes.size(), 2 * kStep) << start.toStdString();
        EXPECT_FALSE(decodePicture(read->bytes)) << start.toStdString();
    }
    const Result<PictureBytes> png =
        readPictureBytes(sparse(folder, u"large"_s, test::hex("89504e470d0a1a0a"), qint64{1000} << 20));
    EXPECT_EQ(decodePicture(png->bytes).reason(), u"画像データが壊れています。"_s);
}

TEST(PictureBytes, ATypeWhoseEndItsStartDoesNotTellIsReadWholeWithinTheLimit)
{
    const test::ScratchFolder folder;
    const QByteArray bmp = *encodePicture(stripes(), PictureType::Bmp);
    // The size is one byte more than three steps, so the last read brings a single byte, which
    // must not be lost.
    const Result<PictureBytes> whole = readPictureBytes(sparse(folder, u"a.bmp"_s, bmp, 3 * kStep + 1));
    ASSERT_TRUE(whole) << whole.reason().toStdString();
    EXPECT_EQ(whole->type, PictureType::Bmp);
    EXPECT_EQ(whole->bytes.size(), 3 * kStep + 1);
    // One byte more than 1 GiB is refused. A type that is read whole has no other bound than the
    // size of the file.
    EXPECT_EQ(readPictureBytes(sparse(folder, u"b.tif"_s, "II*", (qint64{1} << 30) + 1)).reason(),
              u"ファイルが大きすぎます。"_s);
}
