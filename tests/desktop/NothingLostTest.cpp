/*
 * Makes writes fail in several ways and checks that what was on the disk before is still whole and
 * that the user is told. Saving repeats its tests for each mishap: it notes the files, strikes the
 * running program, orders a save or a quit, and compares the files byte by byte. ReadOnlySettings
 * locks the settings folder alone and follows the notices: which window owns them, what they cover
 * and who keeps the keyboard. Both fixtures restore the permissions in their destructors. One more
 * test starts the programs on damaged settings.
 */
#include "desktop/OnADesktop.h"

#include <QDirIterator>
#include <QRandomGenerator>

#include <unistd.h>

#include <csignal>

using namespace landmarks;

namespace {

enum class Mishap { FullDisk, ReadOnlyFolder, KilledMidway };

// The names are found by position, so they must keep the order of Mishap: ReadOnlyFolder has the
// value 1 and takes the second name.
std::string nameOf(const testing::TestParamInfo<Mishap>& info)
{
    return std::array{"FullDisk", "ReadOnlyFolder", "KilledMidway"}[qToUnderlying(info.param)];
}

using Files = QMap<QString, QByteArray>;

// Maps each path to its whole content, so comparing two such maps shows files that were added,
// removed or changed.
Files filesBelow(const QString& folder, const QString& pattern)
{
    Files files;
    for (QDirIterator entry(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories); entry.hasNext();) {
        const QString path = entry.next();
        files.insert(path, test::contentOf(path));
    }
    return files;
}

Files settingsFiles()
{
    return filesBelow(platform::preferencesFolder().path(), u"*.prf"_s);
}

struct NothingLost : OnADesktop {
    using OnADesktop::OnADesktop;

    /// Runs both programs once, which leaves their settings files behind.
    void useBothPrograms()
    {
        person.quit(person.start(kMaker, kMakerWindow));
        person.quit(person.start(kReader, kReaderWindow));
    }
};

// The constructor sets the signal's handling in the test process before a test starts its
// programs. They inherit it, because an ignored signal stays ignored across exec.
struct Saving : NothingLost, testing::WithParamInterface<Mishap> {
    // A write beyond the size limit fails where this signal is ignored, and kills the writer where it is not.
    Saving() { std::signal(SIGXFSZ, GetParam() == Mishap::FullDisk ? SIG_IGN : SIG_DFL); }
    // Runs before the destructors of the base classes and their members, so the scratch folder is
    // writable again when it is cleared away.
    ~Saving() override { allowWriting(true); }

    void allowWriting(bool allowed)
    {
        const QStringList arguments = {u"-R"_s, allowed ? u"u+w"_s : u"a-w"_s, folder.path(),
                                       platform::preferencesFolder().path()};
        QProcess::execute(u"chmod"_s, arguments);
    }

    // Hits a program that is already running, so that it starts undisturbed and only its later
    // writes fail.
    void strike(const QProcess& program)
    {
        if (GetParam() == Mishap::ReadOnlyFolder)
            return allowWriting(false);
        // No file can grow beyond six bytes. A longer write puts down the first six, and the next
        // attempt fails with EFBIG or, where the signal is not ignored, kills the program with the
        // file half written.
        const rlimit fewBytes{6, 6};
        const rlimit none{};
        // SIGXFSZ dumps core by default, which this prevents.
        ASSERT_EQ(prlimit(pid_t(program.processId()), RLIMIT_CORE, &none, nullptr), 0);
        ASSERT_EQ(prlimit(pid_t(program.processId()), RLIMIT_FSIZE, &fewBytes, nullptr), 0);
    }

