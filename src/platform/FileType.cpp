/*
 * Matches files to declared kinds, by the end of the path and then by the stored type code, and
 * puts a kind's codes on a file after writing it.
 */
#include "platform/FileType.h"

#include "platform/FileCodes.h"
#include "platform/Files.h"
#include "platform/Literals.h"

#include <algorithm>

namespace {

bool isCode(const QString& code)
{
    return !code.isEmpty() && code != u"????";
}

} // namespace

bool FileType::hasExtension(const QString& path) const
{
    return std::ranges::any_of(Extensions, [&](const QString& end) { return path.endsWith(end, Qt::CaseInsensitive); });
}

QString FileType::withExtension(const QString& path) const
{
    // With no extensions declared, value(0) is an empty string and the path comes back unchanged.
    return hasExtension(path) ? path : path + Extensions.value(0);
}

namespace platform {

FileType declaredType(PictureType type)
{
    const PictureTypeInfo& info = pictureTypeInfo(type);
    FileType declared{info.mimeType, {info.extension}, info.typeCode};
    if (type == PictureType::Jpeg)
        declared.Extensions << u".jpeg"_s << u".jpe"_s << u".jfif"_s;
    else if (type == PictureType::Tiff)
        declared.Extensions << u".tiff"_s << u".jfx"_s;
    return declared;
}

const FileType* fileTypeOf(const QString& path, const QList<FileType>& types)
{
    auto found = std::ranges::find_if(types, [&](const FileType& type) { return type.hasExtension(path); });
    if (found == types.end()) {
        // Without the check, a file that has no code would match the first type whose MacType is
        // empty.
        if (const QString code = typeCode(path); isCode(code))
            found = std::ranges::find(types, code, &FileType::MacType);
    }
    // The pointer leads into `types`, so the list must outlive it and stay unmodified.
    return found == types.end() ? nullptr : &*found;
}

Result<> writeFile(const QString& path, QByteArrayView bytes, const FileType& type)
{
    // The bytes go first, because replacing the file would drop codes set earlier.
    Result<> written = writeFile(path, bytes);
    if (written && isCode(type.MacType))
        setTypeCode(path, type.MacType);
    if (written && isCode(type.MacCreator))
        setCreatorCode(path, type.MacCreator);
    return written;
}

} // namespace platform
