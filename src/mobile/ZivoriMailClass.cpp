/*
 * Writes a mail in the form that each carrier takes: the public getCode picks one form or joins
 * two for Mix, and the private steps escape the fields before the emoji tags are converted.
 */
#include "mobile/ZivoriMailClass.h"

#include "mobile/EmojiTags.h"
#include "mobile/PayloadForms.h"
#include "mobile/PayloadText.h"
#include "platform/Literals.h"

using namespace ZivoriQRCodeUtilities;

QByteArray ZivoriMailClass::getCode() const
{
    return career == Carrier::Mix ? payload::mixed(getCode(Carrier::Au), getCode(Carrier::DoCoMo)) : getCode(career);
}

QByteArray ZivoriMailClass::getCode(Carrier type) const
{
    QString text;
    if (type == Carrier::DoCoMo) {
        text = u"MATMSG:"_s + payload::optionalField(u"TO", EscapeEscape(Address))
               + payload::optionalField(u"SUB", EscapeEscape(Subject))
               + payload::optionalField(u"BODY", EscapeEscape(body)) + u';';
    } else if (type == Carrier::Vodafone || type == Carrier::Au) {
        // Vodafone and au share this form, so their payloads can differ only through the emoji
        // conversion below.
        text = payload::optionalLine(u"MAILTO", EscapeEscape(Address))
               + payload::optionalLine(u"SUBJECT", EscapeEscape(Subject));
        if (!body.isEmpty())
            text += u"BODY:"_s + EscapeEscape(body);
    }
    return ConvertEmojiMoji(text, type);
}
