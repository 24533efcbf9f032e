// The engine against libqrencode and zxing-cpp. Only the tables last from one repetition to the next.

#include "Comparison.h"
#include "division/QRCodeArrengeClass.h"
#include "engine/QRCodeModule.h"
#include "platform/Literals.h"
#include "support/Peers.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <ZXing/ReadBarcode.h>
#include <qrencode.h>

using namespace QRCodeModule;

namespace {

// Shared by all the encoding and decoding on our side. main() fills it before it makes the
// comparisons, since making them already encodes.
std::unique_ptr<QRCodeClass> sharedEngine;

/// As many letters as fill that version at level M.
struct FullSymbol {
    int version;
    int letters;
};

// These are capacities in byte mode, which lower-case letters need: the alphanumeric mode has only
// capitals.
constexpr std::array<FullSymbol, 3> kFullSymbols{{{2, 26}, {10, 213}, {40, 2331}}};
constexpr int kSetBytes = 30 * 1024;
constexpr int kPixelsPerModule = 4;

// Also called within the timed functions. qFatal ends the program, so a comparison with a wrong
// result prints no figure.
void check(bool condition, const std::string& name)
{
    if (!condition)
        qFatal("%s: wrong result", name.c_str());
}

QByteArray randomLetters(int count)
{
    // The count is the seed, so a version's encoding and decoding comparisons get the same
    // letters, in every run.
    QRandomGenerator random(count);
    QByteArray text(count, Qt::Uninitialized);
    std::ranges::generate(text, [&random] { return char('a' + random.bounded(26)); });
    return text;
}

/// Shift_JIS phrases of kanji and kana, with ASCII words, codes and numbers among them.
QByteArray mixedText()
{
    const std::array ascii{"https://example.com/news/"_ba,
                           "mobile phone "_ba,
                           "ORDER NO. AB-1234"_ba,
                           "20250401123000"_ba,
                           "\r\n"_ba,
                           "ok"_ba};
    QRandomGenerator random(1);
    QByteArray text;
    // The size is tested only between phrases, so the text may end a little past the limit, but
    // never inside a two-byte character.
    while (text.size() < kSetBytes) {
        for (int left = random.bounded(2, 24); left > 0; --left) {
            const bool kana = random.bounded(3) != 0;
            // Two characters in three are kana. The upper bounds are exclusive: after the lead
            // byte 0x82, the trail bytes 0x9F to 0xF1 are the hiragana.
            text += char(kana ? 0x82 : random.bounded(0x89, 0x98));
            text += char(random.bounded(0x9F, 0xF2));
        }
        text += ascii[random.bounded(int(ascii.size()))];
    }
    return text;
}

/// From a payload to its pictures, the way the maker goes.
QList<QImage> encode(const QByteArray& text, QRCodeArrengeClass::SepaType sepaType)
{
    QRCodeArrengeClass arrangement(sepaType, 0, kMaxVersion, 1, kLevelM, false, text);
    sharedEngine->setQrcodeMaskNumber(-1);
    QList<QImage> pictures;
    // A symbol whose data cannot be created leaves a null picture, which keeps its place in the
    // list and adds no bytes in readsAs().
    for (QRCodeModeClass& symbol : arrangement.mCode)
        pictures.append(symbol.CreateCodeData() ? sharedEngine->Encode(symbol) : QImage());
    return pictures;
}

// Joins what the pictures hold in the order of the list. A picture counts only if it is as many
// pixels wide as the version has modules; any other adds nothing, so the joined bytes come out
// short.
bool readsAs(const QList<QImage>& pictures, int version, const QByteArray& text)
{
    QByteArray joined;
    for (const QImage& picture : pictures)
        joined += picture.width() == modulesPerSide(version) ? test::scannedBytes(picture) : QByteArray();
    return joined == text;
}

// The pictures are read back once here, outside the timing; the timed function checks only their
// number. Both functions capture by value, since they run after this one has returned.
bench::Comparison encodeOne(FullSymbol symbol)
{
    const std::string name = "encode-v" + std::to_string(symbol.version);
    const QByteArray text = randomLetters(symbol.letters);
    const QList<QImage> pictures = encode(text, QRCodeArrengeClass::kUndivided);
    check(readsAs(pictures, symbol.version, text), name);
    const auto ours = [=] { check(encode(text, QRCodeArrengeClass::kUndivided).size() == 1, name); };
    const auto peer = [=] {
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
        // Version 0 lets the library take the smallest version that holds the data, so the check
        // below confirms that both sides make a symbol of the same size.
        QRcode* code = QRcode_encodeData(symbol.letters, bytes, 0, QR_ECLEVEL_M);
        check(code && code->version == symbol.version, name);
        QRcode_free(code);
    };
    return {name, ours, peer};
}

bench::Comparison encodeSet()
{
    const std::string name = "encode-set";
    const QByteArray text = mixedText();
    const QList<QImage> pictures = encode(text, QRCodeArrengeClass::kByVersion);
    check(readsAs(pictures, kMaxVersion, text), name);
    const qsizetype count = pictures.size();
    const auto ours = [=] { check(encode(text, QRCodeArrengeClass::kByVersion).size() == count, name); };
    const auto peer = [=] {
        // The call takes a null-terminated string, and mixedText() puts no zero byte into its
        // text. The last argument keeps the case of letters, without which the lower-case words
        // would become capitals.
        QRcode_List* codes = QRcode_encodeStringStructured(text.data(), kMaxVersion, QR_ECLEVEL_M, QR_MODE_KANJI, 1);
        // The two sides may divide the text at different places, so one symbol more or less is
        // accepted: against 12 of ours, 11 to 13 pass.
        check(codes && std::abs(QRcode_List_size(codes) - count) <= 1, name);
        QRcode_List_free(codes);
    };
    return {name, ours, peer};
}

// The picture is made once, outside the timing, and both sides read the same pixels.
bench::Comparison decodeOne(FullSymbol symbol)
{
    const std::string name = "decode-v" + std::to_string(symbol.version);
    const QByteArray text = randomLetters(symbol.letters);
    const QImage picture =
        CreateClipQRCode(encode(text, QRCodeArrengeClass::kUndivided).first(), true, kPixelsPerModule);
    // Tells the peer to expect an upright symbol without distortion and to part dark from light at
    // a fixed level, so it need not search as in a photograph.
    const auto hints = ZXing::DecodeHints()
                           .setFormats(ZXing::BarcodeFormat::QRCode)
                           .setIsPure(true)
                           .setBinarizer(ZXing::Binarizer::FixedThreshold);
    const auto ours = [=] { check(sharedEngine->Decode(picture) == text, name); };
    const auto peer = [=] {
        // The view copies no pixels and is given no row stride, so it takes the rows as packed at
        // four bytes a pixel. The picture has to be a 32-bit one.
        const ZXing::ImageView view(picture.constBits(), picture.width(), picture.height(), ZXing::ImageFormat::BGRX);
        const ZXing::Result result = ZXing::ReadBarcode(view, hints);
        check(QByteArrayView(result.bytes().data(), std::ssize(result.bytes())) == text, name);
    };
    return {name, ours, peer};
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    InitEngine(sharedEngine);

    std::vector<bench::Comparison> comparisons;
    std::ranges::transform(kFullSymbols, std::back_inserter(comparisons), encodeOne);
    comparisons.push_back(encodeSet());
    std::ranges::transform(kFullSymbols, std::back_inserter(comparisons), decodeOne);
    bench::run(comparisons);
    return 0;
}
