/*
 * Feeds the decoder pictures that are intact, damaged, framed, cropped or random, and checks the
 * data or the exact error text it gives. The fixture owns one engine, which a test may use for
 * many pictures in a row, so a result left over from an earlier picture would show up as a
 * failure. Most pictures derive from one small symbol that is pasted, scaled or flipped; streams
 * that the encoder would not write are built from raw codewords instead. The last test mixes
 * random damage with random data and demands that whatever is read is right.
 */
#include "engine/Symbols.h"
#include "platform/Picture.h"
#include "support/Test.h"

#include <QPainter>

#include <functional>

using namespace QRCodeModule;

namespace {

// The four texts mark different outcomes: no symbol located, a located one that cannot be read, a
// stream that ends too early, and more than one symbol. Comparisons are exact, so the wording
// counts.
const QString kNotFound = u"Not found QRcode picture error"_s;
const QString kNotDecoded = u"Not decoded error..."_s;
const QString kUnknown = u"Unknown exception error..."_s;
const QString kSeveral = u"Several QRcode pictures error"_s;

/// Bytes from "0" and "1"; blanks are ignored.
QByteArray bits(const QByteArray& digits)
{
    // A character other than a blank or "1" is written as a 0 bit.
    engine::BitWriter stream;
    for (const char digit : digits) {
        if (digit != ' ')
            stream.write(digit == '1', 1);
    }
    return stream.bytes();
}

QImage onPaper(QSize paperSize, const QList<QPoint>& places, const QImage& symbol)
{
    QImage paper = platform::newPicture(paperSize);
    for (const QPoint place : places)
        QPainter(&paper).drawImage(place, symbol);
    return paper;
}

// Positions index the bits of the first copy of the format information; the second copy stays as
// it was.
void flipFormatBits(QImage& symbol, std::initializer_list<int> positions)
{
    for (const int i : positions)
        test::flip(symbol, {formatInformationX1[i], formatInformationY1[i]});
}

class Decoder : public testing::Test {
protected:
    /// The data, or the error text.
    QString outcome(const QImage& picture)
    {
        // Data and error text must not both be filled, so their concatenation shows which of them
        // came back. An empty outcome means neither data nor error.
        const QByteArray data = qr.Decode(picture);
        EXPECT_TRUE(data.isEmpty() || qr.errMsg.isEmpty());
        return qr.errMsg + QString::fromLatin1(data);
    }

