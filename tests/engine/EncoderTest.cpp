/*
 * Encodes texts and prepared records, then checks codewords, pictures and error texts, partly
 * against a decoder of its own and partly against ZXing. A test shares one engine among its calls,
 * because much of what is checked concerns state: settings must survive an encode, values out of
 * range must leave the earlier ones in force, and a failure must not spoil the next call. A record
 * brings its own version and level, while mask and colours come from the engine.
 */
#include "engine/Symbols.h"
#include "support/Peers.h"
#include "support/Test.h"

using namespace QRCodeModule;

namespace {

class Encoder : public testing::Test {
protected:
    QRCodeClass qr{true};
};

TEST_F(Encoder, GivesTheCodewordsOfTheStandardsExample)
{
    qr.setQrcodeEncodeMode(u"n"_s);
    EXPECT_EQ(qr.GetQRCodeData("01234567"_ba).size(), 21 * 21);
    // After the indicator 0001 and the count 8 come 012 and 345 in ten bits each and 67 in seven,
    // which end within the sixth codeword. EC and 11 alternate up to the 16 data codewords of
    // version 1 at level M, and ten for error correction follow.
    EXPECT_EQ(qr.getCodewords(), test::hex("10200C566180EC11EC11EC11EC11EC11 A524D4C1ED36C7872C55"));
    EXPECT_EQ(qr.getQrcodeDataLength(), 8);
}

TEST_F(Encoder, TakesTheModeOfATextFromTheSetting)
{
    // Lower-case letters are not in the alphanumeric set and are written as 0, so "ab" scans as
    // "00". Setting 8 still gives a byte segment for "12", and so does 3, which is no mode.
    const struct {
        int mode;
        QByteArray text;
        QByteArray scanned;
        int indicator;
    } cases[]{
        {1, "007"_ba, "007"_ba, 1}, {2, "AC-42"_ba, "AC-42"_ba, 2}, {2, "ab"_ba, "00"_ba, 2},
        {4, "12"_ba, "12"_ba, 4},   {8, "12"_ba, "12"_ba, 4},       {3, "12"_ba, "12"_ba, 4},
    };
    for (const auto& c : cases) {
        qr.setQrcodeEncodeModeNum(c.mode);
        EXPECT_EQ(test::scannedBytes(qr.Encode(c.text)), c.scanned);
        // The upper half of the first codeword is the mode indicator.
        EXPECT_EQ(quint8(qr.codewords.front()) >> 4, c.indicator);
    }
    // The last case set 3, which the getter shows as a question mark.
    EXPECT_EQ(qr.getQrcodeEncodeMode(), u"?"_s);
}

TEST_F(Encoder, ChoosesTheSmallestVersionWithoutChangingTheSettings)
{
    qr.setQrcodeMaskNumber(-1);
    // Each pair sits at a limit of level M. Version 1 has 128 bits, and 12 for the header leave 14
    // bytes. Version 9 has 182 codewords and ends at 180 bytes; from version 10 on the count takes
    // 16 bits instead of 8.
    for (const auto& [bytes, version] : {std::pair{14, 1}, {15, 2}, {180, 9}, {181, 10}, {2331, 40}}) {
        EXPECT_EQ(qr.Encode(QByteArray(bytes, 'x')).width(), 4 * version + 17);
        EXPECT_EQ(qr.qrcodeResultVersion, version);
        // 0 stands for automatic and must not be replaced by the version chosen.
        EXPECT_EQ(qr.getQrcodeVersion(), 0);
        EXPECT_EQ(qr.getQrcodeMasknumber(), -1);
    }
}

TEST_F(Encoder, KeepsAGivenVersionAndLevelAndIgnoresImpossibleOnes)
{
    // Version and level passed here stay in force for later calls, and the two setters below must
    // not disturb them.
    qr.Encode("a"_ba, 5, u"Q");
    qr.setQrcodeVersion(41);
    qr.setQrcodeVersion(-1);
    EXPECT_EQ(qr.Encode("b"_ba), test::symbolOf(test::recordOf({{QRMode::Byte, "b"_ba}}, 5, kLevelQ), 0));
    // Version 0 goes back to the automatic choice, and the lower-case letter is not taken for
    // level L but gives M.
    EXPECT_EQ(qr.Encode("b"_ba, 0, u"l"), test::symbolOf(test::recordOf({{QRMode::Byte, "b"_ba}}, 1, kLevelM), 0));
}

TEST_F(Encoder, PutsTheLastAcceptedHeaderBeforeEveryText)
{
    qr.setStructureappend(2, 3, 65);
    // This call and the next two are ignored: a total of 1, a part beyond its total, and a parity
    // that exceeds one byte.
    qr.setStructureappend(1, 1, 0);
    qr.setStructureappend(17, 16, 0);
    qr.setStructureappend(1, 2, 256);
    // The header takes 20 bits, so 14 bytes no longer fit version 1 and the choice of version has
    // to allow for it.
    for (const QByteArray& text : {"first"_ba, QByteArray(14, 'x')})
        EXPECT_THAT(test::scanWithZxing(qr.Encode(text)), testing::Optional(testing::FieldsAre(text, 1, 3, 65)));
    // The parity is the exclusive or of all bytes, 0x41 ^ 0x42 = 3; a single byte gives -1.
    EXPECT_EQ(qr.calStructureappendParity("AB"), 3);
    EXPECT_EQ(qr.calStructureappendParity("A"), -1);
}

TEST_F(Encoder, TakesVersionAndLevelFromARecordAndDrawsInItsColours)
{
    QRCodeModeClass record = test::recordOf({{QRMode::Numeric, "12345"_ba}}, 2, kLevelH);
    ASSERT_TRUE(record.CreateCodeData());
    // 4 bits of mode, 10 of count, and 10 + 7 for five digits.
    EXPECT_EQ(record.totalDataBits, 31);
    qr.setQrcodeVersion(7);
    qr.setQrcodeMaskNumber(5);
    qr.mOnColor = Qt::red;
    qr.mOffColor = Qt::yellow;

    const QImage picture = qr.Encode(record);
    EXPECT_EQ(picture.size(), QSize(25, 25));
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(1, 1), QColor(Qt::yellow));
    EXPECT_EQ(qr.getQrcodeErrorCorrect(), 'H');
    // The version of the record was used for this symbol but did not replace the setting, unlike
    // the level above.
    EXPECT_EQ(qr.getQrcodeVersion(), 7);
    EXPECT_EQ(qr.maskResultNumber, 5);
}

