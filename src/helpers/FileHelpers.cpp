/*
 * Looks up picture formats by name in the platform's table, makes file names from dates, and
 * passes whole-file reads and writes on to the platform layer. The three format lookups share one
 * helper and differ only in the column they ask for.
 */
#include "helpers/FileHelpers.h"

#include "platform/Files.h"
#include "platform/Literals.h"
#include "platform/PictureCodec.h"

#include <QLocale>

namespace NivUtil {
namespace {

// The column is a pointer to member, so one lookup serves all three callers; an unknown name gives
// a null string.
QString columnOf(QStringView format, QString PictureTypeInfo::*column)
{
    const std::optional<PictureType> type = platform::pictureTypeNamed(format);
    return type ? platform::pictureTypeInfo(*type).*column : QString();
}

} // namespace

QString GetFileExtension(QStringView format)
{
    return columnOf(format, &PictureTypeInfo::extension);
}

QString GetFilterType(QStringView format)
{
    return columnOf(format, &PictureTypeInfo::mimeType);
}

QString GetMacFileType(QStringView format)
{
    return columnOf(format, &PictureTypeInfo::typeCode);
}

QString GetDateFileName(const QDateTime& moment)
{
    const QLocale locale;
    QString name =
        locale.toString(moment.date(), QLocale::ShortFormat) + locale.toString(moment.time(), QLocale::ShortFormat);
    // With US settings, 1/2/24 and 3:04 PM become 1224304PM. A separator outside this set, such as
    // a hyphen, stays.
    return name.removeIf(
        [](QChar character) { return character.isSpace() || QStringView(u"/:.,").contains(character); });
}

bool NivCompMemoryBlock(const Result<QByteArray>& a, const Result<QByteArray>& b)
{
    // Two failed reads do not count as equal, but two empty blocks do.
    return a && b && *a == *b;
}

QByteArray NivDuplicateMemoryBlock(QByteArrayView block)
{
    return block.toByteArray();
}

Result<QByteArray> NivXReadAsMemory(const QString& path)
{
    return platform::readFile(path);
}

Result<> NivXWriteMemory(const QString& path, QByteArrayView block)
{
    if (block.isEmpty())
        return Failure{u"書き込むデータがありません。"_s};
    return platform::writeFile(path, block);
}

Result<> NivSaveAsGIF(const QString& path, const QImage& picture)
{
    return platform::writePictureFile(path, picture, PictureType::Gif);
}

} // namespace NivUtil
