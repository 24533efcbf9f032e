#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QDir>

namespace platform {

// A file name on this system is bytes, most often but not always UTF-8: old archives hold names in Shift_JIS. A path
// is kept as text in which each byte that is not part of valid UTF-8 stands as an unpaired surrogate, U+DC80 to
// U+DCFF, so that every name comes back to its own bytes. Qt's own file classes cannot reach such a name; the
// functions here can.

/// The path of a file name given in the system's bytes.
QString pathFromBytes(QByteArrayView bytes);

/// The system's bytes of a path from pathFromBytes, or of any other text.
QByteArray bytesOfPath(QStringView path);

/// A path or name as the user may read it: a byte that is no text is shown as U+FFFD.
QString shownPath(QString path);

/// Whether `path` names a folder (links are followed).
bool isFolder(const QString& path);

/// Whether there is a file, folder or anything else at `path` (links are followed).
bool exists(const QString& path);

/// The existing paths that a file dialog may mean by the absolute path `chosen`. A dialog of Qt's lists a name that
/// is not UTF-8 with U+FFFD for each byte that is no text, and answers with that form, which names no file; so a name
/// with U+FFFD is looked for among the names of its folder that are shown as it is. `chosen` stands for itself when it
/// exists and shows no U+FFFD; the list is empty when nothing matches, and holds more than one path when names that
/// differ in their bytes look alike.
QStringList pathsShownAs(const QString& chosen);

/// The regular files in `folder` (links followed), hidden ones included, by name without regard to case.
QStringList filesIn(const QString& folder);

/// The most bytes that `readFile` and `ReadableFile` read of one file: far above any document or picture.
inline constexpr qint64 kLargestFile = qint64{1} << 30;

/// A regular file opened for reading, read in bounded steps as far as its reader asks. No read waits: a file that has
/// nothing to give at once, as some that the kernel makes, fails. Move only; closes its file.
class ReadableFile {
public:
    /// Opens `path` (links are followed). Folders, pipes and devices are refused, and so is a file that claims more
    /// than `largest` bytes.
    static Result<ReadableFile> open(const QString& path, qint64 largest = kLargestFile);

    /// The same for a file that is open already, whose descriptor it takes over.
    static Result<ReadableFile> adopt(int descriptor, qint64 largest = kLargestFile);

    ReadableFile(ReadableFile&& other) noexcept;
    ReadableFile& operator=(ReadableFile&& other) noexcept;
    ~ReadableFile();
    Q_DISABLE_COPY(ReadableFile)

    /// What has been read, from the start of the file; 64 KiB at most beyond what was asked for.
    const QByteArray& bytes() const { return m_bytes; }

    /// Reads on until `bytes` holds at least `size` bytes or the file has ended; a file that goes on beyond `largest`
    /// bytes fails, whatever size the file system tells for it, since it tells 0 for the files that the kernel makes.
    Result<> readTo(qint64 size);

    /// `readTo` the end.
    Result<> readAll() { return readTo(m_largest + 1); }

    /// Whether the file ended within `bytes`.
    bool ended() const { return m_ended; }

    /// The open file, for the system's calls about it; it stays this object's.
    int descriptor() const { return m_descriptor; }

private:
    ReadableFile(int descriptor, qint64 largest);

    int m_descriptor = -1;
    qint64 m_largest = 0;
    QByteArray m_bytes;
    bool m_ended = false;
};

/// The whole content of a regular file (links are followed), as `ReadableFile` reads it, up to 1 GiB; or of a file
/// that Qt keeps built into the program, whose path begins with ":".
Result<QByteArray> readFile(const QString& path);

/// `readFile` with the limit of `largest` bytes, from 0. No more than 64 KiB beyond it is ever read.
Result<QByteArray> readFile(const QString& path, qint64 largest);

/// Creates or replaces a file in one step: after a failure or a crash the earlier file is still whole.
Result<> writeFile(const QString& path, QByteArrayView bytes);

/// Removes what `writeFile` leaves behind when the program is killed during a write: the temporary files beside the
/// files that match `nameFilters` in `folder`. The program's own settings folders only, at a time when nothing else
/// writes there.
void removeUnfinishedWrites(const QDir& folder, const QStringList& nameFilters);

/// Why the system refuses to replace `path`, or to make it and the folders above it that are missing (a read-only disk,
/// no permission), in the words of the program's messages; empty if nothing forbids it.
QString refusedWriteReason(const QString& path);

/// Why a file or folder could not be opened, read, listed or written, for the system's error number `error` (errno),
/// in the words of the program's messages; a cause that is not known gets general words with its number.
QString systemErrorReason(int error);

/// `systemErrorReason` for the system's text of an error, as Qt's file classes give it; a text of no error number known
/// here gets general words that quote it.
QString fileFailureReason(const QString& systemText);

/// The user's Preferences folder, in which programs keep their settings.
QDir preferencesFolder();

} // namespace platform
