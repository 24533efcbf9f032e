#include "fuzz/Fuzz.h"
#include "mobile/PayloadText.h"
#include "platform/Encoding.h"
#include "platform/Literals.h"
#include "reader/document/QRCodeStackClass.h"
#include "reader/payload/KeyedText.h"

using namespace reader;

namespace {

/// Whatever the text, as a mail's body it must come back whole, escapes and all.
void checkEscapes(const QString& text)
{
    const QString payload = u"MATMSG:BODY:%1;;"_s.arg(ZivoriQRCodeUtilities::EscapeEscape(text));
    if (keyed::unescaped(ZivoriDecodeModule::CheckMailInfoDoCoMo(payload)->body) != text)
        qFatal("an escaped text came back changed");
}

} // namespace

/// The input is the data of a symbol.
void fuzz(QByteArrayView input)
{
    QRCodeStackClass stack;
    stack.Set({}, {.datawords = input.toByteArray()});
    stack.GetResultWords();
    stack.GetRemakeCode();

    const ZivoriSpecificClass found = stack.sic().value_or(ZivoriSpecificClass());
    if (found.kc && !input.contains(found.kc->Body))
        qFatal("a content body is not a piece of the data");
    if (found.ks && found.ks->ParamName.size() != found.ks->ParamValue.size())
        qFatal("a parameter lacks its name or its value");
    checkEscapes(platform::fromShiftJisWithTildes(input));
}
