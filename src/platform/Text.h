#pragma once

#include <QStringList>

namespace platform {

/// The number that `text` starts with, after any blanks: "12px" is 12, "-1.5e2" is -150, "x" is 0.
double leadingNumber(QStringView text);

/// `leadingNumber` without its fraction ("3.9" is 3), held within the range of int.
int leadingInteger(QStringView text);

/// The pieces of `text` between separators, empty ones included. An empty text has no fields.
QStringList fields(const QString& text, QStringView separator);

/// `text` with every CR, LF and CR LF replaced by `lineEnd`.
QString withLineEnds(QString text, const QString& lineEnd);

} // namespace platform
