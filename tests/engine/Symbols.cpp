/*
 * Builds test input on two paths. Records pass through the engine's own encoder, while raw
 * codewords are given error correction and placed in a matrix directly, so streams that the
 * encoder would refuse can still become sound symbols. Both use the bundled tables.
 */
#include "engine/Symbols.h"

#include "engine/FormatInformation.h"
#include "engine/QRCodeDataModule.h"
#include "platform/Picture.h"

using namespace QRCodeModule;

namespace test {
namespace {

QByteArray randomKanji(QRandomGenerator& random)
{
    // Draws again until the code lies in one of the two Shift JIS ranges of kanji mode and its
    // second byte is valid; 0x7F, for one, is not.
    for (;;) {
        const int code = random.bounded(0x8140, 0xEBC0);
        const int second = code & 0xFF;
        if ((code <= 0x9FFC || code >= 0xE040) && second >= 0x40 && second <= 0xFC && second != 0x7F)
            return QByteArray(1, char(code >> 8)).append(char(second));
    }
}

} // namespace

QByteArray randomText(QRMode mode, qsizetype count, QRandomGenerator& random)
{
    QByteArray text;
    for (; count > 0; --count) {
        if (mode == QRMode::Kanji)
            text += randomKanji(random);
        else if (mode == QRMode::Byte)
            text += char(random.bounded(256));
        else
            text += engine::kAlphanumerics[random.bounded(mode == QRMode::Numeric ? 10 : 45)];
    }
    return text;
}

QRCodeModeClass recordOf(const QList<QRSegment>& segments, int version, int level)
{
    QRCodeModeClass record{QByteArray()};
    record.m_segments = segments;
    record.mVersion = version;
    record.mCorrect = level;
    return record;
}

QImage symbolOf(QRCodeModeClass record, int mask)
{
    // The record is a copy, as `CreateCodeData` changes it. Version and level come from it, so a
    // new engine needs just the mask.
    QRCodeClass encoder(true);
    encoder.setQrcodeMaskNumber(mask);
    return record.CreateCodeData() ? encoder.Encode(record) : QImage();
}

QImage symbolOfCodewords(const QByteArray& dataCodewords, int version, int level, int mask)
{
    using namespace QRCodeDataModule;
    // Both results are used unchecked, so version and level must be ones that have tables.
    const auto table = *engine::PlacementTable::parse(LoadQRV(version, level), version, level);
    const auto code = *engine::ReedSolomon::parse(LoadRSC(table.rsEccCodewords), table.rsEccCodewords);
    const QByteArray data = dataCodewords.leftJustified(dataCapacity(level, version) / 8, '\0', true);

    const int side = modulesPerSide(version);
    engine::ModuleMatrix matrix(side);
    matrix.attachData(data + code.calculateRSECC(data, table.dataBlockLengths), table);
    engine::setFormatInformation(matrix, table, mask);
    QImage picture(side, side, QImage::Format_RGB32);
    // One output pointer runs through all rows, which works because rows of 32-bit pixels have no
    // padding between them.
    std::ranges::transform(matrix.applyMask(mask, LoadQRVFR(version)), platform::pixelRow(picture, 0),
                           [](char dark) { return dark ? platform::kBlack : platform::kWhite; });
    return picture;
}

void flip(QImage& picture, QPoint pixel)
{
    // Inverts the three colour channels and leaves alpha alone.
    picture.setPixel(pixel, picture.pixel(pixel) ^ 0x00FFFFFF);
}

} // namespace test
