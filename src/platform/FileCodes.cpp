/*
 * Keeps two short text codes per file in extended attributes, through one reader and one writer
 * that the public functions share by attribute name.
 */
#include "platform/FileCodes.h"

#include "platform/Files.h"

#include <sys/xattr.h>

#include <array>

namespace platform {
namespace {

constexpr const char* kTypeAttribute = "user.nivaro.type";
constexpr const char* kCreatorAttribute = "user.nivaro.creator";

QString attribute(const QString& path, const char* name)
{
    std::array<char, 16> value{}; // Four characters in UTF-8.
    // A value longer than the buffer makes getxattr fail, so it reads as empty, like a missing
    // attribute.
    const ssize_t size = getxattr(bytesOfPath(path).constData(), name, value.data(), value.size());
    return size > 0 ? QString::fromUtf8(value.data(), size) : QString();
}

void setAttribute(const QString& path, const char* name, const QString& code)
{
    // Four UTF-16 units take at most 12 bytes in UTF-8, so what is stored fits the reader's 16.
    const QByteArray value = code.left(4).toUtf8();
    setxattr(bytesOfPath(path).constData(), name, value.constData(), value.size(), 0);
}

} // namespace

QString typeCode(const QString& path)
{
    return attribute(path, kTypeAttribute);
}

void setTypeCode(const QString& path, const QString& code)
{
    setAttribute(path, kTypeAttribute, code);
}

QString creatorCode(const QString& path)
{
    return attribute(path, kCreatorAttribute);
}

void setCreatorCode(const QString& path, const QString& code)
{
    setAttribute(path, kCreatorAttribute, code);
}

} // namespace platform
