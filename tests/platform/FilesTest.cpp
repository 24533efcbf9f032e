/*
 * Checks how platform::Files reads, replaces, lists and names files, on real files in scratch
 * folders and on special files of the Linux kernel. Writes are watched through a replacement of
 * fsync, which notes each synced path in a list and fails on demand; both are state shared by the
 * whole process, so a test clears or resets what it uses. Failures are compared by their exact
 * Japanese wording, which makes the messages part of what is tested. Names that are not valid
 * UTF-8 are created from raw bytes, so that the conversion between paths and bytes is checked
 * against the file system itself.
 */
#include "platform/Files.h"

#include "support/Disks.h"
#include "support/Scratch.h"
#include "support/Test.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The list lives as long as the process and grows with each fsync, whoever calls it. A test must
// clear it after its own preparations and before the write that it looks at.
QStringList& syncedFiles()
{
    static QStringList paths;
    return paths;
}

/// The error with which every sync fails; none while 0.
int& failingSyncs()
{
    // A test that sets this must put it back to 0, or the syncs of later tests fail too.
    static int error = 0;
    return error;
}

} // namespace

/// Takes the C library's place for the whole test program, to see what reaches the disk.
extern "C" int fsync(int descriptor) // NOLINT(readability-inconsistent-declaration-parameter-name)
{
    // A descriptor has no name of its own, so the path comes from the link that the kernel keeps
    // for it. It is noted before the failure is decided, so failed syncs are listed as well.
    syncedFiles() << QFileInfo(u"/proc/self/fd/%1"_s.arg(descriptor)).symLinkTarget();
    if (failingSyncs() != 0) {
        // Callers learn the cause from errno, as they do from the real function.
        errno = failingSyncs();
        return -1;
    }
    // The raw system call is needed here, since a call of fsync by name would come back to this
    // function without end.
    return int(syscall(SYS_fsync, descriptor));
}

TEST(Files, AShorterFileKeepsNoTailOfTheOlderOne)
{
    const test::ScratchFolder folder;
    const QString path = folder.write(u"a"_s, "a long text");
    ASSERT_TRUE(platform::writeFile(path, "short"));
    EXPECT_EQ(platform::readFile(path).valueOr({}), "short");
}

TEST(Files, ASavedFileStaysAfterAPowerCutSinceItsFolderIsSynced)
{
    const test::ScratchFolder folder;
    // Drops what earlier tests synced, so that only the write below can put the folder on the
    // list.
    syncedFiles().clear();
    ASSERT_TRUE(platform::writeFile(folder.path(u"a"_s), "content"));
    EXPECT_THAT(syncedFiles(), testing::Contains(QFileInfo(folder.path(u"a"_s)).absolutePath()));
}

TEST(Files, ALinkedFileHasTheFolderOfItsTargetSynced)
{
    const test::ScratchFolder folder;
    const QString target = folder.write(u"elsewhere/a"_s, "earlier");
    ASSERT_TRUE(QFile::link(target, folder.path(u"link"_s)));
    syncedFiles().clear();
    ASSERT_TRUE(platform::writeFile(folder.path(u"link"_s), "content"));
    EXPECT_EQ(test::contentOf(target), "content");
    EXPECT_TRUE(QFileInfo(folder.path(u"link"_s)).isSymLink());
    // The entry that changes lies in the target's folder, so syncing the folder of the link would
    // not be enough. The canonical path matches the one that the kernel tells for the descriptor.
    EXPECT_THAT(syncedFiles(), testing::Contains(QFileInfo(target).canonicalPath()));
}

TEST(Files, AFailedSyncIsToldInTheProgramsWords)
{
    const test::ScratchFolder folder;
    failingSyncs() = EIO;
    const Result<> written = platform::writeFile(folder.path(u"a"_s), "content");
    // Reset before the expectation, so that nothing after the one write meets the error.
    failingSyncs() = 0;
    EXPECT_EQ(written.reason(), u"入出力エラーのため読み書きできません。"_s);
}

TEST(Files, OnlyWhatAWriteCutShortLeftBesideTheNamedFilesIsRemoved)
{
    const test::ScratchFolder folder;
    const QStringList left = {u"Preference002.prf.QKIjJS"_s, u"1.qrc.a1B2c3"_s};
    // Each of these misses the pattern of a leftover in one way: no suffix, a suffix of four or
    // five characters instead of six, a hyphen in it, a further ending after it, or a file name
    // that neither wildcard covers.
    const QStringList kept = {u"Preference002.prf"_s,       u"Preference002.prf.lock"_s,   u"notes.txt.QKIjJS"_s,
                              u"Preference002.prf.QKIjJ"_s, u"Preference002.prf.QK-jJS"_s, u"a.prf.QKIjJS.x"_s};
    for (const QString& name : left + kept)
        folder.write(name, "x");

    platform::removeUnfinishedWrites(folder.path(), {u"*.prf"_s, u"*.qrc"_s});
    EXPECT_THAT(folder.names(), testing::UnorderedElementsAreArray(kept));
}

