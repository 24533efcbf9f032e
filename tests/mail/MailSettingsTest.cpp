/*
 * Checks the mail settings that two programs share in one file, and the passwords that belong in
 * the keyring instead. Expected files are put together byte by byte from number, text and list, so
 * the format is checked independently of the code that writes it. InitNet loads the settings or
 * carries an older file over, Update and Save apply a change under a lock file, and FinishNet
 * makes a last attempt at what still waits. Lock retries and keyring answers come through the
 * event loop, which is why many checks wait for a condition.
 */
#include "helpers/AutomaticWrites.h"
#include "mail/NetPref.h"
#include "support/Disks.h"
#include "support/Keyring.h"
#include "support/Scratch.h"
#include "support/Test.h"
#include "support/Ui.h"

#include <QDateTime>
#include <QProcess>
#include <QTimer>
#include <QtEndian>

using namespace testing;
using NetPrefModule::gNetPref;
using NetPrefModule::gNetPrefFile;

namespace {

// Four bytes with the high byte first: 32 becomes 00 00 00 20 and -1 becomes FF FF FF FF.
QByteArray number(qint32 value)
{
    QByteArray bytes(4, 0);
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray text(const QByteArray& bytes)
{
    return number(bytes.size()) + bytes;
}

QByteArray list(const QByteArrayList& entries)
{
    // A list starts with its highest index, not its count: -1 for an empty list, 1 for two
    // entries.
    QByteArray bytes = number(entries.size() - 1);
    for (const QByteArray& entry : entries)
        bytes += text(entry);
    return bytes;
}

/// What every version holds: two servers, of which the second is current.
QByteArray addresses(const QByteArray& popPassword = {})
{
    // The current values come first and the lists they are chosen from after them. Each number(0)
    // written out here is the highest index of a one-entry list whose entry has two fields, such
    // as a proxy and its port.
    return text("me@example.com") + text("pop") + text(popPassword) + text("proxy") + number(8080) + text("two")
           + text("花子@example.com") + list({"me@example.com"}) + number(0) + text("pop") + text(popPassword)
           + number(0) + text("proxy") + number(3128) + list({"one", "two"})
           + list({"old@example.com", "花子@example.com"});
}

QByteArray logins(const QByteArray& first = {}, const QByteArray& second = {})
{
    // The current login comes first, then the flags, user names and passwords in the order of the
    // servers. As the second server is current, its user and password appear twice.
    return '\1' + text("jiro") + text(second) + number(1) + "\0\1"_ba + list({"taro", "jiro"}) + list({first, second});
}

// This is what a write has to produce: the password fields keep their places but are empty. The
// second file holds the same settings with passwords in them.
const QByteArray kFile = number(32) + addresses() + logins();
const QByteArray kFileWithPasswords = number(32) + addresses("pop secret") + logins("first secret", "second secret");

QString olderFile()
{
    return QFileInfo(gNetPrefFile()).dir().filePath(u"NetPrefFile0001.prf"_s);
}

/// The lock of the settings, as the other program holds it while it reads and writes them.
class HeldLock {
public:
    // The shell says held once flock has the lock, then blocks in read, which keeps the lock until
    // release sends a line.
    HeldLock() { m_holder.start(u"flock"_s, {gNetPrefFile() + u".lock"_s, u"-c"_s, u"echo held; read line"_s}); }
    bool held()
    {
        // Starting the process does not mean that it has the lock yet, so a test must wait here
        // before it relies on it.
        return test::waitUntil([this] { return m_holder.canReadLine(); });
    }
    bool release()
    {
        // The line ends the shell's read. Waiting for the process to finish makes sure that the
        // lock is free on return.
        m_holder.write("free\n");
        return m_holder.waitForFinished();
    }

private:
    QProcess m_holder;
};

QString storedAccount()
{
    // A fresh object sees only what is in the file, not changes that gNetPref still holds in
    // memory.
    NetPrefClass stored;
    stored.Read();
    return stored.mCurrentAccount;
}

bool holds(const test::Keyring& keyring, const QStringList& passwords)
{
    // Requests to the keyring are answered later, so the passwords are compared repeatedly until
    // they match.
    return test::waitUntil([&] { return keyring.passwords() == passwords; });
}

/// Notes each request, and answers it from the event loop: as an empty keyring does, or, if it refuses, as one does
/// that the user declined to make.
class NotingKeyring : public CredentialStore {
public:
    NotingKeyring(bool refuses, QStringList& requests, int& answers)
        : CredentialStore(u"test"_s)
        , m_refuses(refuses)
        , m_requests(requests)
        , m_answers(answers)
    {}

    void read(const QString& key, std::function<void(const Result<QString>&)> answer) override
    {
        // The request is noted at once but its answer is counted when it is given, so equal counts
        // mean that nothing is outstanding.
        m_requests << u"read "_s + key;
        later([this, answer] { answer(m_refuses ? Result<QString>(Failure{u"dismissed"_s}) : QString()); });
    }

    void write(const QString& key, const QString&, std::function<void(const Result<>&)> answer) override
    {
        m_requests << u"write "_s + key;
        later([this, answer] { answer(m_refuses ? Result<>(Failure{u"dismissed"_s}) : Result<>()); });
    }

private:
    void later(const std::function<void()>& answer)
    {
        // With this as its context, the timer drops the answer if the store is destroyed first.
        QTimer::singleShot(0, this, [this, answer] {
            ++m_answers;
            answer();
        });
    }

    bool m_refuses;
    // Both references belong to the test, which must declare them before the settings that own
    // this store.
    QStringList& m_requests;
    int& m_answers;
};

} // namespace

TEST(MailSettings, TheFirstWriteCreatesAFileOfEmptyRecords)
{
    NetPrefModule::InitNet();
    EXPECT_TRUE(gNetPrefFile().endsWith(u"/Nivaro Utilities/Internet/NetPrefFile0002.prf"));
    EXPECT_FALSE(QFile::exists(gNetPrefFile()));

    gNetPref().Write();
    // After the version come seven empty fields of four bytes (28), five empty lists (20 bytes of
    // FF), the login flag with two empty texts (9) and three empty lists (12 bytes of FF).
    EXPECT_EQ(test::contentOf(gNetPrefFile()),
              number(32) + QByteArray(28, 0) + QByteArray(20, -1) + QByteArray(9, 0) + QByteArray(12, -1));
}

TEST(MailSettings, EveryRecordIsReadAndWrittenBack)
{
    // A higher version and bytes after the last record are accepted. The older file beside it must
    // be ignored, since a current one exists.
    test::putFile(gNetPrefFile(), number(40) + addresses() + logins() + "more");
    test::putFile(olderFile(), number(16) + addresses());
    NetPrefModule::InitNet();

    const MailSettings& settings = gNetPref();
    EXPECT_EQ(settings.mCurrentAccount, u"me@example.com"_s);
    EXPECT_EQ(settings.mCurrentToAddress, u"花子@example.com"_s);
    EXPECT_EQ(settings.mCurrentSmtpAddress, u"two"_s);
    EXPECT_THAT(settings.mToAddress, ElementsAre(u"old@example.com"_s, u"花子@example.com"_s));
    EXPECT_EQ(settings.currentLogin(), (SmtpLogin{true, u"jiro"_s}));
    // Servers are found whatever the case of their letters, so ONE gives the login of one.
    EXPECT_EQ(settings.loginOf(u"ONE"_s), (SmtpLogin{false, u"taro"_s}));

    // Writing gives the file this code's own version, 32, and drops the extra bytes.
    gNetPref().Write();
    EXPECT_EQ(test::contentOf(gNetPrefFile()), kFile);
}

TEST(MailSettings, AnOlderFileIsCarriedOverOnce)
{
    const QByteArray older = number(16) + addresses();
    test::putFile(olderFile(), older);
    NetPrefModule::InitNet();

    // The older file ends after the addresses. Its two servers each get a login that is switched
    // off and empty, so the lists of logins stay as long as the list of servers.
    EXPECT_EQ(test::contentOf(gNetPrefFile()),
              number(32) + addresses() + QByteArray(9, 0) + number(1) + "\0\0"_ba + list({"", ""}) + list({"", ""}));
    EXPECT_EQ(test::contentOf(olderFile()), older);

    // A second InitNet must not load the file again, or it would discard this change.
    gNetPref().mCurrentAccount = u"unsaved"_s;
    NetPrefModule::InitNet();
    EXPECT_EQ(gNetPref().mCurrentAccount, u"unsaved"_s);
}

TEST(MailSettings, AnOlderFileIsCarriedOverUnderTheLockAndYieldsToTheOtherProgramsCarryOver)
{
    test::putFile(olderFile(), number(16) + addresses());
    HeldLock other;
    ASSERT_TRUE(other.held());
    NetPrefModule::InitNet();
    EXPECT_FALSE(QFile::exists(gNetPrefFile())) << "written while the other program held the lock";

    // Plays the other program, which finishes its own carry-over while it still holds the lock.
    NetPrefClass theirs;
    theirs.Read(olderFile());
    theirs.mCurrentAccount = u"other@example.com"_s;
    theirs.Write(gNetPrefFile());
    ASSERT_TRUE(other.release());
    // Takes up the carry-over that was put off. It must notice the file that has appeared since
    // and not replace it with the older one.
    NetPrefModule::FinishNet();
    EXPECT_EQ(storedAccount(), u"other@example.com"_s);
}

TEST(MailSettings, AFolderRemovedWhileTheProgramRunsIsMadeAgainForTheNextChange)
{
    NetPrefModule::InitNet();
    // The lock file lies in this folder too, so the folder has to be made again before the lock
    // can be taken.
    ASSERT_TRUE(QFileInfo(gNetPrefFile()).dir().removeRecursively());
    ASSERT_TRUE(gNetPref().Save(gNetPrefFile(), [](MailSettings& settings) { settings.mCurrentAccount = u"new"_s; }));
    EXPECT_EQ(storedAccount(), u"new"_s);
}

TEST(MailSettings, ADamagedFileLeavesTheDefaults)
{
    // One file announces far more servers than it holds, the other a highest index of -2, below
    // the -1 of an empty list.
    QByteArrayList files{QByteArray(kFile).replace(list({"one", "two"}), number(0x7FFFFFFF)),
                         QByteArray(kFile).replace(list({"one", "two"}), number(-2))};
    // Every shorter beginning of the file follows, from no bytes at all to one byte too few.
    for (qsizetype size = 0; size < kFile.size(); ++size)
        files << kFile.left(size);

    for (const QByteArray& file : files) {
        test::putFile(gNetPrefFile(), file);
        gNetPref().Read();
        // Comparing the whole settings shows that no field read before the damage is kept.
        ASSERT_EQ(gNetPref(), MailSettings{.mVersion = 32}) << file.size();
    }
}

TEST(MailSettings, AFailedWriteLeavesTheFileWholeAndIsTold)
{
    QStringList told;
    NivUtil::setAutomaticWriteReporter([&](const QString& path, const QString&) { told << path; });
    test::putFile(gNetPrefFile(), kFile);
    {
        const test::FullDisk disk(10);
        gNetPref().Write();
    }
    EXPECT_EQ(test::contentOf(gNetPrefFile()), kFile);
    EXPECT_THAT(told, ElementsAre(gNetPrefFile()));
}

TEST(MailSettings, AChangeKeepsWhatTheOtherProgramSavedSinceItsStart)
{
    NetPrefModule::InitNet();
    NetPrefClass maker;
    NetPrefClass reader;
    // Both copies are loaded before either changes anything, so maker knows nothing of what reader
    // saves next.
    maker.Read();
    reader.Read();
    reader.Update([](MailSettings& settings) {
        settings.mCurrentAccount = u"reader@example.com"_s;
        settings.mCurrentToAddress = u"to@example.com"_s;
    });
    // The change has to be applied to the file's present contents. Writing maker's stale copy
    // would erase the reader's account.
    maker.Update([](MailSettings& settings) { settings.setCurrentServer(u"smtp.example.com"_s); });

    NetPrefClass stored;
    stored.Read();
    EXPECT_EQ(stored.mCurrentAccount, u"reader@example.com"_s);
    // A write also adds the current address to its list, although the change set only the current
    // one.
    EXPECT_THAT(stored.mToAddress, ElementsAre(u"to@example.com"_s));
    EXPECT_THAT(stored.mSmtpAddress, ElementsAre(u"smtp.example.com"_s));
}

TEST(MailSettings, AChangeWhileAnotherProgramHoldsTheLockWaitsForItWithoutAWord)
{
    QStringList told;
    NivUtil::setAutomaticWriteReporter([&](const QString& path, const QString&) { told << path; });
    test::putFile(gNetPrefFile(), kFile);
    HeldLock other;
    ASSERT_TRUE(other.held());

    gNetPref().Update([](MailSettings& settings) { settings.mCurrentAccount = u"new@example.com"_s; });
    // The file still has the old account. Refresh must put the waiting change on top of what it
    // reads, or the user's entry would vanish from the window.
    gNetPref().Refresh();
    EXPECT_EQ(gNetPref().mCurrentAccount, u"new@example.com"_s) << "a window that reads the file again";
    EXPECT_EQ(test::contentOf(gNetPrefFile()), kFile);

    ASSERT_TRUE(other.release());
    // Nothing is called again here; the waiting change must reach the file by itself once the lock
    // is free.
    EXPECT_TRUE(test::waitUntil([] { return storedAccount() == u"new@example.com"_s; }));
    EXPECT_THAT(told, IsEmpty());
}

TEST(MailSettings, AChangeThatStillWaitsAtQuitIsWrittenThenOrTold)
{
    QStringList told;
    NivUtil::setAutomaticWriteReporter([&](const QString&, const QString& reason) { told << reason; });
    test::putFile(gNetPrefFile(), kFile);
    HeldLock other;
    ASSERT_TRUE(other.held());
    gNetPref().Update([](MailSettings& settings) { settings.mCurrentAccount = u"new@example.com"_s; });

    // The lock is still held, so this last attempt fails and the reason given is that another
    // program is using the file.
    NetPrefModule::FinishNet();
    EXPECT_THAT(told, ElementsAre(u"ほかのプログラムがこのファイルを使っているため、書き込めません。"_s));
    EXPECT_EQ(test::contentOf(gNetPrefFile()), kFile);

    ASSERT_TRUE(other.release());
    // The failed attempt did not discard the change, so finishing again writes it.
    NetPrefModule::FinishNet();
    EXPECT_EQ(storedAccount(), u"new@example.com"_s);
}

TEST(MailSettings, ALockFileThatNoRunningProgramHoldsIsNotWaitedFor)
{
    test::putFile(gNetPrefFile(), kFile);
    // The file exists, but nobody has locked it. Neither its existence nor its recent time may be
    // taken for a held lock.
    QFile left(gNetPrefFile() + u".lock"_s);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    // As a program leaves it that dies a few seconds after it has taken the lock.
    ASSERT_TRUE(left.setFileTime(QDateTime::currentDateTime().addSecs(-5), QFile::FileModificationTime));
    left.close();

    gNetPref().Update([](MailSettings& settings) { settings.mCurrentAccount = u"new@example.com"_s; });
    // Read at once, without waiting for the event loop, so the update must have written straight
    // away.
    NetPrefClass stored;
    stored.Read();
    EXPECT_EQ(stored.mCurrentAccount, u"new@example.com"_s);
}

TEST(MailSettings, ALockThatCannotBeMadeIsToldAsTheDisksFault)
{
    test::putFile(gNetPrefFile(), kFile);
    // The reasons say that the disk is read-only or has no space left, not that another program is
    // using the file.
    const std::pair<test::OwnDisk::State, QString> disks[] = {
        {test::OwnDisk::State::ReadOnly, u"読み出し専用のディスクには書き込めません。"_s},
        {test::OwnDisk::State::Full, u"ディスクの空き容量が足りません。"_s},
    };
    for (const auto& [state, reason] : disks) {
        const test::OwnDisk disk(QFileInfo(gNetPrefFile()).path(), state);
        // Mounting a disk is not possible everywhere, and without one there is nothing to test.
        if (!disk.mounted())
            GTEST_SKIP() << "no disk of its own";
        const Result<> saved =
            gNetPref().Save(gNetPrefFile(), [](MailSettings& settings) { settings.mCurrentAccount = u"new"_s; });
        EXPECT_EQ(saved.reason(), reason);
        // The change stays in force in memory although it could not be saved.
        EXPECT_EQ(gNetPref().mCurrentAccount, u"new"_s);
    }
}

TEST(MailSettings, LoginsStayWithTheirServersWhateverCountsAFileHolds)
{
    // Two servers with no flags, three user names and one password: the counts contradict each
    // other, yet the file is accepted.
    test::putFile(gNetPrefFile(), number(32) + addresses() + '\1' + text("jiro") + text("") + number(-1)
                                      + list({"taro", "jiro", "stray"}) + list({""}));
    gNetPref().Read();

    // A third server must start with an empty login and not pick up the stray third name.
    gNetPref().setCurrentServer(u"three"_s);
    EXPECT_EQ(gNetPref().currentLogin(), SmtpLogin());
    gNetPref().Write();
    // There is one name per server now; the new server's is empty and stray is gone.
    EXPECT_THAT(gNetPref().mSmtpUserName, ElementsAre(u"taro"_s, u"jiro"_s, QString()));

    gNetPref().setCurrentServer(u"One"_s);
    EXPECT_EQ(gNetPref().mCurrentSmtpUsername, u"taro"_s);
}

TEST(MailSettings, AWriteListsOnlyNewAddressesAndUpdatesTheCurrentLogin)
{
    test::putFile(gNetPrefFile(), kFile);
    NetPrefClass& settings = gNetPref();
    settings.Read();
    // This differs from a listed account only in case, so it must not be listed again. The same
    // holds for the server ONE below, whose entry keeps its spelling.
    settings.mCurrentAccount = u"ME@example.com"_s;
    settings.mCurrentToAddress = u"new@example.com"_s;
    settings.setCurrentServer(u"ONE"_s);
    settings.setCurrentLogin({true, u"saburo"_s});
    settings.Write();
    // The second write shows that the new address is not added twice.
    settings.Write();

    EXPECT_THAT(settings.mAccount, ElementsAre(u"me@example.com"_s));
    EXPECT_THAT(settings.mToAddress, ElementsAre(_, _, u"new@example.com"_s));
    EXPECT_THAT(settings.mSmtpAddress, ElementsAre(u"one"_s, u"two"_s));
    EXPECT_THAT(settings.mSmtpUserName, ElementsAre(u"saburo"_s, u"jiro"_s));
    EXPECT_THAT(settings.mSmtpAuthentic, ElementsAre(true, true));
}

TEST(MailPasswords, LiveInTheKeyringUntilTheyAreEmptiedOrTheirServerGoes)
{
    const test::Keyring keyring;
    test::putFile(gNetPrefFile(), kFile);
    NetPrefModule::InitNet();
    // Entry 0 belongs to the server one, while the current password belongs to two, the current
    // server.
    gNetPref().mSmtpPassword[0] = u"first secret"_s;
    gNetPref().mCurrentSmtpPassword = u"秘密"_s;
    gNetPref().Write();
    ASSERT_TRUE(holds(keyring, {u"first secret"_s, u"秘密"_s}));
    EXPECT_EQ(test::contentOf(gNetPrefFile()), kFile);

    // The next run writes before it has fetched anything, as the maker always does.
    NetPrefClass next;
    next.Read();
    // The passwords in next are still empty because they have not been fetched. That must not be
    // taken for a wish to delete them from the keyring.
    next.Write();
    next.fetchPasswords(qApp, [] {});
    ASSERT_TRUE(test::waitUntil([&] { return next.mCurrentSmtpPassword == u"秘密"; }));
    EXPECT_THAT(next.mSmtpPassword, ElementsAre(u"first secret"_s, u"秘密"_s));

    // Now that the password has been fetched, emptying it is a real change and removes it from the
    // keyring.
    next.mCurrentSmtpPassword.clear();
    next.Write();
    EXPECT_TRUE(holds(keyring, {u"first secret"_s}));
    // Removing a server from the history takes its password with it at the next write.
    next.removeFromHistory(AddressKind::Server, 0);
    next.Write();
    EXPECT_TRUE(holds(keyring, {}));
}

TEST(MailPasswords, OnlyALoginTroublesTheKeyringAndEachPasswordOnlyOnceARun)
{
    NetPrefModule::InitNet();
    for (const bool refuses : {true, false}) {
        SCOPED_TRACE(refuses);
        // Each round starts without a file, so nothing from the refusing round reaches the other.
        QFile::remove(gNetPrefFile());
        QStringList requests;
        int answers = 0;
        NetPrefClass settings(std::make_unique<NotingKeyring>(refuses, requests, answers));
        bool told = false;
        settings.whenPasswordsLastForTheRun([&] { told = true; });
        // Lets all answers arrive before the next step, so that the list of requests is complete
        // when it is compared.
        const auto settle = [&] { ASSERT_TRUE(test::waitUntil([&] { return answers == requests.size(); })); };

        // Sends without a login, each after its window opened.
        settings.setCurrentServer(u"plain.example.com"_s);
        for (int send = 0; send < 2; ++send) {
            settings.fetchPasswords(qApp, [] {});
            settings.Refresh();
            settings.Write();
        }
        settle();
        EXPECT_THAT(requests, IsEmpty());

        settings.setCurrentServer(u"login.example.com"_s);
        settings.setCurrentLogin({true, u"taro"_s, {}});
        // The three sends cover a new password, the same one again and a changed one. Only the
        // first and the third need a write.
        for (const QString& password : {u"typed"_s, u"typed"_s, u"typed again"_s}) {
            settings.fetchPasswords(qApp, [] {});
            settle();
            settings.mCurrentSmtpPassword = password;
            settings.Write();
            settle();
        }
        const QString key = u"smtp://taro@login.example.com"_s;
        // After one refusal the keyring is not asked again in this run, neither to read nor to
        // write.
        if (refuses)
            EXPECT_THAT(requests, ElementsAre(u"read "_s + key));
        else
            EXPECT_THAT(requests, ElementsAre(u"read "_s + key, u"write "_s + key, u"write "_s + key));
        EXPECT_EQ(told, refuses);
        // Even without the keyring, the password typed last stays usable in memory.
        EXPECT_EQ(settings.loginOf(u"login.example.com"_s).password, u"typed again"_s);
    }
}

TEST(MailPasswords, FoundInTheFileMoveToTheKeyring)
{
    const test::Keyring keyring;
    test::putFile(gNetPrefFile(), kFileWithPasswords);
    NetPrefModule::InitNet();
    EXPECT_EQ(gNetPref().mCurrentSmtpPassword, u"second secret"_s);
    // The answer of the keyring has not been processed yet. Emptying the file now could lose the
    // passwords if the keyring then failed.
    EXPECT_EQ(test::contentOf(gNetPrefFile()), kFileWithPasswords) << "the keyring does not have them yet";

    // The passwords leave the file once the keyring has taken them.
    ASSERT_TRUE(test::waitUntil([] { return test::contentOf(gNetPrefFile()) == kFile; }));
    EXPECT_THAT(keyring.passwords(), ElementsAre(u"first secret"_s, u"pop secret"_s, u"second secret"_s));
}

TEST(MailPasswords, WithoutAKeyringLastForTheRunAndAreNeverWritten)
{
    test::putFile(gNetPrefFile(), kFileWithPasswords);
    NetPrefModule::InitNet();

    // Requests are carried out in order, so this one's failure comes after that of the others.
    CredentialStore store(u"probe"_s);
    bool failed = false;
    store.write(u"key"_s, u"probe secret"_s, [&](const Result<>& outcome) { failed = !outcome; });
    ASSERT_TRUE(test::waitUntil([&] { return failed; }));
    EXPECT_EQ(test::contentOf(gNetPrefFile()), kFileWithPasswords) << "the only copy is gone";

    // An ordinary write leaves the passwords out of the file, but they remain in memory for this
    // run.
    gNetPref().Write();
    EXPECT_EQ(gNetPref().loginOf(u"one"_s).password, u"first secret"_s);
    EXPECT_EQ(test::contentOf(gNetPrefFile()), kFile);
    // Nothing else may appear among the configuration files, such as a substitute store for the
    // passwords.
    EXPECT_THAT(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                ElementsAre(u"Nivaro Utilities"_s));
}
