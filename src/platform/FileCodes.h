#pragma once

#include <QString>

// A file's four-character type and creator codes, kept as extended attributes. Where the file system has none, setting
// a code does nothing and every code is empty. A file that `writeFile` has replaced has lost its codes.
namespace platform {

QString typeCode(const QString& path);
void setTypeCode(const QString& path, const QString& code);

QString creatorCode(const QString& path);
void setCreatorCode(const QString& path, const QString& code);

} // namespace platform
