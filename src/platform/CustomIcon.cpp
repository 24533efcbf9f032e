/*
 * Stores a picture as a file's entry in the thumbnail cache and reads it back. The entry's name
 * comes from the file's URI, and its text holds the modification time, so both directions must use
 * the same helpers to agree.
 */
#include "platform/CustomIcon.h"

#include "platform/Files.h"
#include "platform/Literals.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QStandardPaths>

namespace platform {
namespace {

const QString kUriKey = u"Thumb::URI"_s;
const QString kTimeKey = u"Thumb::MTime"_s;

/// Escaped exactly as file managers do it, since they find the entry by the hash of this text.
QByteArray uriOf(const QFileInfo& file)
{
    return "file://"_ba + QFile::encodeName(file.absoluteFilePath()).toPercentEncoding("!$&'()*+,/:=@"_ba);
}

QString timeOf(const QFileInfo& file)
{
    return QString::number(file.lastModified().toSecsSinceEpoch());
}

QString cacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + u"/thumbnails"_s;
}

QString entryPath(const QFileInfo& file)
{
    const QByteArray hash = QCryptographicHash::hash(uriOf(file), QCryptographicHash::Md5).toHex();
    return cacheFolder() + u"/normal/"_s + QString::fromLatin1(hash) + u".png"_s;
}

} // namespace

Result<> setCustomIcon(const QString& path, const QImage& icon)
{
    const QFileInfo file(path);
    if (!file.exists())
        return Failure{u"ファイルが見つかりません。"_s};

    QImage entry = icon;
    entry.setText(kUriKey, QString::fromLatin1(uriOf(file)));
    entry.setText(kTimeKey, timeOf(file));
    QBuffer png;
    // A null image cannot be saved and ends here, before any folder is made.
    if (!entry.save(&png, "png"))
        return Failure{u"画像がありません。"_s};

    // An icon shows what the file holds, so only its owner may see it.
    constexpr auto kPrivate = QFile::ReadOwner | QFile::WriteOwner;
    const QFileInfo target(entryPath(file));
    // The folder above the cache gets the usual permissions. The two below are made one by one,
    // outer first, since `mkdir()` makes no parents.
    QDir().mkpath(QFileInfo(cacheFolder()).path());
    for (const QString& folder : {cacheFolder(), target.path()})
        QDir().mkdir(folder, kPrivate | QFile::ExeOwner);
    Result<> written = writeFile(target.filePath(), png.data());
    QFile::setPermissions(target.filePath(), kPrivate);
    return written;
}

QImage customIcon(const QString& path)
{
    const QFileInfo file(path);
    const QImage entry(entryPath(file), "png");
    // A missing entry loads as a null image with empty text, which never equals a time in digits.
    return entry.text(kTimeKey) == timeOf(file) ? entry : QImage();
}

} // namespace platform
