#include "platform/Files.h"

#include "platform/Literals.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>

namespace platform {
namespace {

struct Cause {
    int error;
    QStringView words;
};

const QStringView kTooLarge = u"ファイルが大きすぎます。";
const QStringView kBusy = u"ファイルが使用中です。";
const QStringView kNoSpace = u"ディスクの空き容量が足りません。";
const QStringView kNoAccess = u"アクセス権がありません。";
const QStringView kNotThere = u"ファイルまたはフォルダが見つかりません。";
const QStringView kNotOfThisKind = u"この種類のファイルは読み書きできません。";
const QStringView kBroken = u"入出力エラーのため読み書きできません。";
const QStringView kNoDevice = u"ファイルの装置が見つかりません。";
const QStringView kTooMany = u"開いているファイルが多すぎます。";
const QStringView kLost = u"ディスクまたはネットワークとの接続が切れています。";
const QStringView kUnsupported = u"このディスクではできない操作です。";

/// Every error that opening, reading, listing or writing a file is known to give on this system.
const Cause kCauses[] = {
    {ENOSPC, kNoSpace},
    {EDQUOT, kNoSpace},
    {EROFS, u"読み出し専用のディスクには書き込めません。"},
    {EACCES, kNoAccess},
    {EPERM, kNoAccess},
    {ENOENT, kNotThere},
    {ENOTDIR, kNotThere},
    {EFBIG, kTooLarge},
    {EOVERFLOW, kTooLarge},
    {ENAMETOOLONG, u"名前が長すぎます。"},
    {EIO, kBroken},
    {EREMOTEIO, kBroken},
    {EUCLEAN, u"ディスクのファイルシステムが壊れています。"},
    {EAGAIN, u"ファイルがすぐには応じないため、読み書きできません。"},
    {EINTR, u"読み書きが中断されました。"},
    {EINVAL, kNotOfThisKind},
    {ESPIPE, kNotOfThisKind},
    {EBADF, kNotOfThisKind},
    {EISDIR, u"ファイルではなくフォルダです。"},
    {ELOOP, u"リンクが循環しています。"},
    {EMLINK, u"リンクが多すぎます。"},
    {EMFILE, kTooMany},
    {ENFILE, kTooMany},
    {ENOMEM, u"メモリが足りません。"},
    {ETXTBSY, kBusy},
    {EBUSY, kBusy},
    {ENOLCK, u"ファイルをロックできません。"},
    {EDEADLK, u"ファイルのロックが行き詰まりました。"},
    {ENXIO, kNoDevice},
    {ENODEV, kNoDevice},
    {ENOMEDIUM, u"ディスクが入っていません。"},
    {EEXIST, u"同じ名前のファイルがすでにあります。"},
    {ENOTEMPTY, u"フォルダが空ではありません。"},
    {EXDEV, u"別のディスクへは移せません。"},
    {EPIPE, u"書き込み先が閉じられました。"},
    {ESTALE, kLost},
    {ENOTCONN, kLost},
    {ENETDOWN, kLost},
    {ENETUNREACH, kLost},
    {EHOSTDOWN, kLost},
    {EHOSTUNREACH, kLost},
    {ECONNRESET, kLost},
    {ECONNABORTED, kLost},
    {ETIMEDOUT, u"応答がなく、時間切れになりました。"},
    {EOPNOTSUPP, kUnsupported},
    {ENOSYS, kUnsupported},
    {ENOKEY, u"暗号化されたファイルで、鍵がありません。"},
    {ECANCELED, u"読み書きが中止されました。"},
};

/// The error numbers of this system lie below this.
constexpr int kErrorNumbers = 256;

Failure failureOf(const QFileDevice& file)
{
    return {fileFailureReason(file.errorString())};
}

Failure notRegular()
{
    return {u"通常のファイルではありません。"_s};
}

/// A path that names nothing is what a user meets most, and whose words need not speak of folders.
Failure openFailure(int error)
{
    return {error == ENOENT ? u"ファイルが見つかりません。"_s : systemErrorReason(error)};
}

/// Why `path` cannot be opened for reading, as its status tells, or nothing.
std::optional<Failure> statusRefusal(const QByteArray& path, qint64 largest)
{
    struct stat status {};
    if (::stat(path.constData(), &status) != 0)
        return openFailure(errno);
    if (!S_ISREG(status.st_mode))
        return notRegular();
    if (status.st_size > largest)
        return Failure{kTooLarge.toString()};
    return std::nullopt;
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

/// Makes the names in `folder` last a power cut.
Result<> syncFolder(const QByteArray& folder)
{
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = descriptor >= 0 && ::fsync(descriptor) == 0;
    const int error = errno;
    if (descriptor >= 0)
        ::close(descriptor);
    return synced ? Result<>() : Failure{systemErrorReason(error)};
}

/// A replaced file outlasts a power cut only once the folder that names it is on the disk, too. QSaveFile replaces the
/// target of a link, so that is the folder to sync.
Result<> syncFolderOf(const QString& path)
{
    const QFileInfo written(path);
    const QString target = written.canonicalFilePath();
    return syncFolder(QFile::encodeName(target.isEmpty() ? written.absolutePath() : QFileInfo(target).absolutePath()));
}

constexpr char16_t kFirstEscape = 0xDC80;

/// The length of the valid UTF-8 sequence at the start of `bytes`, or 0: no overlong form, no surrogate, nothing beyond
/// U+10FFFF.
qsizetype validSequenceAt(QByteArrayView bytes)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    const qsizetype length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || bytes.size() < length)
        return 0;
    for (qsizetype i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    }
    const unsigned char second = byte(1);
    const bool tooShort = (lead == 0xE0 && second < 0xA0) || (lead == 0xF0 && second < 0x90);
    const bool outOfRange = (lead == 0xED && second >= 0xA0) || (lead == 0xF4 && second >= 0x90);
    return tooShort || outOfRange ? 0 : length;
}

bool isEscape(QChar character)
{
    return character.unicode() >= kFirstEscape && character.unicode() <= kFirstEscape + 0x7F;
}

/// The system's answer to stat for `path`, or nothing, with errno set.
std::optional<struct stat> statusOf(const QString& path)
{
    struct stat status {};
    if (::stat(bytesOfPath(path).constData(), &status) != 0)
        return std::nullopt;
    return status;
}

/// Whether Qt's file classes name the same file as the system's bytes of `path`.
bool reachableByQt(const QString& path)
{
    return bytesOfPath(path) == QFile::encodeName(path);
}

/// Six letters or digits, as QSaveFile adds to the name of its temporary file.
QByteArray temporarySuffix()
{
    static constexpr std::string_view kSigns = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix(6, '0');
    for (char& sign : suffix)
        sign = kSigns[QRandomGenerator::global()->bounded(int(kSigns.size()))];
    return suffix;
}

/// 0 once `descriptor` holds `bytes` on the disk, with the permissions of `replaced` if there is such a file; else
/// the system's error.
int fill(int descriptor, QByteArrayView bytes, const std::optional<struct stat>& replaced)
{
    while (!bytes.isEmpty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), size_t(bytes.size()));
        if (count < 0 && errno != EINTR)
            return errno;
        if (count == 0) // A disk that takes nothing more, without telling why.
            return ENOSPC;
        bytes = bytes.sliced(std::max<ssize_t>(count, 0));
    }
    if ((replaced && ::fchmod(descriptor, replaced->st_mode & 07777) != 0) || ::fsync(descriptor) != 0)
        return errno;
    return 0;
}

