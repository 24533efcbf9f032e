/*
 * Exercises QRCodeStackClass, which collects the parts of a divided symbol, directly and without a
 * window. Parts go in through Set() in some order; once every position is filled, the status turns
 * to Complete and the joined data is searched for payloads. The target chooses whether the getters
 * answer for the joined set or for one part. The helper part() derives its values from the
 * position, so that a result betrays which part it came from.
 */
#include "platform/Picture.h"
#include "reader/document/QRCodeStackClass.h"
#include "support/Test.h"

using reader::QRCodeStackClass;
using Status = QRCodeStackClass::Status;

namespace {

QRCodeDataClass single(const QByteArray& data)
{
    return {.datawords = data};
}

/// Its version, mask, codewords and the colour of its picture tell its position.
QRCodeDataClass part(int position, int total, const QByteArray& data = {}, int parity = 7)
{
    QImage picture = platform::newPicture({21, 21});
    picture.fill(qRgb(position, 0, 0));
    // Version and side agree, as a symbol of version v has 17 + 4v modules. The partition total
    // holds the last position, not the count: part(2, 3) gives version 4, 33 modules, mask 5 and a
    // total of 2.
    return {.modules1Side = 25 + 4 * position,
            .qrcodeEncodeMode = position == 0 ? u"B"_s : u"NK"_s,
            .qrcodeErrorCorrect = 'M',
            .qrcodeVersion = 2 + position,
            .maskNumber = 3 + position,
            .qrcodePartition = true,
            .qrcodePartitionNumber = position,
            .qrcodePartitionTotal = total - 1,
            .qrcodePartitionParity = parity,
            .codewords = QByteArray::number(position),
            .datawords = data,
            .decodePic = picture};
}

TEST(Stack, JoinsPartsInTheirOwnOrderAndOnlyThenLooksForPayloads)
{
    QRCodeStackClass stack;
    stack.stackFile = u"saved"_s;
    stack.Set(u"c"_s, part(2, 3, ";;"));
    stack.Set(u"a"_s, part(0, 3, "replaced"));
    // Takes the place of the earlier part 0 instead of adding to the set, so the count stays at 2.
    // Its last byte is the first half of a character that part 1 completes.
    stack.Set(u"a2"_s, part(0, 3, "MECARD:N:\x95"));
    EXPECT_EQ(stack.status(), Status::Collecting);
    EXPECT_EQ(stack.Count(), 2);
    EXPECT_EQ(stack.GetFile(), u"a2"_s);
    EXPECT_FALSE(stack.sic());

    stack.Set(u"b"_s, part(1, 3, "\x5C"));
    EXPECT_EQ(stack.status(), Status::Complete);
    EXPECT_EQ(stack.GetResultWords(), u"MECARD:N:表;;"_s);
    // Counts characters, not bytes: the 13 bytes hold one two-byte character.
    EXPECT_EQ(stack.GetResultLength(), 12);
    EXPECT_EQ(stack.sic()->ka->Name, u"表"_s);
    EXPECT_EQ(stack.GetRemakeCode(), "MECARD:N:\x95\x5C;;"_ba);
    EXPECT_EQ(stack.GetCodeWords(), "012"_ba);
    EXPECT_EQ(stack.GetEncodeMode(), u"BNKNK"_s);
    EXPECT_EQ(stack.GetVersion(), 2);
    // While parts were missing, the name was that of the latest file; stackFile counts only for
    // the complete set.
    EXPECT_EQ(stack.GetFile(), u"saved"_s);

    // From here the getters answer for the part at position 2 alone.
    stack.target = 2;
    EXPECT_EQ(stack.GetDataWords(), ";;"_ba);
    EXPECT_EQ(stack.GetVersion(), 4);
    EXPECT_EQ(stack.GetMasknumber(), 5);
}

TEST(Stack, OnlyAPartOfTheSameTotalAndParityContinuesASet)
{
    QRCodeStackClass stack;
    stack.Set({}, part(0, 3));
    EXPECT_TRUE(stack.Check(part(2, 3)));
    // In turn: another total, another parity, a position beyond the last one of the set, and an
    // undivided symbol. Set() must drop each of them and leave the set as it was.
    for (const QRCodeDataClass& stranger : {part(1, 4), part(1, 3, {}, 8), part(3, 3), single("x")}) {
        EXPECT_FALSE(stack.Check(stranger));
        stack.Set({}, stranger);
        EXPECT_EQ(stack.Count(), 1);
        EXPECT_EQ(stack.Total(), 3);
    }
}

// With a total of one, even the part that fills the only position leaves the set collecting, so
// its MECARD data is never searched.
TEST(Stack, ASetOfOneIsNeverComplete)
{
    QRCodeStackClass stack;
    stack.Set({}, part(0, 1, "MECARD:"));
    EXPECT_EQ(stack.status(), Status::Collecting);
    EXPECT_FALSE(stack.Check(part(0, 1)));
    EXPECT_FALSE(stack.sic());
}

TEST(Stack, ATargetWithoutARecordGivesDefaults)
{
    QRCodeStackClass stack;
    stack.Set({}, part(0, 2, "x"));
    // Position 1 belongs to the set but has not arrived, and position 2 lies outside it; both must
    // give the same defaults. The mask defaults to -1 because 0 is a valid mask.
    for (const int target : {1, 2}) {
        stack.target = target;
        EXPECT_EQ(stack.GetResultWords() + stack.GetFile() + stack.GetErrMsg() + stack.MakeInfoString(target),
                  QString());
        EXPECT_EQ(QList({stack.GetVersion(), stack.GetModuleSize(), stack.GetErrorCorrect(), stack.GetMasknumber()}),
                  QList({0, -1, 0, -1}));
        EXPECT_TRUE(stack.GetPicture().isNull());
    }
    // The joined picture is null too, as the set still lacks a part.
    stack.target = QRCodeStackClass::kJoined;
    EXPECT_TRUE(stack.GetPicture().isNull());
}

TEST(Stack, TheSheetOfASetHoldsItsPartsRowByRow)
{
    // The columns are the square root of the total, rounded up, and the rows are as many as are
    // then needed: 10 parts take 4 columns and 3 rows.
    const std::pair<int, QSize> cases[] = {{2, {2, 1}}, {3, {2, 2}},  {5, {3, 2}},
                                           {9, {3, 3}}, {10, {4, 3}}, {16, {4, 4}}};
    for (const auto& [total, grid] : cases) {
        QRCodeStackClass stack;
        for (int position = 0; position < total; ++position)
            stack.Set({}, part(position, total));
        const QImage sheet = stack.GetPicture();
        // Each cell takes 100 pixels, and 10 more close the right and bottom edges, so a 2 by 2
        // grid measures 210 by 210.
        ASSERT_EQ(sheet.size(), grid * 100 + QSize(10, 10));
        for (int cell = 0; cell < grid.width() * grid.height(); ++cell) {
            const QPoint corner(cell % grid.width() * 100, cell / grid.width() * 100);
            // Pixel 99 is still picture and pixel 9 is margin, so both edges of the cell are
            // pinned down. Cells past the last part stay white, such as the sixth cell for five
            // parts.
            EXPECT_EQ(sheet.pixelColor(corner + QPoint(99, 99)), cell < total ? QColor(cell, 0, 0) : QColor(Qt::white));
            EXPECT_EQ(sheet.pixelColor(corner + QPoint(9, 9)), QColor(Qt::white));
        }
    }
}

TEST(Stack, DescribesAPartInALineAndInAPicture)
{
    QRCodeStackClass stack;
    stack.Set({}, part(0, 2, "fourteen bytes"));
    EXPECT_EQ(stack.MakeInfoString(0), u" 型: 2 (25pixels) / 訂正レベル: M / マスク: 3 / 文字数: 14 / 8Bits"_s);
    const QImage first = stack.MakeInfoPic();
    EXPECT_EQ(first.size(), QSize(200, 36));
    stack.Set({}, part(1, 2));
    stack.target = 1;
    EXPECT_NE(stack.MakeInfoPic(), first);
}

TEST(Stack, EveryJapaneseEncodingIsReadableAndOtherBytesStayAsTheyAre)
{
    // The same text in Shift_JIS, EUC-JP, UTF-8 and ISO-2022-JP, the last with its escape
    // sequences.
    for (const char* bytes :
         {"93FA 967B 8CEA 7E", "C6FC CBDC B8EC 7E", "E697A5 E69CAC E8AA9E 7E", "1B2442 467C 4B5C 386C 1B2842 7E"})
        EXPECT_EQ(QRCodeStackClass::CreateResultWords(test::hex(bytes)), u"日本語~"_s) << bytes;
    // Bytes that fit none of the encodings become the characters of the same codes, so toLatin1()
    // gives them back, the zero included.
    EXPECT_EQ(QRCodeStackClass::CreateResultWords(test::hex("FF 00 DC 80")).toLatin1(), test::hex("FF 00 DC 80"));
}

} // namespace
