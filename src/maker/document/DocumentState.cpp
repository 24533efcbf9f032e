/*
 * Supplies the rules that tie an edit type to its carrier, and the contents of the sample
 * document.
 */
#include "maker/document/DocumentState.h"

#include "platform/Bundle.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/Literals.h"

namespace maker {

std::optional<Carrier> fixedCarrierOf(EditType type)
{
    switch (type) {
    case EditType::FreeText:
    case EditType::Content:
    case EditType::Appli:
        return Carrier::DoCoMo;
    case EditType::VodafoneData:
        return Carrier::Vodafone;
    default:
        return std::nullopt;
    }
}

void Mode::show(EditType type)
{
    // Must come first, because `carrier` and `setCarrier` both use `editType` as their index. A
    // type without a fixed carrier gets its own last carrier back, so nothing changes for it.
    editType = type;
    setCarrier(fixedCarrierOf(type).value_or(carrier()));
}

DocumentState sampleDocument()
{
    const QString homePage = u"https://www.example.com/"_s;
    // A banner that cannot be read leaves empty bytes, and the sample is still complete otherwise.
    const QByteArray banner =
        platform::readFile(platform::bundleFolder().filePath(u"nivarobannerbin.bin"_s)).valueOr({});
    // Settings and mode keep their defaults, so the sample opens on free text for DoCoMo.
    return {.contents = {
                .freeText = {u"QRGlyphwell\n携帯電話のためのQRコードを作ります。\n"_s + homePage},
                .address = {.name = u"山田,太郎"_s, .reading = u"ﾔﾏﾀﾞ,ﾀﾛｳ"_s, .memo = homePage},
                .bookmark = {u"QRGlyphwell ホームページ"_s, homePage},
                .mail = {u"info@example.com"_s, u"QRGlyphwell"_s, u"このメールはQRコードから作られました。"_s},
                .file = {.original = {u"image/gif"_s, banner}},
                .appli = {.adfUrl = u"http://www.example.com/appli/sample.jam"_s},
                .vodafone = {.items = {{VodafoneItemType::Text, platform::toShiftJis(u"テストデータ")}}},
            }};
}

} // namespace maker