/// `writeFile` for a path that Qt cannot reach, in the same way: a temporary file beside the file takes the bytes and
/// then its place, and the target of a link is what is replaced.
Result<> writeByBytes(QByteArray target, QByteArrayView bytes)
{
    if (char* real = ::realpath(target.constData(), nullptr)) {
        target = real;
        std::free(real); // NOLINT(cppcoreguidelines-no-malloc,hicpp-no-malloc): realpath's own allocation
    }
    const std::optional<struct stat> replaced = statusOf(pathFromBytes(target));
    QByteArray temporary;
    int descriptor = -1;
    for (int attempt = 0; descriptor < 0 && attempt < 100; ++attempt) {
        temporary = target + '.' + temporarySuffix();
        descriptor = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno != EEXIST)
            break;
    }
    if (descriptor < 0)
        return Failure{systemErrorReason(errno)};
    int error = fill(descriptor, bytes, replaced);
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return Failure{systemErrorReason(error)};
    }
    const qsizetype slash = target.lastIndexOf('/');
    return syncFolder(slash < 0 ? QByteArray(".") : target.left(std::max<qsizetype>(slash, 1)));
}

/// The names in `folder`, "." and ".." aside.
QList<QByteArray> entriesOf(const QString& folder)
{
    QList<QByteArray> names;
    DIR* entries = ::opendir(bytesOfPath(folder).constData());
    if (!entries)
        return names;
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    ::closedir(entries);
    return names;
}

