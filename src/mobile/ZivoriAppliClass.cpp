/*
 * Turns an i-appli's launch data into one payload string, with names and values in two parallel
 * lists that setParam refills together, so an index means the same row in both.
 */
#include "mobile/ZivoriAppliClass.h"

#include "mobile/PayloadForms.h"
#include "mobile/PayloadText.h"
#include "platform/Encoding.h"
#include "platform/Literals.h"

using namespace ZivoriQRCodeUtilities;

QByteArray ZivoriAppliClass::getCode() const
{
    QString text =
        u"LAPL:"_s + payload::field(u"ADFURL", EscapeEscape(ADF)) + payload::field(u"CMD", EscapeEscape(Cmd));
    // The names set the number of PARAM fields. Where ParamValue is shorter, value(i) gives an
    // empty string.
    for (qsizetype i = 0; i < ParamName.size(); ++i)
        text += payload::field(u"PARAM", EscapeEscape(ParamName[i]) + u',' + ParamValue.value(i));
    return platform::toShiftJisWithTildes(text + u';');
}

void ZivoriAppliClass::setParam(const QList<std::pair<QString, QString>>& rows)
{
    ParamName.clear();
    ParamValue.clear();
    for (const auto& [name, value] : rows) {
        if (name.isEmpty())
            continue;
        ParamName.append(name);
        ParamValue.append(value);
    }
}
