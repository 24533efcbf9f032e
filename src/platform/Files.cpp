#include "platform/Files.h"

#include "platform/Literals.h"

#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

/// Far above any document or picture, and far below what would exhaust the memory.
constexpr qint64 kLargestFile = qint64{1} << 30;

/// A write that fills the disk is only short; it takes the next one to learn why.
bool writeAll(QIODevice& device, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qint64 count = device.write(bytes.data(), bytes.size());
        if (count <= 0)
            return false;
        bytes = bytes.sliced(count);
    }
    return true;
}

/// A replaced file outlasts a power cut only once the folder that names it is on the disk, too.
Result<> syncFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = descriptor >= 0 && ::fsync(descriptor) == 0;
    const int error = errno;
    if (descriptor >= 0)
        ::close(descriptor);
    return synced ? Result<>() : Failure{qt_error_string(error)};
}

} // namespace

Result<QByteArray> readFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return Failure{u"ファイルが見つかりません。"_s};
    if (!info.isFile())
        return Failure{u"通常のファイルではありません。"_s};
    if (info.size() > kLargestFile)
        return Failure{u"ファイルが大きすぎます。"_s};

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure{file.errorString()};
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return Failure{file.errorString()};
    return bytes;
}

Result<> writeFile(const QString& path, QByteArrayView bytes)
{
    // Unbuffered, because QSaveFile commits even when its last flush fails.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writeAll(file, bytes) || !file.commit())
        return Failure{file.errorString()};
    return syncFolderOf(path);
}

QDir preferencesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

} // namespace platform