    QRCodeClass qr{true};
    // Must stay above `symbol`, whose initializer reads it; members are initialized in the order
    // of their declaration.
    const QString text = u"hello"_s;
    const QImage symbol = test::symbolOf(test::recordOf({{QRMode::Byte, text.toLatin1()}}, 1, kLevelM), 2);
};

TEST_F(Decoder, ReportsAllItFoundAndForgetsItAtTheNextSymbol)
{
    QRCodeModeClass record = test::recordOf(
        {{QRMode::Numeric, "007"_ba}, {QRMode::Kanji, "\x93\x5F\xE4\xAA"_ba}, {QRMode::Byte, "\0x"_ba}}, 2, kLevelQ);
    // The record counts parts from 1, but the symbol stores both numbers less one: part 2 of 3 is
    // written, and read back, as 1 and 2.
    record.mValue = 2;
    record.mTotal = 3;
    record.mParity = 0x5A;
    const QImage part = test::symbolOf(record, 6);
    qr.Decode(CreateClipQRCode(part, true, 3));
    // Taken before the next symbol is decoded and compared after it, so a result that changed
    // along with the engine would fail below.
    const QRCodeDataClass result = qr.GetResult();
    // Counts characters, not bytes: 3 digits, 2 kanji and 2 bytes make 7, while the data are 9
    // bytes long.
    EXPECT_EQ(qr.getQrcodeDataLength(), 7);

    EXPECT_EQ(outcome(symbol), text);
    EXPECT_FALSE(qr.qrcodePartition);
    EXPECT_EQ(qr.qrcodePartitionNumber + qr.qrcodePartitionTotal + qr.qrcodePartitionParity, 0);

    EXPECT_EQ(result.datawords, "007\x93\x5F\xE4\xAA\0x"_ba);
    EXPECT_EQ(result.qrcodeEncodeMode, u"NKB"_s);
    EXPECT_EQ(std::tie(result.qrcodeVersion, result.modules1Side, result.qrcodeErrorCorrect, result.maskNumber),
              std::tuple(2, 25, 'Q', 6));
    EXPECT_TRUE(result.qrcodePartition);
    EXPECT_EQ(std::tie(result.qrcodePartitionNumber, result.qrcodePartitionTotal, result.qrcodePartitionParity),
              std::tuple(1, 2, 0x5A));
    EXPECT_EQ(result.decodePic, part);
    // The header comes first: indicator 0011, part 0001, total 0010, then the high half of the
    // parity 5A, hence 31 25.
    EXPECT_EQ(result.codewords.first(2), test::hex("31 25"));
    // Version 2 has 44 codewords in all; what follows them in the array must be zero.
    EXPECT_EQ(result.codewords.sliced(44), QByteArray(44, '\0'));
}

TEST_F(Decoder, FindsTheSymbolAtAnyScalePlaceAndPixelFormat)
{
    EXPECT_EQ(outcome(platform::enlarged(symbol, 2)), text);
    EXPECT_EQ(outcome(onPaper({200, 160}, {{31, 2}}, platform::enlarged(symbol, 7))), text);
    EXPECT_EQ(outcome(onPaper({30, 300}, {{9, 250}}, symbol)), text) << "far down a narrow picture";
    for (const QImage::Format format : {QImage::Format_Mono, QImage::Format_Indexed8, QImage::Format_RGB888})
        EXPECT_EQ(outcome(CreateClipQRCode(symbol, true).convertToFormat(format)), text);

    QImage coloured = symbol.convertToFormat(QImage::Format_Mono, {qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // The dark colour has more red and more blue than the light one, so judging by either channel
    // alone would swap the modules.
    coloured.setColorTable({qRgb(200, 0, 90), qRgb(120, 220, 0)});
    EXPECT_EQ(outcome(coloured), text);
    // Index 1 stands for light modules. Its colour values are now those of black, so just its
    // transparency tells it from a dark module.
    coloured.setColor(1, qRgba(0, 0, 0, 0));
    EXPECT_EQ(outcome(coloured), text) << "on transparent black";
}

TEST_F(Decoder, NamesWhyAPictureHoldsNoSymbol)
{
    // A null picture is no error: neither data nor a text comes back.
    EXPECT_EQ(outcome({}), QString());
    EXPECT_EQ(outcome(platform::newPicture({50, 50})), kNotFound);
    // One column short of 21, the side of the smallest symbol.
    EXPECT_EQ(outcome(symbol.copy(0, 0, 20, 21)), kNotFound);
    // Six rows cannot hold a finder pattern, which is seven modules high.
    EXPECT_EQ(outcome(symbol.copy(0, 0, 21, 6)), kNotFound);
    // At 2.5 pixels per module the blocks cannot all be equally wide, so no whole module size
    // fits.
    EXPECT_EQ(outcome(CreateClipQRCode(symbol, true, 2.5)), kNotFound);
    EXPECT_EQ(outcome(onPaper({30, 30}, {{1, 1}}, symbol.copy(0, 0, 8, 21))), kNotFound) << "too narrow";
    // As a damaged file may show a symbol: the last module of its top row is lost.
    QImage shortTop = onPaper({30, 30}, {{1, 1}}, symbol);
    // The symbol starts at x = 1, so its top row ends at x = 21; without that module it spans 20.
    shortTop.setPixelColor(21, 1, Qt::white);
    EXPECT_EQ(outcome(shortTop), kNotFound) << "a top row of 20 modules";
    EXPECT_EQ(outcome(platform::enlarged(shortTop, 3)), kNotFound) << "a top row of 20 modules, enlarged";
    QImage longTop = onPaper({300, 30}, {{1, 1}}, symbol.copy(0, 0, 8, 8));
    // The dark pixels now reach from x = 1 to 280, far beyond the 177 modules of version 40.
    longTop.setPixelColor(280, 1, Qt::black);
    EXPECT_EQ(outcome(longTop), kNotFound) << "a top row of 280 modules";
    // Together the two tops span 46 modules, and no version has that side, as sides are 4 *
    // version + 17.
    EXPECT_EQ(outcome(onPaper({60, 30}, {{1, 1}, {26, 1}}, symbol.copy(0, 0, 21, 8))), kNotFound) << "two tops";
    // One column closer they span 45 modules, the side of version 7. The search therefore accepts
    // the outline and reading it fails, which gives the other error.
    EXPECT_EQ(outcome(onPaper({60, 30}, {{1, 1}, {25, 1}}, symbol.copy(0, 0, 21, 20))), kNotDecoded) << "version 7?";
}

TEST_F(Decoder, FindsTheSymbolWhateverSurroundsIt)
{
    const QImage clip = CreateClipQRCode(symbol, true, 3);
    // The clip measures (21 + 8) * 3 = 87 pixels and lies 20 pixels inside the picture. Its quiet
    // zone of 12 pixels puts the symbol itself at 32 to 94, so the disturbances are drawn around
    // it, the speck at (50, 30) even within the quiet zone.
    const auto framed = [&](const std::function<void(QPainter&, QRect)>& draw) {
        QImage picture = platform::newPicture(clip.size() + QSize(40, 40));
        QPainter painter(&picture);
        painter.drawImage(20, 20, clip);
        draw(painter, picture.rect());
        return picture;
    };
    const std::pair<const char*, QImage> surroundings[] = {
        {"a sliver of the next window",
         framed([](QPainter& p, QRect r) { p.fillRect(r.right() - 4, 0, 5, r.height(), Qt::darkBlue); })},
        {"a grey border", framed([](QPainter& p, QRect r) {
             p.setPen(QPen(QColor(90, 90, 90), 6));
             p.drawRect(r);
         })},
        {"a title bar above",
         framed([](QPainter& p, QRect r) { p.fillRect(0, 0, r.width(), 16, QColor(60, 60, 70)); })},
        {"a speck above", framed([](QPainter& p, QRect) { p.fillRect(50, 30, 1, 1, Qt::black); })},
        {"text beside it", framed([](QPainter& p, QRect) { p.drawText(2, 40, u"QR"_s); })},
        {"a finder pattern without its symbol",
         framed([&](QPainter& p, QRect) { p.drawImage(0, 0, symbol.copy(0, 0, 8, 8)); })},
    };
    for (const auto& [name, picture] : surroundings)
        EXPECT_EQ(outcome(picture), text) << name;
}

TEST_F(Decoder, TellsThatAPictureShowsSeveralSymbolsAndReadsNoneOfThem)
{
    const QImage other = test::symbolOf(test::recordOf({{QRMode::Byte, "other"_ba}}, 2, kLevelL), 2);
    EXPECT_EQ(outcome(onPaper({60, 30}, {{1, 1}, {26, 1}}, symbol)), kSeveral) << "side by side";
    // The same 45 modules as a version 7 symbol, but both symbols are whole here, so the answer
    // has to be their number and not a failed reading.
    EXPECT_EQ(outcome(onPaper({60, 30}, {{1, 1}, {25, 1}}, symbol)), kSeveral) << "as wide as version 7";
    EXPECT_EQ(outcome(onPaper({30, 60}, {{1, 1}, {1, 30}}, symbol)), kSeveral) << "one below the other";
    EXPECT_EQ(outcome(onPaper({30000, 21}, {{0, 0}, {29970, 0}}, symbol)), kSeveral) << "far apart";
    QImage pair = onPaper({70, 40}, {{2, 2}}, symbol);
    QPainter(&pair).drawImage(36, 6, other);
    EXPECT_EQ(outcome(pair), kSeveral) << "of other sizes";
    // After such a refusal no picture from an earlier success may be left behind.
    EXPECT_TRUE(qr.decodePic.isNull());

    // The pictures come back without margins at one pixel per module, which is why they equal the
    // symbols pasted in, here of sides 21 and 25.
    EXPECT_EQ(QRCodeModule::GetQRSymbolPictures(pair), (QList{symbol, other}));
}

TEST_F(Decoder, ParsesUnusualStreamsAndRefusesImpossibleOnes)
{
    const QByteArray letterA = "0100 00000001 01000001 "_ba;
    // These are 4 + 8 + 56 = 68 of the 72 data bits of version 1 at level H. The 0001 appended
    // below takes the last four, so the numeric segment it opens has no bits left for its count.
    const QByteArray sevenZeros = "0100 00000111"_ba + QByteArray(56, '0');
    // Indicator 1111 reads as byte mode. Groups beyond their range still give text: ten set bits
    // are 1023 and four are 15, hence 102315 for a count of 4. An ECI header is refused although a
    // sound segment follows it, and so is a structured-append header without data. A count of 8
    // bytes needs 64 bits where 60 remain, which ends in the other error.
    const std::pair<QByteArray, QString> cases[]{
        {"1111 00000001 01000001"_ba, u"A"_s},
        {"0001 0000000100 1111111111 1111"_ba, u"102315"_s},
        {"0010 000000011 11111111111 111111"_ba, u"00"_s},
        {"0111 00011010"_ba + letterA, kNotDecoded},
        {"0011 0000 0001 00000000 0000"_ba, kNotDecoded},
        {"0100 00001000"_ba, kUnknown},
        {sevenZeros + "0001"_ba, kUnknown},
    };
    for (const auto& [stream, expected] : cases)
        EXPECT_EQ(outcome(test::symbolOfCodewords(bits(stream), 1, kLevelH, 0)), expected) << stream.data();
}

TEST_F(Decoder, RefusesDataThatGoOnInAnyKindButTheFourModes)
{
    // The literal is split because a hexadecimal escape takes in every hex digit after it:
    // unsplit, the A and D would become part of `\x10`.
    const QByteArray first = "\x01\x10"
                             "AD:SUB:"_ba;
    // A byte segment, the indicator, then what a byte segment would hold: a count of 1 and the letter B.
    const auto symbolWith = [&](int indicator) {
        engine::BitWriter stream;
        stream.write(int(QRMode::Byte), 4);
        stream.write(unsigned(first.size()), 8);
        for (const char byte : first)
            stream.write(quint8(byte), 8);
        // Everything before this indicator is a complete byte segment, so a refusal can come from
        // the indicator alone, and it must discard the data already read.
        stream.write(unsigned(indicator), 4);
        stream.write(1, 8);
        stream.write('B', 8);
        return test::symbolOfCodewords(stream.bytes(), 2, kLevelL, 3);
    };
    const QString whole = QString::fromLatin1(first);
    // These are 12 of the 16 possible indicators; the other four are the modes 0001, 0010, 0100
    // and 1000. A terminator ends the data, so the B after it is not read. The structured-append
    // indicator 0011 is accepted at the start of a stream but refused here.
    const std::tuple<int, const char*, QString> cases[]{
        {0b0000, "terminator", whole},
        {0b1111, "byte, as at the start", whole + u"B"_s},
        {0b0011, "second structured-append header", kNotDecoded},
        {0b0101, "FNC1 in the first position", kNotDecoded},
        {0b0111, "ECI", kNotDecoded},
        {0b1001, "FNC1 in the second position", kNotDecoded},
        {0b1101, "GB 2312", kNotDecoded},
        {0b0110, "reserved", kNotDecoded},
        {0b1010, "reserved", kNotDecoded},
        {0b1011, "reserved", kNotDecoded},
        {0b1100, "reserved", kNotDecoded},
        {0b1110, "reserved", kNotDecoded},
    };
    for (const auto& [indicator, name, expected] : cases)
        EXPECT_EQ(outcome(symbolWith(indicator)), expected) << indicator << " " << name;
}

TEST_F(Decoder, ReadsThroughDamageToEitherPartOfTheFormatInformation)
{
    // The code of the format information corrects up to three wrong bits. The first set has five,
    // too many for the first copy by itself, and the second has exactly three.
    for (const auto positions : {std::initializer_list<int>{0, 1, 2, 3, 4}, {5, 8, 14}}) {
        QImage damaged = symbol;
        flipFormatBits(damaged, positions);
        EXPECT_EQ(outcome(damaged), text);
        EXPECT_EQ(qr.maskNumber, 2);
    }
}

TEST_F(Decoder, ReadsTheSecondFormatCopyWhenTheFirstIsBlank)
{
    QImage damaged = symbol;
    // With every module of the first copy light, level and mask can come from the second copy
    // alone.
    for (int i = 0; i < kFormatBits; ++i)
        damaged.setPixelColor(formatInformationX1[i], formatInformationY1[i], Qt::white);
    EXPECT_EQ(outcome(damaged.scaled(damaged.size() * 3)), text);
    EXPECT_EQ(qr.maskNumber, 2);
    EXPECT_EQ(qr.qrcodeErrorCorrect, 'M');
}

TEST_F(Decoder, DoesNotTakeErrorCorrectionForDataAtAMisreadLevel)
{
    // Full symbols of level Q, which two wrong bits turn into sound ones of level L; the second copy is sound.
    QRandomGenerator random(1);
    for (int i = 0; i < 2000; ++i) {
        // At level Q version 1 has 13 data codewords, or 104 bits, and 4 + 10 + 90 bits for 27
        // digits fill them exactly. No terminator is left to stop a reader at level L, which has
        // 19 data codewords, from running on into six error correction codewords. The check would
        // not stop it either, since a single block sound with 13 such codewords is also sound with
        // 7.
        const QByteArray digits = test::randomText(QRMode::Numeric, 27, random);
        QImage damaged = test::symbolOf(test::recordOf({{QRMode::Numeric, digits}}, 1, kLevelQ));
        flipFormatBits(damaged, {0, 14});
        ASSERT_EQ(outcome(damaged), QString::fromLatin1(digits)) << digits.data();
    }
}

TEST_F(Decoder, BearsDamageToHalfTheErrorCorrectionButNoneToTheData)
{
    // One module in each of six of the ten error correction codewords.
    QImage damaged = symbol;
    // Five wrong codewords are the most that ten error correction codewords can repair.
    for (const QPoint module : {QPoint(10, 10), {10, 14}, {10, 18}, {8, 10}, {5, 10}})
        test::flip(damaged, module);
    EXPECT_EQ(outcome(damaged), text);
    test::flip(damaged, {3, 10});
    EXPECT_EQ(outcome(damaged), kNotDecoded);

    // Starts again from the intact symbol, so the next flip is the sole damage.
    damaged = symbol;
    // This module belongs to a data codeword, and there one wrong module is enough for a refusal.
    test::flip(damaged, {20, 12});
    EXPECT_EQ(outcome(damaged), kNotDecoded);
    EXPECT_EQ(qr.datawords, text.toLatin1()) << "those of the last success";
}

// Damages a symbol drawn at one pixel per module in one of six ways. The result may still be
// readable, so the caller must accept the right data as well as an error.
QImage mistreated(QImage picture, int kind, QRandomGenerator& random)
{
    const int side = picture.width();
    const auto anyPixel = [&] { return QPoint(random.bounded(side), random.bounded(side)); };
    switch (kind) {
    case 0:
        // Between 1 and 39 flips; a pixel hit twice is back in its old state.
        for (int flips = random.bounded(1, 40); flips > 0; --flips)
            test::flip(picture, anyPixel());
        return picture;
    case 1:
        QPainter(&picture).fillRect(QRect(anyPixel(), anyPixel()), random.bounded(2) ? Qt::black : Qt::white);
        return picture;
    case 2:
        // The width shrinks by 0, 4 or 8 modules. Four are the step between versions, so a cropped
        // top row can still pass for that of a smaller version. The height that remains is
        // anything from one row to all.
        return picture.copy(0, 0, side - 4 * random.bounded(3), side - random.bounded(side));
    case 3:
        return picture.transformed(QTransform().rotate(90 * random.bounded(1, 4)));
    case 4:
        // The first matrix swaps x and y, the second mirrors left and right.
        return picture.transformed(random.bounded(2) ? QTransform(0, 1, 1, 0, 0, 0) : QTransform().scale(-1, 1));
    default:
        // Noise in all but the top rows, so that it is still found.
        for (int i = 7 * side; i < side * side; ++i)
            picture.setPixel(i % side, i / side, random.bounded(2) ? platform::kBlack : platform::kWhite);
        return picture;
    }
}

TEST_F(Decoder, NeverGivesWrongDataForADamagedCroppedTurnedOrRandomPicture)
{
    QRandomGenerator random(2);
    int refused = 0;
    for (int i = 0; i < 9000; ++i) {
        // The upper bound is exclusive: each fiftieth picture may have a version up to 40, the
        // others stay at 7 or below to keep the test quick.
        const int version = random.bounded(1, i % 50 == 0 ? 41 : 8);
        const int level = random.bounded(kLevelCount);
        // A byte segment starts with at most 4 + 16 bits, so three codewords for the header
        // suffice in every version. Version 1 at level H gets 9 - 3 = 6 bytes.
        const QByteArray data = test::randomText(QRMode::Byte, dataCapacity(level, version) / 8 - 3, random);
        const QImage intact = test::symbolOf(test::recordOf({{QRMode::Byte, data}}, version, level));
        const QByteArray read = qr.Decode(mistreated(intact, i % 6, random));
        // Without an error the data must be exact; with one, nothing may be returned.
        ASSERT_EQ(read, qr.errMsg.isEmpty() ? data : QByteArray()) << "picture " << i;
        refused += read.isEmpty();
    }
    // Guards the loop against proving nothing: most pictures must be refused, yet at least one
    // must be read.
    EXPECT_THAT(refused, testing::AllOf(testing::Gt(8000), testing::Lt(9000)));
}

} // namespace