TEST(Files, AFullDiskLeavesTheEarlierFileAndNothingElse)
{
    const test::ScratchFolder folder;
    const QString path = folder.write(u"a"_s, "earlier");
    // Few bytes may wait in a buffer and fail only when it is flushed, while 100,000 can fail in
    // the write itself. Both must be reported and must leave the old content.
    for (const int size : {10, 100'000}) {
        const test::FullDisk disk(4);
        const Result<> written = platform::writeFile(path, QByteArray(size, 'x'));
        EXPECT_FALSE(written);
        EXPECT_EQ(written.reason(), u"ファイルが大きすぎます。"_s);
    }
    EXPECT_EQ(folder.read(u"a"_s), "earlier");
    // A temporary file left behind by the failed write would appear here as a second name.
    EXPECT_EQ(folder.names(), QStringList{u"a"_s});
}

TEST(Files, OnlyRegularFilesAreRead)
{
    const test::ScratchFolder folder;
    // Opening a pipe for reading normally waits for a writer. None ever comes here, so a reader
    // that opened it that way would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(qPrintable(folder.path(u"pipe"_s)), 0600), 0);
    for (const QString& path : {folder.path(), folder.path(u"pipe"_s), folder.path(u"missing"_s)})
        EXPECT_FALSE(platform::readFile(path)) << path.toStdString();
}

TEST(Files, AFileThatGrowsAsItIsReadIsCutOffAtTheLimitWhateverSizeItClaims)
{
    const test::ScratchFolder folder;
    // The limit itself is still allowed: 100 bytes are read with a limit of 100, and 101 are
    // refused.
    const QString limit = folder.write(u"limit"_s, QByteArray(100, 'x'));
    // The kernel tells 0 bytes for the files that it makes as they are read; the page map runs on for gigabytes.
    const std::pair<QString, QString> reads[] = {
        {limit, QString()},
        {folder.write(u"beyond"_s, QByteArray(101, 'x')), u"ファイルが大きすぎます。"_s},
        {u"/proc/self/pagemap"_s, u"ファイルが大きすぎます。"_s},
        {u"/proc/self/mem"_s, u"入出力エラーのため読み書きできません。"_s},
    };
    for (const auto& [path, reason] : reads)
        EXPECT_EQ(platform::readFile(path, 100).reason(), reason) << path.toStdString();
    EXPECT_EQ(platform::readFile(limit, 100).valueOr({}), QByteArray(100, 'x'));
}

TEST(Files, AFileThatHasNothingToGiveAtOnceIsRefusedWithoutWaitingAndInTheProgramsWords)
{
    // The kernel's log waits for news, and the file that clears a process's page marks takes only writes.
    QList<std::pair<QString, QString>> reads{
        {u"/proc/self/clear_refs"_s, u"この種類のファイルは読み書きできません。"_s}};
    // Other users are normally not let into the kernel's log, and would get the reason for missing
    // permission instead of the one for waiting.
    if (geteuid() == 0)
        reads.append({u"/proc/kmsg"_s, u"ファイルがすぐには応じないため、読み書きできません。"_s});
    for (const auto& [path, reason] : std::as_const(reads)) {
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(platform::readFile(path).reason(), reason) << path.toStdString();
        // The right reason alone would not show that the call came back without waiting, so the
        // time is bounded too.
        EXPECT_LT(clock.elapsed(), 1000) << path.toStdString();
    }
}

TEST(Files, EverySystemErrorIsToldInTheProgramsWords)
{
    // Words of the program's messages have no Latin letters; a cause without words of its own is told by its number.
    const QRegularExpression latin(u"[A-Za-z]"_s);
    // The numbers run from 1 to 133, which is EHWPOISON on Linux.
    for (int error = 1; error < 134; ++error) {
        EXPECT_FALSE(platform::systemErrorReason(error).contains(latin)) << error;
        // Qt hands on only the text of an error, so fileFailureReason must find the same reason
        // from that text as systemErrorReason does from the number.
        EXPECT_EQ(platform::fileFailureReason(qt_error_string(error)), platform::systemErrorReason(error)) << error;
    }
    EXPECT_EQ(platform::systemErrorReason(EXDEV), u"別のディスクへは移せません。"_s);
    EXPECT_EQ(platform::systemErrorReason(EAGAIN), u"ファイルがすぐには応じないため、読み書きできません。"_s);
    EXPECT_EQ(platform::systemErrorReason(EHWPOISON),
              u"システムのエラーのため読み書きできません（エラー番号 133）。"_s);
    // This text carries no number, so the message leaves out the part in brackets.
    EXPECT_EQ(platform::fileFailureReason(u"Unknown error"_s), u"システムのエラーのため読み書きできません。"_s);
}

TEST(Files, CommonCausesAreToldInTheProgramsWords)
{
    const test::ScratchFolder folder;
    const QString notAFolder = folder.write(u"plain"_s, "x");
    // When a file stands where a folder is needed, the message names that file, even if more
    // folders are missing below it. The last path lies where the kernel lets nobody create files,
    // so it is refused to root as well.
    const std::pair<QString, QString> writes[] = {
        {folder.path(u"missing/a"_s), u"ファイルまたはフォルダが見つかりません。"_s},
        {notAFolder + u"/a"_s, u"「plain」がフォルダではなくファイルです。"_s},
        {notAFolder + u"/missing/a"_s, u"「plain」がフォルダではなくファイルです。"_s},
        {u"/sys/a"_s, u"アクセス権がありません。"_s},
    };
    for (const auto& [path, reason] : writes)
        EXPECT_EQ(platform::writeFile(path, "x").reason(), reason) << path.toStdString();

    const std::pair<int, QString> causes[] = {
        {ENOSPC, u"ディスクの空き容量が足りません。"_s},
        {EROFS, u"読み出し専用のディスクには書き込めません。"_s},
        {EIO, u"入出力エラーのため読み書きできません。"_s},
    };
    for (const auto& [error, reason] : causes)
        EXPECT_EQ(platform::fileFailureReason(qt_error_string(error)), reason) << error;
}

TEST(Files, ARefusedWriteSaysWhatRefusedItAndNamesNoPath)
{
    const test::ScratchFolder folder;
    const QString kept = folder.write(u"kept"_s, "x");
    // Root passes over permissions, but not over an immutable file.
    const bool root = getuid() == 0;
    // If the protection cannot be set, the test must end here, since the write below would then
    // succeed.
    ASSERT_EQ(QProcess::execute(root ? u"chattr"_s : u"chmod"_s, {root ? u"+i"_s : u"a-w"_s, kept}), 0);
    const Result<> written = platform::writeFile(kept, "y");
    // Taken back before anything is checked, because an immutable file cannot be deleted, and the
    // scratch folder could not be cleared.
    QProcess::execute(root ? u"chattr"_s : u"chmod"_s, {root ? u"-i"_s : u"u+w"_s, kept});
    EXPECT_EQ(written.reason(), u"アクセス権がありません。"_s);

    const test::OwnDisk disk(folder.path(u"disk"_s), test::OwnDisk::State::ReadOnly);
    // The check of the protected file above has already run, so only the read-only disk goes
    // untested where mounting is not possible.
    if (!disk.mounted())
        GTEST_SKIP() << "no disk of its own";
    // With the second path the folders are missing as well, yet the reason must be the read-only
    // disk, since creating them is what fails.
    for (const QString& path : {folder.path(u"disk/a"_s), folder.path(u"disk/missing/folder/a"_s)})
        EXPECT_EQ(platform::writeFile(path, "x").reason(), u"読み出し専用のディスクには書き込めません。"_s)
            << path.toStdString();
}

TEST(Files, ANameInAnyBytesIsListedReadAndShownWithAVisibleReplacement)
{
    struct Name {
        QByteArray bytes;
        QString shown;
    };
    // Here each byte that belongs to no valid character shows as one mark. The Shift_JIS name has
    // three such bytes and then 7B, which is a plain brace, while the four bytes of the emoji are
    // valid and stay one character.
    const Name names[] = {
        {"\xff\xfex.png", u"\uFFFD\uFFFDx.png"_s},
        {"\xe6\x97\xa5\xe6\x9c\xac\x80\xe8\xaa\x9e.png", u"日本\uFFFD語.png"_s},
        {"\x93\xfa\x96\x7b.png", u"\uFFFD\uFFFD\uFFFD{.png"_s},                // Shift_JIS
        {"\xed\xa0\x80\xc0\xaf.png", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD.png"_s}, // a surrogate and an overlong "/"
        {"\xf0\x9f\x98\x80\xcc.png", u"\U0001F600\uFFFD.png"_s},
    };
    const test::ScratchFolder folder;
    const QByteArray folderBytes = QFile::encodeName(folder.path());
    QStringList written;
    for (const Name& name : names) {
        SCOPED_TRACE(name.bytes.toHex().toStdString());
        const QString path = platform::pathFromBytes(folderBytes + '/' + name.bytes);
        EXPECT_EQ(platform::bytesOfPath(path), folderBytes + '/' + name.bytes);
        EXPECT_EQ(platform::shownPath(QFileInfo(path).fileName()), name.shown);
        // The file is made by the system calls with the raw bytes, not through the code under
        // test, so a wrong conversion cannot cancel itself out. Each file holds its own name,
        // which would betray a mix-up.
        const int descriptor = ::open((folderBytes + '/' + name.bytes).constData(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(descriptor, 0);
        ASSERT_EQ(::write(descriptor, name.bytes.constData(), size_t(name.bytes.size())), name.bytes.size());
        ::close(descriptor);
        EXPECT_EQ(platform::readFile(path).valueOr({}), name.bytes);
        written << path;
    }
    // The comparison below includes the order, so filesIn must return its paths sorted without
    // regard to case.
    written.sort(Qt::CaseInsensitive);
    EXPECT_EQ(platform::filesIn(folder.path()), written);
    EXPECT_TRUE(platform::isFolder(folder.path()));
    EXPECT_FALSE(platform::isFolder(written[0]));
    // Qt's own removal of the folder cannot reach these names.
    for (const QString& path : written)
        ::unlink(platform::bytesOfPath(path).constData());
}

TEST(Files, ANameThatADialogShowsWithReplacementsLeadsBackToEachFileThatLooksSo)
{
    const test::ScratchFolder folder;
    const QString marks = folder.writeNamed("\xff\xfex.png", "marks");
    const QString japanese = folder.writeNamed("日本\x80語.png", "japanese");
    const QString first = folder.writeNamed("a\x80.png", "first");
    const QString second = folder.writeNamed("a\xfe.png", "second");
    const QString literal = folder.write(u"a\uFFFD.png"_s, "literal");
    const QString inFolder = folder.writeNamed("\x93\xfa\x96\x7b/b.png", "in a folder named in Shift_JIS");
    const QString plain = folder.write(u"plain.png"_s, "plain");
    struct Case {
        QString chosen;
        QStringList paths;
    };
    // A mark stands for one bad byte or for a real U+FFFD in the name, so a shown name can lead to
    // several files. The name with a single mark before x.png finds nothing, because the file has
    // two bad bytes there. Folders are looked up in the same way, both as part of a path and as
    // the chosen thing itself.
    const Case cases[] = {
        {folder.path(u"\uFFFD\uFFFDx.png"_s), {marks}},
        {folder.path(u"日本\uFFFD語.png"_s), {japanese}},
        {folder.path(u"a\uFFFD.png"_s), {first, second, literal}},
        {folder.path(u"\uFFFD\uFFFD\uFFFD{/b.png"_s), {inFolder}},
        {folder.path(u"\uFFFD\uFFFD\uFFFD{"_s), {QFileInfo(inFolder).path()}},
        {plain, {plain}},
        {folder.path(u"\uFFFDx.png"_s), {}},
        {folder.path(u"\uFFFD\uFFFD\uFFFD{/gone.png"_s), {}},
        {folder.path(u"gone.png"_s), {}},
    };
    for (const Case& each : cases)
        EXPECT_THAT(platform::pathsShownAs(each.chosen), testing::UnorderedElementsAreArray(each.paths))
            << each.chosen.toStdString();
}

TEST(Files, AFileNamedInAnyBytesIsReplacedInOneStepWithItsPermissionsAndMadeBesideIt)
{
    const test::ScratchFolder folder;
    const QString earlier = folder.writeNamed("\x93\xfa/\x96\x7b.qrc", "earlier");
    const QByteArray place = platform::bytesOfPath(QFileInfo(earlier).path());
    // Replacing a file by a new one would bring the new file's own mode, so the earlier mode has
    // to be carried over.
    ASSERT_EQ(::chmod(platform::bytesOfPath(earlier).constData(), 0640), 0);
    ASSERT_TRUE(platform::writeFile(earlier, "later"));
    EXPECT_EQ(platform::readFile(earlier).valueOr({}), "later");
    struct stat status {};
    ASSERT_EQ(::stat(platform::bytesOfPath(earlier).constData(), &status), 0);
    // The mask drops the bits for the file type and keeps the permissions with the special bits.
    EXPECT_EQ(status.st_mode & 07777, 0640);

    const QString made = platform::pathFromBytes(place + "/\xff.qrc");
    ASSERT_TRUE(platform::writeFile(made, "new"));
    EXPECT_EQ(platform::readFile(made).valueOr({}), "new");
    // Just the two written files may be there, so no temporary file is left under a name in odd
    // bytes.
    EXPECT_THAT(platform::filesIn(QFileInfo(earlier).path()), testing::UnorderedElementsAre(earlier, made));
    // The added byte names a neighbouring folder that does not exist. The write must fail rather
    // than end up in a folder that merely looks alike.
    EXPECT_EQ(platform::writeFile(platform::pathFromBytes(place + "\xff/a.qrc"), "x").reason(),
              u"ファイルまたはフォルダが見つかりません。"_s);
}
