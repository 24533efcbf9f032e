// Every version, level and mode against two independent implementations of the standard.

#include "engine/Symbols.h"
#include "support/Peers.h"
#include "support/Test.h"

#include <qrencode.h>

using namespace QRCodeModule;

namespace {

/// Null if the segment does not fit that version.
QImage libqrencodeSymbol(const QRSegment& segment, int version, int level)
{
    // Level indices equal the two level bits of the format information: 0 is M, 1 is L, 2 is H and
    // 3 is Q. In any other order the peers would be compared at different levels.
    constexpr std::array kLevels{QR_ECLEVEL_M, QR_ECLEVEL_L, QR_ECLEVEL_H, QR_ECLEVEL_Q};
    // Mode values are single bits, so the number of trailing zeros is the index: Byte is 4, which
    // gives 2 and thus QR_MODE_8.
    constexpr std::array kModes{QR_MODE_NUM, QR_MODE_AN, QR_MODE_8, QR_MODE_KANJI};
    const std::unique_ptr<QRinput, void (*)(QRinput*)> input(QRinput_new2(version, kLevels[level]), QRinput_free);
    QRinput_append(input.get(), kModes[std::countr_zero(unsigned(segment.mMode))], int(segment.mData.size()),
                   reinterpret_cast<const unsigned char*>(segment.mData.data()));
    const std::unique_ptr<QRcode, void (*)(QRcode*)> code(QRcode_encodeInput(input.get()), QRcode_free);
    // libqrencode moves on to a larger version when the data do not fit the requested one, so a
    // changed version means a misfit just as a null result does.
    if (!code || code->version != version)
        return {};
    QImage picture(code->width, code->width, QImage::Format_RGB32);
    // The lowest bit of a libqrencode module tells dark from light; the higher bits tell which
    // part of the symbol it belongs to.
    for (int i = 0; i < code->width * code->width; ++i)
        picture.setPixel(i % code->width, i / code->width, code->data[i] & 1 ? 0xFF000000 : 0xFFFFFFFF);
    return picture;
}

void expectAgreement(const QRSegment& segment, int version, int level)
{
    const QImage theirs = libqrencodeSymbol(segment, version, level);
    QRCodeClass decoder(true);
    ASSERT_EQ(decoder.Decode(theirs), segment.mData) << qPrintable(decoder.errMsg);
    EXPECT_EQ(decoder.qrcodeVersion, version);
    EXPECT_EQ(decoder.qrcodeErrorCorrect, "MLHQ"[level]);

    const QRCodeModeClass record = test::recordOf({segment}, version, level);
    // Mask choices may differ between encoders, so the mask just read from the peer's symbol is
    // imposed before whole pictures are compared.
    EXPECT_EQ(test::symbolOf(record, decoder.maskNumber), theirs);
    // The masks take turns, the automatic one among them.
    EXPECT_EQ(test::scannedBytes(test::symbolOf(record, (version + level) % 9 - 1)), segment.mData);
}

class Conformance : public testing::TestWithParam<QRMode> {};

TEST_P(Conformance, FullSymbolsOfEveryVersionAndLevelAgreeWithThePeers)
{
    const QRMode mode = GetParam();
    QRandomGenerator random(1);
    for (int version = 1; version <= kMaxVersion; ++version) {
        for (int level = 0; level < kLevelCount; ++level) {
            SCOPED_TRACE(testing::Message() << "version " << version << ", level index " << level);
            // The mode indicator takes 4 bits. For digits in version 1 at level M, 128 - 4 - 10
            // leaves 114 bits, room for 34 digits.
            const int room = dataCapacity(level, version) - 4 - GetDataLengthBitNum(version, mode);
            const QByteArray full = test::randomText(mode, engine::packingOf(mode).charactersIn(room), random);
            expectAgreement({mode, full}, version, level);

            // One character beyond the full text must be refused by both encoders.
            const QRSegment overfull{mode, full + test::randomText(mode, 1, random)};
            EXPECT_TRUE(libqrencodeSymbol(overfull, version, level).isNull());
            EXPECT_FALSE(test::recordOf({overfull}, version, level).CreateCodeData());
        }
    }
}

TEST_P(Conformance, ShorterTextsAreTerminatedAndPaddedAsByThePeers)
{
    // Version 3 at level M holds 352 bits; even 20 kanji need just 4 + 8 + 260, so terminator and
    // padding occur at each length.
    QRandomGenerator random(2);
    for (int count = 1; count <= 20; ++count)
        expectAgreement({GetParam(), test::randomText(GetParam(), count, random)}, 3, kLevelM);
}

INSTANTIATE_TEST_SUITE_P(Modes, Conformance,
                         testing::Values(QRMode::Numeric, QRMode::Alphanumeric, QRMode::Byte, QRMode::Kanji),
                         [](const auto& mode) { return GetEncodeNumToKigou(mode.param).toStdString(); });

} // namespace
