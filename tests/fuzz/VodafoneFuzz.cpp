/*
 * Checks the payload rebuilt from the input against the input, then fetches every item's text.
 */
#include "fuzz/Fuzz.h"
#include "mobile/VodafoneClass.h"

void fuzz(QByteArrayView input)
{
    VodafoneClass content;
    if (!content.Check(input))
        return;

    constexpr qsizetype kItemsOffset = 7;
    const Result<QByteArray> payload = content.getCode();
    // The first seven bytes are not compared, and the input may run on past the payload.
    if (!payload || !input.sliced(kItemsOffset).startsWith(payload->sliced(kItemsOffset)))
        qFatal("the items that were read are not those of the payload");
    for (qsizetype i = 0; i < content.items.size(); ++i)
        content.getText(i);
}