    /// Saves in vain: the program dies, or else says so and keeps the mark on `window`.
    void saveInVain(QProcess& program, const QString& window)
    {
        const Files before = filesBelow(folder.path(), u"*"_s);
        strike(program);
        person.press(u"ctrl+s"_s);
        if (GetParam() == Mishap::KilledMidway) {
            ASSERT_TRUE(test::waitUntil([&] { return program.state() == QProcess::NotRunning; }));
        } else {
            // A notice bears the program's bare name. The pattern for a document window demands an
            // exclamation mark after it, so the two are not mistaken for each other.
            person.await(kMaker);
            person.press(u"Return"_s);
            person.await(window + u"\\*"_s);
        }
        EXPECT_EQ(filesBelow(folder.path(), u"*"_s), before);
    }
};

/// No write reaches the settings folder, not even one of root.
struct ReadOnlySettings : NothingLost {
    using NothingLost::NothingLost;
    ~ReadOnlySettings() override { lock(false); }

    static void lock(bool locked)
    {
        // Permission bits do not hold root back, so for root the files are also made immutable.
        // When locking, chmod has to come first, because an immutable file takes no change of its
        // mode.
        const QString folder = platform::preferencesFolder().path();
        QProcess::execute(u"chmod"_s, {u"-R"_s, locked ? u"a-w"_s : u"u+w"_s, folder});
        if (getuid() == 0)
            QProcess::execute(u"chattr"_s, {u"-R"_s, locked ? u"+i"_s : u"-i"_s, folder});
    }
};

/// The same, under window managers that differ in the windows that they give the focus to.
struct ReadOnlySettingsUnderEveryManager : ReadOnlySettings, testing::WithParamInterface<QString> {
    ReadOnlySettingsUnderEveryManager()
        : ReadOnlySettings(test::DesktopKind{GetParam()})
    {}
};

std::string managerOf(const testing::TestParamInfo<QString>& info)
{
    return info.param.toStdString();
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Desktops, ReadOnlySettingsUnderEveryManager,
                         testing::Values(u"openbox"_s, u"icewm"_s, u"fluxbox"_s), managerOf);

INSTANTIATE_TEST_SUITE_P(Mishaps, Saving,
                         testing::Values(Mishap::FullDisk, Mishap::ReadOnlyFolder, Mishap::KilledMidway), nameOf);

TEST_P(Saving, TheEarlierDocumentStaysWhole)
{
    QProcess& maker = makeSymbolOf(u"first"_s);
    person.press(u"ctrl+s"_s);
    person.choosePath(folder.path(u"a"_s));
    person.await(savedDocument(u"a.qrc"_s));
    // Gives the save that fails something new to write, while the file on the disk holds the first
    // text alone.
    person.type(u"second"_s);
    saveInVain(maker, savedDocument(u"a.qrc"_s));
}

TEST_P(Saving, TheEarlierDrawingStaysWhole)
{
    QProcess& maker = person.start(kMaker, kMakerWindow);
    person.chooseFromMenu(kFileMenu, kNewDrawingItem);
    person.await(kNewDrawingWindow);
    person.click(kRectangleButton);
    person.press(u"ctrl+s"_s);
    person.choosePath(folder.path(u"a"_s));
    person.await(u"a.nsd"_s);
    person.click(kRectangleButton);
    // The snapshot that follows a change must not be the write that is struck.
    ASSERT_TRUE(test::waitUntil([&] {
        const Files snapshots = filesBelow(platform::preferencesFolder().path(), u"*.nsd"_s);
        // The saved file has one rectangle, so a snapshot larger than it has the second one too
        // and is already written.
        return !snapshots.isEmpty() && snapshots.first().size() > folder.read(u"a.nsd"_s).size();
    }));
    saveInVain(maker, u"a.nsd"_s);
}

TEST_P(Saving, TheEarlierSettingsStayWhole)
{
    useBothPrograms();
    const Files before = settingsFiles();
    // Without files to compare, the loop at the end would pass without checking anything.
    ASSERT_GE(before.size(), 4);
    for (const auto& [name, window] : {std::pair(kMaker, kMakerWindow), std::pair(kReader, kReaderWindow)}) {
        QProcess& program = person.start(name, window);
        // The size limits hold for this one process, but a folder made read-only stays so, and the
        // second program then starts with it locked.
        strike(program);
        person.press(u"ctrl+q"_s);
        if (GetParam() != Mishap::KilledMidway) {
            // The settings that could not be written are told once the windows have gone, and a key closes the notice.
            person.await(name);
            person.press(u"Return"_s);
        }
        ASSERT_TRUE(test::waitUntil([&] { return program.state() == QProcess::NotRunning; }));
        // QProcess reports death by a signal as CrashExit. After the other mishaps the program
        // must end in the ordinary way.
        EXPECT_EQ(program.exitStatus() == QProcess::CrashExit, GetParam() == Mishap::KilledMidway);
    }
    for (const auto& [path, bytes] : before.asKeyValueRange())
        EXPECT_EQ(test::contentOf(path), bytes) << path.toStdString();
}

TEST_F(NothingLost, BothProgramsStartOnTruncatedOrRubbishSettings)
{
    useBothPrograms();
    // Files of twelve bytes are added to these below: a version in four bytes, 00 00 00 21 for 33,
    // and eight bytes of value 1.
    Files sound = settingsFiles();
    // Those that only the palette, the drawing editor, mail and presets write: as yet nothing but a version.
    for (const auto& [name, version] :
         {std::pair("QRGlyphwell/EmojiWinInfo001.prf", 1), std::pair("QRGlyphwell/SIGNATURE_DATA/1.qrc", 33),
          std::pair("NivaroSimpleDraw/DrawPrefFile0001.prf", 16), std::pair("Internet/NetPrefFile0002.prf", 32)})
        sound.insert(settingsPath(QString::fromLatin1(name)), QByteArray(3, 0) + char(version) + QByteArray(8, 1));

    // The fixed seed gives the same rubbish in every run, so a failure can be repeated.
    QRandomGenerator random(1);
    const auto rubbish = [&] {
        QByteArray bytes(500, 0);
        std::ranges::generate(bytes, [&] { return char(random()); });
        return bytes;
    };
    // The first damage cuts a file in half: one of twelve bytes ends two bytes after its version.
    // The second keeps the version, so that the rubbish gets past a check of it to the code that
    // reads the rest. The third spoils the version as well.
    const std::function<QByteArray(const QByteArray&)> damages[] = {
        [](const QByteArray& bytes) { return bytes.left(bytes.size() / 2); },
        [&](const QByteArray& bytes) { return bytes.left(4) + rubbish(); },
        [&](const QByteArray&) { return rubbish(); },
    };
    for (const auto& damage : damages) {
        // Starts from the sound bytes each time, so the damages do not add up and whatever the
        // programs wrote in the last round is replaced.
        for (const auto& [path, bytes] : sound.asKeyValueRange())
            test::putFile(path, damage(bytes));
        useBothPrograms();
    }
}

TEST_F(ReadOnlySettings, AChangedDocumentThatNoCopyCanKeepIsClosedOnlyOnceTheUserSaysSo)
{
    QProcess& maker = makeSymbolOf(u"kept text"_s);
    lock(true);
    person.press(u"ctrl+w"_s);
    person.await(kMaker);
    // Escape calls off the closing and the document stays open. Return, further down, leads to the
    // file dialog instead, and the scratch folder chosen there is not locked.
    person.press(u"Escape"_s);
    person.await(kMakerWindow);

    person.press(u"ctrl+w"_s);
    person.await(kMaker);
    person.press(u"Return"_s);
    person.choosePath(folder.path(u"kept"_s));
    person.awaitEnd(maker);
    const QByteArray saved = folder.read(u"kept.qrc"_s);
    EXPECT_TRUE(saved.endsWith("\0\0\0\x09kept text")) << saved.toHex().toStdString();
}

TEST_P(ReadOnlySettingsUnderEveryManager, TheFirstAutomaticWriteThatFailsIsToldAboveTheDocumentWithoutItsKeys)
{
    useBothPrograms();
    // Without this file the program has to write its preferences anew as it starts, and the locked
    // folder makes that fail.
    ASSERT_TRUE(QFile::remove(settingsPath(u"QRGlyphwell/Preference002.prf"_s)));
    lock(true);
    QProcess& maker = person.start(kMaker, kMakerWindow);
    const QString document = person.windowId(kMakerWindow);
    // The preferences that could not be made are told before the document is shown, which must not cover the notice.
    QStringList stacking;
    // A later place in the stacking is a higher one. indexOf() gives -1 for a window that is not
    // listed, and a notice at 0 would pass as above it, so the document itself must be in the list
    // too.
    EXPECT_TRUE(test::waitUntil([&] {
        stacking = person.stacking();
        return person.windowsNamed(kMaker) == 1 && person.ownerOf(kMaker) == document
               && stacking.indexOf(person.windowId(kMaker)) > stacking.indexOf(document) && stacking.contains(document);
    })) << stacking.join(u' ').toStdString()
        << " " << person.saveScreenshot(u"notice"_s).toStdString();
    EXPECT_TRUE(person.inFront(kMakerWindow)) << "the notice has taken the keys typed into the document";
    // Also while the notice is open, the command to quit reaches the program, which shows it once more after its
    // windows.
    person.press(u"ctrl+q"_s);
    person.await(kMaker);
    EXPECT_EQ(person.windowsNamed(kMakerWindow), 0);
    person.press(u"Return"_s);
    person.awaitEnd(maker);
}

TEST_P(ReadOnlySettingsUnderEveryManager, TheNoticeOfAClosingDocumentGoesOverTheNextWhichKeepsItsKeys)
{
    QProcess& maker = person.start(kMaker, kMakerWindow);
    // Taken while there is a single document window, since the title pattern fits both after
    // Ctrl+N. The notice must end up owned by this window.
    const QString first = person.windowId(kMakerWindow);
    person.press(u"ctrl+n"_s);
    ASSERT_TRUE(
        test::waitUntil([&] { return person.windowsNamed(kMakerWindow) == 2 && person.inFront(kMakerWindow); }));
    lock(true);
    // The window's own state files cannot be written as it closes.
    person.press(u"ctrl+w"_s);
    QStringList stacking;
    // Waits for one document, one notice above it and the document still in front, all at the same
    // moment, since the windows come and go one after the other.
    EXPECT_TRUE(test::waitUntil([&] {
        stacking = person.stacking();
        return person.windowsNamed(kMakerWindow) == 1 && person.windowsNamed(kMaker) == 1
               && person.ownerOf(kMaker) == first && stacking.indexOf(person.windowId(kMaker)) > stacking.indexOf(first)
               && person.inFront(kMakerWindow);
    })) << stacking.join(u' ').toStdString()
        << " " << person.saveScreenshot(u"notice-after-close"_s).toStdString();
    person.press(u"ctrl+q"_s);
    person.await(kMaker);
    person.press(u"Return"_s);
    person.awaitEnd(maker);
}

TEST_F(ReadOnlySettings, TheReadersOwnSettingsThatCannotBeWrittenAtQuitAreToldAfterItsWindows)
{
    useBothPrograms();
    const QString settings = settingsPath(u"Scanmoor/Scanmoor.prf"_s);
    const QByteArray before = test::contentOf(settings);
    QProcess& reader = person.start(kReader, kReaderWindow);
    // The pattern of the reader's window also fits its bare name, which is the notice's title, so
    // the size tells which of them is in front.
    const QSize window = person.windowPlace().size();
    // Locked only after the start, so that the first write to fail is one made later, at quitting.
    lock(true);
    person.press(u"ctrl+q"_s);
    ASSERT_TRUE(test::waitUntil([&] { return person.inFront(kReader) && person.windowPlace().size() != window; }));
    person.saveScreenshot(u"notice-at-quit"_s);
    // Nobody answers it: it goes by itself, so that it never holds up a log-out.
    person.awaitEnd(reader);
    EXPECT_EQ(test::contentOf(settings), before);
}
