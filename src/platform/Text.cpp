/*
 * Reads numbers, splits fields and unifies line ends without reporting errors.
 */
#include "platform/Text.h"

#include "platform/Literals.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {

double leadingNumber(QStringView text)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    const char* start = bytes.begin() + (bytes.startsWith('+') ? 1 : 0);
    double number = 0;
    // A failed parse, or a number out of range, leaves `number` at 0. A plus sign is skipped
    // beforehand because from_chars takes only a minus.
    std::from_chars(start, bytes.end(), number);
    // "inf" and "nan" are words here.
    return std::isfinite(number) ? number : 0;
}

int leadingInteger(QStringView text)
{
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, which is undefined beyond the range of int: "3e9" gives 2147483647.
    return static_cast<int>(std::clamp<double>(leadingNumber(text), Limits::min(), Limits::max()));
}

QStringList fields(const QString& text, QStringView separator)
{
    return text.isEmpty() ? QStringList() : text.split(separator.toString());
}

QString withLineEnds(QString text, const QString& lineEnd)
{
    // CR LF goes first, or it would count as two line ends.
    return text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').replace(u'\n', lineEnd);
}

} // namespace platform
