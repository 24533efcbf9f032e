/*
 * Writes a bookmark as a tagged record for DoCoMo and as the bare address for Vodafone and au, and
 * joins the au and DoCoMo results for Mix.
 */
#include "mobile/ZivoriPageClass.h"

#include "mobile/EmojiTags.h"
#include "mobile/PayloadForms.h"
#include "mobile/PayloadText.h"
#include "platform/Literals.h"

using namespace ZivoriQRCodeUtilities;

QByteArray ZivoriPageClass::getCode() const
{
    return career == Carrier::Mix ? payload::mixed(getCode(Carrier::Au), getCode(Carrier::DoCoMo)) : getCode(career);
}

QByteArray ZivoriPageClass::getCode(Carrier type) const
{
    QString text;
    if (type == Carrier::DoCoMo) {
        text = u"MEBKM:"_s + payload::optionalField(u"TITLE", EscapeEscape(Title))
               + payload::optionalField(u"URL", EscapeEscape(URL)) + u';';
    } else if (type == Carrier::Vodafone || type == Carrier::Au) {
        // No field syntax surrounds the address here, so it is not escaped.
        text = URL;
    }
    return ConvertEmojiMoji(text, type);
}
