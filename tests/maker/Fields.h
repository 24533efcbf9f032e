#pragma once

#include "support/Test.h"

// The files' fields, put together by hand and without the program's own writers.
namespace test {

inline QByteArray ints(std::initializer_list<qint32> numbers)
{
    QByteArray bytes;
    for (const qint32 number : numbers) {
        for (const int shift : {24, 16, 8, 0})
            bytes += char(number >> shift);
    }
    return bytes;
}

inline QByteArray record(const QByteArray& bytes)
{
    return ints({qint32(bytes.size())}) + bytes;
}

/// The arguments are UTF-8.
inline QByteArray strings(std::initializer_list<const char*> texts)
{
    QByteArray bytes;
    for (const char* text : texts)
        bytes += record(text);
    return bytes;
}

/// Level M, automatic mask, divided beyond version 10.
inline const QByteArray kUsualSettings = ints({1, 0, 0, 9, 0, 9, 1});

/// Version 33 with the preset block of an ordinary save.
inline const QByteArray kUsualHead = hex("00000021 00000008 556E7469746C6564 010101010101");

inline QByteArray documentOf(int editType, int carrier, const QByteArray& page)
{
    return kUsualHead + kUsualSettings + ints({editType, carrier}) + page;
}

inline QByteArray freeTextDocument(const char* text)
{
    return documentOf(0, 0, strings({text}));
}

} // namespace test