/// Whether a dialog may show the name of `bytes` as `shown`: decoded as Qt decodes a name, or as this program shows
/// one.
bool looksLike(const QByteArray& bytes, const QString& shown)
{
    return QFile::decodeName(bytes) == shown || shownPath(pathFromBytes(bytes)) == shown;
}

} // namespace

QString pathFromBytes(QByteArrayView bytes)
{
    QString path;
    path.reserve(bytes.size());
    while (!bytes.isEmpty()) {
        const qsizetype length = validSequenceAt(bytes);
        if (length == 0) {
            path += QChar(char16_t(kFirstEscape + static_cast<unsigned char>(bytes[0]) - 0x80));
            bytes = bytes.sliced(1);
        } else {
            path += QString::fromUtf8(bytes.first(length));
            bytes = bytes.sliced(length);
        }
    }
    return path;
}

QByteArray bytesOfPath(QStringView path)
{
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i <= path.size(); ++i) {
        // A surrogate that pairs with its neighbour is part of a character, and no escape.
        const bool paired = i > 0 && path[i - 1].isHighSurrogate();
        if (i < path.size() && (paired || !isEscape(path[i])))
            continue;
        bytes += path.sliced(start, i - start).toUtf8();
        if (i < path.size())
            bytes += static_cast<char>(path[i].unicode() - kFirstEscape + 0x80);
        start = i + 1;
    }
    return bytes;
}

QString shownPath(QString path)
{
    for (qsizetype i = 0; i < path.size(); ++i) {
        const bool paired = i > 0 && path[i - 1].isHighSurrogate();
        if (!paired && isEscape(path[i]))
            path[i] = QChar::ReplacementCharacter;
    }
    return path;
}

bool isFolder(const QString& path)
{
    const std::optional<struct stat> status = statusOf(path);
    return status && S_ISDIR(status->st_mode);
}

bool exists(const QString& path)
{
    return statusOf(path).has_value();
}

QStringList pathsShownAs(const QString& chosen)
{
    QStringList paths{chosen.startsWith(u'/') ? u"/"_s : QString()};
    for (const QString& name : chosen.split(u'/', Qt::SkipEmptyParts)) {
        QStringList longer;
        for (const QString& folder : std::as_const(paths)) {
            const QString prefix = folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
            if (!name.contains(QChar::ReplacementCharacter)) {
                if (exists(prefix + name))
                    longer << prefix + name;
                continue;
            }
            for (const QByteArray& entry : entriesOf(folder.isEmpty() ? u"."_s : folder)) {
                if (looksLike(entry, name))
                    longer << prefix + pathFromBytes(entry);
            }
        }
        paths = longer;
    }
    return paths;
}