TEST_F(Encoder, SetsTheSideAlsoWhenItsTablesAreLoadedAlready)
{
    qr.Encode("a"_ba, 3, u"M");
    // Cleared by hand, so that the right side can come only from the second call, whose tables
    // need no loading.
    qr.modules1Side = 0;
    EXPECT_EQ(qr.Encode("a"_ba, 3, u"M").width(), 29);
    EXPECT_EQ(qr.modules1Side, 29);
}

TEST_F(Encoder, NamesEachFailureAndRecovers)
{
    const auto errorOf = [this](const QImage& picture) { return picture.isNull() ? qr.errMsg : u"a picture"_s; };
    EXPECT_EQ(errorOf(qr.Encode(QByteArray())), u"Empty source string error"_s);
    // One byte more than version 40 holds at level M.
    EXPECT_EQ(errorOf(qr.Encode(QByteArray(2332, 'x'))), u"Tarminator error"_s);
    EXPECT_EQ(errorOf(qr.Encode(QByteArray(15, 'x'), 1, u"M")), u"Tarminator error"_s);
    // The setter accepts 8, one above the highest mask; the failure appears at the next encode.
    qr.setQrcodeMaskNumber(8);
    EXPECT_EQ(errorOf(qr.Encode("x"_ba)), u"Unknown exception Error..."_s);
    qr.setQrcodeMaskNumber(7);

    EXPECT_FALSE(qr.Encode("x"_ba).isNull());
    EXPECT_EQ(qr.errMsg, QString());
    EXPECT_EQ(qr.GetQRCodeFrame("x"_ba).size(), QSize(29, 29));
    // A failed encode still yields a picture here, of 50 by 50 pixels.
    EXPECT_EQ(qr.GetQRCodeFrame({}).size(), QSize(50, 50));
}

TEST_F(Encoder, RefusesRecordsThatAreTooLargeOrNotReady)
{
    // At 4 + 10 + 4 bits a segment the record needs 90000 bits, where this version and level offer
    // 72.
    QRCodeModeClass huge = test::recordOf(QList<QRSegment>(5000, {QRMode::Numeric, "1"_ba}), 1, kLevelH);
    EXPECT_FALSE(huge.CreateCodeData());
    EXPECT_TRUE(qr.Encode(huge).isNull());
    EXPECT_EQ(qr.errMsg, u"Tarminator error"_s);

    QRCodeModeClass moved = test::recordOf({{QRMode::Byte, "x"_ba}}, 2, kLevelM);
    ASSERT_TRUE(moved.CreateCodeData());
    // The duplicate does not carry the stream just created, so it is not ready to be encoded.
    const QRCodeModeClass withoutStream = moved.Duplicate();
    // The stream was made for version 2 and no longer matches the record.
    moved.mVersion = 1;
    QRCodeModeClass impossible = test::recordOf({}, 41, 4);
    EXPECT_FALSE(impossible.CreateCodeData());
    for (const QRCodeModeClass& record : {withoutStream, moved, impossible}) {
        EXPECT_TRUE(qr.Encode(record).isNull());
        EXPECT_EQ(qr.errMsg, u"Unknown exception Error..."_s);
    }
}

TEST(SharedEngine, IsCreatedOnceAndReadsTheBundle)
{
    std::unique_ptr<QRCodeClass> shared;
    InitEngine(shared);
    shared->setQrcodeMaskNumber(3);
    // A second call must keep the engine it finds; a new one would have lost mask 3.
    InitEngine(shared);
    EXPECT_EQ(shared->getQrcodeMasknumber(), 3);
    EXPECT_EQ(test::scannedBytes(shared->Encode("shared"_ba)), "shared"_ba);
}

} // namespace
