#include "platform/Files.h"

#include "platform/Literals.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {
namespace {

/// Far above any document or picture, and far below what would exhaust the memory.
constexpr qint64 kLargestFile = qint64{1} << 30;

struct Cause {
    int error;
    QStringView words;
};

const QStringView kTooLarge = u"ファイルが大きすぎます。";

const Cause kCauses[] = {
    {ENOSPC, u"ディスクの空き容量が足りません。"},
    {EDQUOT, u"ディスクの空き容量が足りません。"},
    {EROFS, u"読み出し専用のディスクには書き込めません。"},
    {EACCES, u"アクセス権がありません。"},
    {EPERM, u"アクセス権がありません。"},
    {ENOENT, u"ファイルまたはフォルダが見つかりません。"},
    {ENOTDIR, u"ファイルまたはフォルダが見つかりません。"},
    {EFBIG, kTooLarge},
    {ENAMETOOLONG, u"名前が長すぎます。"},
    {EIO, u"入出力エラーのため読み書きできません。"},
};

Failure failureOf(const QFileDevice& file)
{
    return {fileFailureReason(file.errorString())};
}

/// Reads in steps rather than by the size that the file system tells, which is 0 for many files that the kernel makes
/// as they are read; a file that does not end within `largest` bytes is refused before it fills the memory. The steps
/// are whole, since some of those files refuse a read of an odd size.
Result<QByteArray> readAtMost(QFile& file, qint64 largest)
{
    constexpr qsizetype kStep = qsizetype{1} << 16;
    QByteArray bytes;
    while (bytes.size() <= largest) {
        const qsizetype start = bytes.size();
        bytes.resize(start + kStep);
        const qint64 count = file.read(bytes.data() + start, kStep);
        if (count < 0)
            return failureOf(file);
        bytes.resize(start + qsizetype(count));
        if (count == 0)
            return bytes;
    }
    return Failure{kTooLarge.toString()};
}

QString wordsFor(int error)
{
    const auto cause = std::ranges::find(kCauses, error, &Cause::error);
    return cause == std::end(kCauses) ? qt_error_string(error) : cause->words.toString();
}

/// The system's answer to a request for writing at `path`, whether the file exists or not: 0 if it would be granted.
/// `blocking` becomes the file that stands where a folder of the path should be, if one does.
int accessRefusal(const QString& path, QString& blocking)
{
    const QFileInfo file(path);
    if (file.exists() && ::access(QFile::encodeName(file.absoluteFilePath()).constData(), W_OK) != 0)
        return errno;
    // A file is replaced, or made, in the nearest folder that exists; any missing ones would be made there.
    QFileInfo folder(file.absolutePath());
    while (!folder.exists() && !folder.isSymLink() && !QDir(folder.filePath()).isRoot())
        folder.setFile(folder.absolutePath());
    if (!folder.isDir()) {
        blocking = folder.absoluteFilePath();
        return ENOTDIR;
    }
    if (::access(QFile::encodeName(folder.filePath()).constData(), W_OK | X_OK) != 0)
        return errno;
    return 0;
}

/// What stopped `file`. Qt's own words for a refused file, and a missing folder that could not have been made either,
/// say less than the system does.
Failure writeFailureOf(const QFileDevice& file, const QString& path)
{
    const QString refusal = refusedWriteReason(path);
    return refusal.isEmpty() ? failureOf(file) : Failure{refusal};
}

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

/// A replaced file outlasts a power cut only once the folder that names it is on the disk, too. QSaveFile replaces the
/// target of a link, so that is the folder to sync.
Result<> syncFolderOf(const QString& path)
{
    const QFileInfo written(path);
    const QString target = written.canonicalFilePath();
    const QByteArray folder =
        QFile::encodeName(target.isEmpty() ? written.absolutePath() : QFileInfo(target).absolutePath());
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = descriptor >= 0 && ::fsync(descriptor) == 0;
    const int error = errno;
    if (descriptor >= 0)
        ::close(descriptor);
    return synced ? Result<>() : Failure{wordsFor(error)};
}

} // namespace

Result<QByteArray> readFile(const QString& path)
{
    return readFile(path, kLargestFile);
}

Result<QByteArray> readFile(const QString& path, qint64 largest)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        struct stat status {};
        const bool loops = ::stat(QFile::encodeName(path).constData(), &status) != 0 && errno == ELOOP;
        return Failure{loops ? u"リンクが循環しています。"_s : u"ファイルが見つかりません。"_s};
    }
    if (!info.isFile())
        return Failure{u"通常のファイルではありません。"_s};
    if (info.size() > largest)
        return Failure{kTooLarge.toString()};

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return failureOf(file);
    return readAtMost(file, largest);
}

Result<> writeFile(const QString& path, QByteArrayView bytes)
{
    // Unbuffered, because QSaveFile commits even when its last flush fails.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writeAll(file, bytes) || !file.commit())
        return writeFailureOf(file, path);
    return syncFolderOf(path);
}

void removeUnfinishedWrites(const QDir& folder, const QStringList& nameFilters)
{
    // QSaveFile writes to the name of its file followed by a dot and six letters or digits.
    static const QRegularExpression kTemporarySuffix(u"\\.[A-Za-z0-9]{6}$"_s);
    QStringList temporaryFilters;
    for (const QString& filter : nameFilters)
        temporaryFilters << filter + u".??????"_s;
    for (const QFileInfo& file : folder.entryInfoList(temporaryFilters, QDir::Files | QDir::Hidden)) {
        if (kTemporarySuffix.match(file.fileName()).hasMatch() && !file.isSymLink())
            QFile::remove(file.filePath());
    }
}

QString refusedWriteReason(const QString& path)
{
    QString blocking;
    const int refusal = accessRefusal(path, blocking);
    if (!blocking.isEmpty())
        return u"「%1」がフォルダではなくファイルです。"_s.arg(QFileInfo(blocking).fileName());
    return refusal == 0 ? QString() : wordsFor(refusal);
}

QString fileFailureReason(const QString& systemText)
{
    // Qt words a failure as the system does for its errno, so the text tells the cause.
    const auto cause = std::ranges::find_if(
        kCauses, [&systemText](const Cause& each) { return systemText == qt_error_string(each.error); });
    return cause == std::end(kCauses) ? systemText : cause->words.toString();
}

QDir preferencesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

} // namespace platform
