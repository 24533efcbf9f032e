#pragma once

// What every test file includes: the framework, the literals, and readable failures for Qt's value types.

#include "platform/Literals.h"

#include <QColor>
#include <QDebug>
#include <QImage>
#include <QRect>

#include <gmock/gmock.h>

#include <concepts>

template <typename T>
concept PrintedByQt = std::same_as<T, QColor> || std::same_as<T, QImage> || std::same_as<T, QPoint> || std::same_as<
    T, QRect> || std::same_as<T, QSize>;

template <PrintedByQt T>
void PrintTo(const T& value, std::ostream* stream)
{
    *stream << QDebug::toString(value).toStdString();
}

inline void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << QDebug::toString(text).toStdString();
}

inline void PrintTo(const QByteArray& bytes, std::ostream* stream)
{
    *stream << QDebug::toString(bytes).toStdString();
}

namespace test {

/// Bytes from their hex digits; blanks between them are ignored.
inline QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

/// `length` digits, 0 to 9 over and over: one word, which gives a wrapping line no place to break.
inline QString digits(qsizetype length)
{
    QString text(length, Qt::Uninitialized);
    for (qsizetype i = 0; i < length; ++i)
        text[i] = QChar(char16_t(u'0' + i % 10));
    return text;
}

} // namespace test