QStringList filesIn(const QString& folder)
{
    QStringList files;
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    for (const QByteArray& name : entriesOf(folder)) {
        const QString path = prefix + pathFromBytes(name);
        const std::optional<struct stat> status = statusOf(path);
        if (status && S_ISREG(status->st_mode))
            files << path;
    }
    std::ranges::sort(files, [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return files;
}

ReadableFile::ReadableFile(int descriptor, qint64 largest)
    : m_descriptor(descriptor)
    , m_largest(largest)
{}

ReadableFile::ReadableFile(ReadableFile&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1))
    , m_largest(other.m_largest)
    , m_bytes(std::move(other.m_bytes))
    , m_ended(other.m_ended)
{}

ReadableFile& ReadableFile::operator=(ReadableFile&& other) noexcept
{
    std::swap(m_descriptor, other.m_descriptor);
    std::swap(m_largest, other.m_largest);
    std::swap(m_bytes, other.m_bytes);
    std::swap(m_ended, other.m_ended);
    return *this;
}

ReadableFile::~ReadableFile()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

Result<ReadableFile> ReadableFile::open(const QString& path, qint64 largest)
{
    // The status is asked first, since opening a device may be enough to set it going.
    const QByteArray name = bytesOfPath(path);
    if (const std::optional<Failure> refusal = statusRefusal(name, largest))
        return *refusal;
    // Without waiting: a pipe put in its place would wait for a writer, and some of the kernel's files for news.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return openFailure(errno);
    return adopt(descriptor, largest);
}

Result<ReadableFile> ReadableFile::adopt(int descriptor, qint64 largest)
{
    ReadableFile file(descriptor, largest);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return Failure{systemErrorReason(errno)};
    if (!S_ISREG(status.st_mode))
        return notRegular();
    if (status.st_size > largest)
        return Failure{kTooLarge.toString()};
    return file;
}

Result<> ReadableFile::readTo(qint64 size)
{
    // In whole steps, since some of the kernel's files refuse a read of an odd size.
    constexpr qsizetype kStep = qsizetype{1} << 16;
    while (!m_ended && m_bytes.size() < size && m_bytes.size() <= m_largest) {
        const qsizetype start = m_bytes.size();
        m_bytes.resize(start + kStep);
        ssize_t count = -1;
        do {
            count = ::read(m_descriptor, m_bytes.data() + start, size_t(kStep));
        } while (count < 0 && errno == EINTR);
        const int error = errno;
        m_bytes.resize(start + std::max<qsizetype>(count, 0));
        if (count < 0)
            return Failure{systemErrorReason(error)};
        m_ended = count == 0;
    }
    if (!m_ended && m_bytes.size() > m_largest)
        return Failure{kTooLarge.toString()};
    return {};
}

Result<QByteArray> readFile(const QString& path)
{
    return readFile(path, kLargestFile);
}

Result<QByteArray> readFile(const QString& path, qint64 largest)
{
    // A file that is built into the program, which only Qt reaches.
    if (path.startsWith(u':')) {
        QFile resource(path);
        if (!resource.open(QIODevice::ReadOnly))
            return Failure{u"ファイルが見つかりません。"_s};
        if (resource.size() > largest)
            return Failure{kTooLarge.toString()};
        return resource.readAll();
    }
    Result<ReadableFile> file = ReadableFile::open(path, largest);
    if (!file)
        return file.failure();
    if (const Result<> read = file->readAll(); !read)
        return read.failure();
    return file->bytes();
}

Result<> writeFile(const QString& path, QByteArrayView bytes)
{
    if (!reachableByQt(path))
        return writeByBytes(bytesOfPath(path), bytes);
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
    return refusal == 0 ? QString() : systemErrorReason(refusal);
}

QString systemErrorReason(int error)
{
    const auto cause = std::ranges::find(kCauses, error, &Cause::error);
    return cause == std::end(kCauses) ? u"システムのエラーのため読み書きできません（エラー番号 %1）。"_s.arg(error)
                                      : cause->words.toString();
}

QString fileFailureReason(const QString& systemText)
{
    // Qt words a failure as the system does for its errno, so the text tells the cause.
    for (int error = 1; error < kErrorNumbers; ++error) {
        if (systemText == qt_error_string(error))
            return systemErrorReason(error);
    }
    return u"システムのエラーのため読み書きできません。"_s;
}

QDir preferencesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

} // namespace platform
