#include "platform/Text.h"

#include "platform/Literals.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace platform {

double leadingNumber(QStringView text)
{
    static const QRegularExpression number(uR"(^\s*([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?))"_s);
    return number.match(text.toString()).captured(1).toDouble();
}

int leadingInteger(QStringView text)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(leadingNumber(text), Limits::min(), Limits::max()));
}

QStringList fields(const QString& text, QStringView separator)
{
    return text.isEmpty() ? QStringList() : text.split(separator.toString(), Qt::KeepEmptyParts, Qt::CaseInsensitive);
}

QString withLineEnds(QString text, const QString& lineEnd)
{
    return text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').replace(u'\n', lineEnd);
}

} // namespace platform
