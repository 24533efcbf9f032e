/*
 * Turns the page being edited into the bytes that a symbol will carry, and turns such bytes back
 * into text for display. `payloadOf` picks one builder by edit type, and each builder hands its
 * fields to the matching class in `mobile`, whose `getCode` does the formatting; free text is only
 * converted. Of the builders, only the vodafone one can fail.
 */
#include "maker/document/Payload.h"

#include "mobile/EmojiTags.h"
#include "mobile/ZivoriAppliClass.h"
#include "mobile/ZivoriContentClass.h"
#include "mobile/ZivoriMailClass.h"
#include "mobile/ZivoriPageClass.h"
#include "platform/Encoding.h"
#include "platform/Literals.h"

#include <QRegularExpression>

namespace maker {
namespace {

/// Free text is for no carrier in particular, so every emoji becomes the code of its own carrier.
Payload freeTextPayload(const FreeTextContent& content)
{
    return {ZivoriQRCodeUtilities::ConvertEmojiMoji(platform::toShiftJisWithTildes(content.text), Carrier::Mix)};
}

Payload addressPayload(const AddressContent& content, Carrier carrier, MixLayout mixLayout)
{
    ZivoriAddressClass entry{.Jyusyo = content.postalAddress,
                             .Name = content.name,
                             .Note = content.memo,
                             .NameSound = content.reading,
                             .career = carrier,
                             .mixType = mixLayout};
    entry.setTel(content.phones);
    entry.setMail(content.mails);
    return {entry.getCode()};
}

Payload bookmarkPayload(const BookmarkContent& content, Carrier carrier)
{
    return {ZivoriPageClass{content.title, content.url, carrier}.getCode()};
}

Payload mailPayload(const MailContent& content, Carrier carrier)
{
    return {ZivoriMailClass{content.to, content.subject, content.body, carrier}.getCode()};
}

Payload filePayload(const ContentFile& file)
{
    // Without bytes the payload is empty too, rather than a header around nothing.
    if (file.bytes.isEmpty())
        return {};
    ZivoriContentClass content;
    content.setData(file.type, file.bytes);
    return {content.getCode(), true};
}

Payload appliPayload(const AppliContent& content)
{
    ZivoriAppliClass launch{.ADF = content.adfUrl, .Cmd = content.command};
    // All 16 pairs are passed on, including those left blank.
    launch.setParam({content.parameters.begin(), content.parameters.end()});
    return {launch.getCode()};
}

Result<Payload> vodafonePayload(const VodafoneClass& content)
{
    const Result<QByteArray> code = content.getCode();
    if (!code)
        return code.failure();
    return Payload{*code, true};
}

} // namespace

// The content page is encoded from `file`, not from `contents.file`, so the caller decides whether
// the original or a re-encoded picture goes in. The other pages ignore it.
Result<Payload> payloadOf(const DocumentState& state, const ContentFile& file, MixLayout mixLayout)
{
    const Contents& contents = state.contents;
    const Carrier carrier = state.mode.carrier();
    // There is no default case, so a new edit type needs its own case here: a value that matches
    // none reaches `Q_UNREACHABLE`, which is undefined behaviour.
    switch (state.mode.editType) {
    case EditType::FreeText:
        return freeTextPayload(contents.freeText);
    case EditType::Address:
        return addressPayload(contents.address, carrier, mixLayout);
    case EditType::Bookmark:
        return bookmarkPayload(contents.bookmark, carrier);
    case EditType::Mail:
        return mailPayload(contents.mail, carrier);
    case EditType::Content:
        return filePayload(file);
    case EditType::Appli:
        return appliPayload(contents.appli);
    case EditType::VodafoneData:
        return vodafonePayload(contents.vodafone);
    }
    Q_UNREACHABLE();
}

QString readableText(QByteArrayView bytes)
{
    constexpr QChar kGetaMark = u'〓';
    // An emoji of vodafone is an escape sequence; those of the other carriers become private-use characters.
    static const QRegularExpression vodafoneEmoji(uR"(\x1B\$[EFGOPQ].\x0F)"_s);

    // Escape sequences are replaced before the loop, which would otherwise turn their control
    // characters into dots. ESC, `$G!`, SI becomes one mark here, but would come out as `.$G!.`
    // afterwards.
    QString text = platform::fromShiftJisWithTildes(bytes).replace(vodafoneEmoji, kGetaMark);
    // Each character is replaced by exactly one other. Line breaks and tabs count as spaces and
    // stay, while a NUL becomes a dot.
    for (QChar& character : text) {
        if (character.category() == QChar::Other_PrivateUse)
            character = kGetaMark;
        else if (character.category() == QChar::Other_Control && !character.isSpace())
            character = u'.';
    }
    return text;
}

} // namespace maker
