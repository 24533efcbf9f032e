/*
 * Checks the binary records that settings files are made of, first on bytes in memory and then as
 * whole files. Records are written one after another without names or types, so a reader must ask
 * for them in the order of writing, and one that does not fit fails the reader. readSettings and
 * writeSettings make a minimal file of a version and one text.
 */
#include "helpers/Records.h"

#include "helpers/SettingsFile.h"
#include "support/Scratch.h"
#include "support/Test.h"

using namespace NivUtil;
using test::hex;

namespace {

Result<std::pair<qint32, QString>> readSettings(const QString& path)
{
    return NivReadWriteBinary(
        path, [](ByteReader& stream, qint32 version) { return std::pair(version, NivReadString(stream)); });
}

Result<> writeSettings(const QString& path, const QString& text)
{
    // The version 32 appears in the expected bytes as 00000020.
    return NivReadWriteBinary(path, 32, [&text](ByteWriter& stream) { NivWriteString(stream, text); });
}

} // namespace

TEST(Records, HaveTheirExactBytesAndReadBack)
{
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    picture.setPixelColor(0, 0, Qt::red);
    picture.setPixelColor(1, 1, Qt::blue);
    ByteWriter writer;
    NivWriteString(writer, u"");
    NivWriteString(writer, u"\uFEFFあ");
    NivWriteBytes(writer, hex("00 FF"));
    NivWritePicture(writer, {});
    NivWritePicture(writer, picture);
    NivWriteColor(writer, QColor(0x12, 0x34, 0x56));
    // Lengths are four bytes, high byte first, and count UTF-8 bytes: the byte order mark and あ
    // take three each, so 6. A null picture is two zero sizes. Pixels are three bytes without
    // alpha, transparent ones written as white, and a colour has no length before it.
    EXPECT_EQ(writer.bytes(), hex("00000000  00000006 EFBBBF E38182  00000002 00FF  00000000 00000000"
                                  "00000003 00000002 FF0000 FFFFFF FFFFFF FFFFFF 0000FF FFFFFF  123456"));

    ByteReader reader(writer.bytes());
    EXPECT_EQ(NivReadString(reader), QString());
    EXPECT_EQ(NivReadString(reader), u"\uFEFFあ"_s);
    EXPECT_EQ(NivReadBytes(reader), hex("00 FF"));
    EXPECT_TRUE(NivReadPicture(reader).isNull());
    QImage flat(3, 2, QImage::Format_RGB32);
    flat.fill(Qt::white);
    flat.setPixelColor(0, 0, Qt::red);
    flat.setPixelColor(1, 1, Qt::blue);
    EXPECT_EQ(NivReadPicture(reader), flat);
    EXPECT_EQ(NivReadColor(reader), QColor(0x12, 0x34, 0x56));
    EXPECT_TRUE(reader.ok());
    EXPECT_EQ(reader.bytesLeft(), 0);
}

TEST(Records, ThatDoNotFitTheBytesLeftFailTheReader)
{
    // In turn: a length that is itself cut off, 3 bytes announced with 2 present, a length of -1,
    // and the largest positive one.
    for (const char* damaged : {"0000", "00000003 4142", "FFFFFFFF 41", "7FFFFFFF 41"}) {
        const QByteArray bytes = hex(damaged);
        ByteReader reader(bytes);
        EXPECT_EQ(NivReadString(reader), QString());
        EXPECT_FALSE(reader.ok()) << damaged;
    }
    // Several sizes would pass a careless 32-bit check: -1 by -1 multiplies to 1 pixel, 0x10000
    // squared wraps to 0, and 0x55555556 pixels of three bytes wrap to 2, just the number of bytes
    // present.
    for (const char* damaged :
         {"00000001", "00000002 00000001 0102030405", "FFFFFFFF FFFFFFFF 010203", "FFFFFFFF 00000001",
          "00010000 00010000", "55555556 00000001 0102", "7FFFFFFF 7FFFFFFF 010203"}) {
        const QByteArray bytes = hex(damaged);
        ByteReader reader(bytes);
        EXPECT_TRUE(NivReadPicture(reader).isNull());
        EXPECT_FALSE(reader.ok()) << damaged;
    }
}

TEST(SettingsFile, IsItsVersionAndFieldsWithoutAnOlderTail)
{
    const test::ScratchFolder folder;
    // The old file is longer than the 9 bytes of the new one, so writing over it in place would
    // leave a tail.
    const QString path = folder.write(u"a.prf"_s, QByteArray(100, 'x'));
    ASSERT_TRUE(writeSettings(path, u"A"_s));
    EXPECT_EQ(test::contentOf(path), hex("00000020 00000001 41"));
    EXPECT_EQ(readSettings(path).valueOr({}), std::pair(32, u"A"_s));
}

TEST(SettingsFile, GivesAllItsFieldsOrNothing)
{
    const test::ScratchFolder folder;
    EXPECT_FALSE(readSettings(folder.path(u"missing"_s)));
    EXPECT_FALSE(readSettings(folder.write(u"no version"_s, hex("0000"))));
    EXPECT_FALSE(readSettings(folder.write(u"cut"_s, hex("00000020 00000002 41"))));
    // Bytes after the last field that is read are no damage, unlike the text above that announces
    // 2 bytes and has 1.
    EXPECT_TRUE(readSettings(folder.write(u"longer"_s, hex("00000020 00000001 41 FFFF"))));
}

TEST(SettingsFile, SurvivesAFailedWrite)
{
    const test::ScratchFolder folder;
    const QString path = folder.write(u"a.prf"_s, "before"_ba);
    {
        const test::FullDisk full(6);
        EXPECT_FALSE(writeSettings(path, u"too long"_s));
    }
    EXPECT_EQ(test::contentOf(path), "before"_ba);
}
