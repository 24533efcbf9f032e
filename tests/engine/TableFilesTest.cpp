/*
 * Checks the bundled table files byte by byte, then how an engine behaves when its tables come
 * from a folder that is incomplete, damaged or gone. The fixture copies the three files that
 * version 1 at level M needs into a scratch folder, and tests change them there. Each step encodes
 * and decodes the same symbol, so both directions are checked for the error they report and for
 * recovery. Tables once loaded are kept, so the order of the steps matters.
 */
#include "engine/QRCodeDataModule.h"
#include "engine/Symbols.h"
#include "platform/Bundle.h"
#include "support/Scratch.h"
#include "support/Test.h"

using namespace QRCodeDataModule;
using namespace QRCodeModule;

namespace {

TEST(TableFiles, HaveTheirDocumentedNamesAndLayouts)
{
    // 40 versions at 4 levels and 40 frames make 200; the other 31 are the error correction
    // tables.
    EXPECT_EQ(platform::bundleFolder().entryList({u"qrv*.dat"_s, u"rsc*.dat"_s}).size(), 231);

    const QByteArray qrv = LoadQRV(1, kLevelM);
    ASSERT_EQ(qrv.size(), 783);
    // The first bit goes to the lower right corner, column 20 and row 20, where masks 0, 1 and 4
    // are dark; the third byte has one bit per mask.
    EXPECT_EQ(std::tuple(qrv[0], qrv[208], qrv[416]), std::tuple(20, 20, 0b0000'0011 | 0b0001'0000));
    // After 3 * 208 bytes come 15 columns and 15 rows of the second format copy, then 10 error
    // correction codewords per block and the block list, here one block of 26 codewords.
    EXPECT_EQ(qrv.sliced(624, 33),
              test::hex("08080808080808 0D0E0F1011121314  14131211100F0E 0808080808080808  0A 1A 00"));
    // 18 error correction codewords, then two blocks of 33 and two of 34; a zero ends the list.
    EXPECT_EQ(LoadQRV(5, kLevelQ).right(129).left(6), test::hex("12 21212222 00"));

    // 21 rows of 21 characters and one separator each. Row 6 holds the timing pattern between two
    // finder patterns.
    EXPECT_EQ(LoadQRVFR(1).size(), 462);
    EXPECT_EQ(LoadQRVFR(1).mid(6 * 22, 21), "111111101010101111111"_ba);

    EXPECT_EQ(LoadRSC(7).left(14), test::hex("00000000000000 7F7A9AA40B4475"));
    EXPECT_EQ(LoadRSC(68).size(), 256 * 68);
    // Empty if every part is: a version, a level and a codeword count without a file give no data.
    EXPECT_EQ(LoadQRV(41, 0) + LoadQRV(1, 4) + LoadQRVFR(0) + LoadRSC(38), QByteArray());
}

/// The tables of version 1 at level M in a folder of their own.
class DataFolder : public testing::Test {
protected:
    DataFolder()
    {
        for (const QString& name : {u"qrv1_0.dat"_s, u"qrvfr1.dat"_s, u"rsc10.dat"_s})
            folder.write(name, bundled(name));
    }

    static QByteArray bundled(const QString& name) { return test::contentOf(platform::bundleFolder().filePath(name)); }

    void expectErrors(QRCodeClass& qr, const QString& ofEncode, const QString& ofDecode) const
    {
        // An empty text stands for success, which must reproduce the symbol made from the bundle.
        EXPECT_EQ(qr.Encode("x"_ba, 1, u"M"), ofEncode.isEmpty() ? symbol : QImage());
        EXPECT_EQ(qr.errMsg, ofEncode);
        EXPECT_EQ(qr.Decode(symbol), ofDecode.isEmpty() ? "x"_ba : QByteArray());
        EXPECT_EQ(qr.errMsg, ofDecode);
    }

    const test::ScratchFolder folder;
    const QImage symbol = QRCodeClass(true).Encode("x"_ba);
};

TEST_F(DataFolder, IsTheSourceUnlessTheBundleIsAskedFor)
{
    QRCodeClass qr;
    EXPECT_EQ(qr.getQrcodeDataFolder()->dirName(), u"qrcode_data"_s);
    expectErrors(qr, u"Version ECC data error"_s, u"Version ECC data error"_s);
    qr.setQrcodeDataInclude(true);
    EXPECT_FALSE(qr.getQrcodeDataFolder());
    qr.setQrcodeDataFolder(folder.path());
    expectErrors(qr, {}, {});

    // The tables in memory keep working without their files.
    QDir(folder.path()).removeRecursively();
    expectErrors(qr, {}, {});
    // Level L was never loaded and fails. That failure also drops the tables of level M, so the
    // next call fails too.
    EXPECT_TRUE(qr.Encode("x"_ba, 1, u"L").isNull());
    expectErrors(qr, u"Version ECC data error"_s, u"Version ECC data error"_s);
}

TEST_F(DataFolder, AMissingOrShortFileFailsUntilItIsWholeAgain)
{
    const std::array<QString, 3> cases[]{
        {u"qrv1_0.dat"_s, u"Version ECC data error"_s, u"Version ECC data error"_s},
        {u"qrvfr1.dat"_s, u"Frame data error"_s, u"Frame data error"_s},
        {u"rsc10.dat"_s, u"RS error correct (codewords) error"_s, u"Version ECC data error"_s},
    };
    for (const auto& [name, ofEncode, ofDecode] : cases) {
        QRCodeClass qr{QDir(folder.path())};
        QFile::remove(folder.path(name));
        expectErrors(qr, ofEncode, ofDecode);
        // A file one byte short must be refused like a missing one.
        folder.write(name, bundled(name).chopped(1));
        expectErrors(qr, ofEncode, ofDecode);
        folder.write(name, bundled(name));
        expectErrors(qr, {}, {});
    }
}

TEST_F(DataFolder, ATableThatLeavesTheSymbolIsNotUsed)
{
    // A column, a row, the same of the format information, and two entries of the block list.
    for (const int offset : {0, 415, 624, 653, 655, 656}) {
        QByteArray table = bundled(u"qrv1_0.dat"_s);
        // 21 is one beyond the last column and row. In the block list it turns 26 codewords into
        // 21, or adds a second block for a total of 47.
        table[offset] = 21;
        folder.write(u"qrv1_0.dat"_s, table);
        QRCodeClass qr{QDir(folder.path())};
        expectErrors(qr, u"Unknown exception Error..."_s, u"Unknown exception error..."_s);
    }
}

} // namespace
