#pragma once

#include <QList>
#include <QString>

namespace QRCodeModule {

/// The text with CR LF as its only line end.
QString ChengeReturnCode(QStringView text);

} // namespace QRCodeModule

// Cutting values out of a payload's text by their keys, such as "TEL:". Keys match anywhere and in any letter case,
// and the views that come back lie within the text that was given.
namespace reader::keyed {

bool contains(QStringView text, QStringView key);

/// All that follows the first `key`; empty if there is none.
QStringView after(QStringView text, QStringView key);

/// What stands between the first `key` and the second, or the end.
QStringView field(QStringView text, QStringView key);

/// For each `key`, what stands between it and the next, or the end.
QList<QStringView> occurrences(QStringView text, QStringView key);

/// The text before the first `end`, in any letter case; all of it if there is none.
QStringView before(QStringView text, QStringView end);

/// The text before the first `end` that is not escaped by a "¥". The escapes stay in it.
QStringView beforeUnescaped(QStringView text, QChar end);

/// The text before the first CR or LF.
QString firstLine(QStringView text);

/// The text with "¥¥", "¥:", "¥;" and "¥," turned into the character that each stands for.
QString unescaped(QStringView text);

} // namespace reader::keyed
