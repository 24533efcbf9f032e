/*
 * Drives the preferences window from the program's menu and compares the choices made there with
 * what reads back afterwards. A test opens the dialog, changes fields, presses a button, then
 * reads the settings files anew or looks at gPref() and gNetPref(). These globals and the files
 * are the state that the tests share with the program, so a value the dialog should show has to be
 * set before it opens.
 */
#include "maker/prefs/PreferWindow.h"

#include "mail/NetPref.h"
#include "maker/MakerFixture.h"
#include "maker/prefs/PreferModule.h"
#include "platform/FileCodes.h"
#include "platform/Files.h"
#include "support/LayoutFaults.h"
#include "support/MailServer.h"
#include "support/Scratch.h"

#include <QComboBox>
#include <QLineEdit>

using namespace testing;
using maker::PreferModule::gPref;
using NetPrefModule::gNetPref;

namespace {

class Preferences : public test::MakerFixture {
protected:
    // Takes the first shown preferences window, so an earlier one must have gone before this is
    // called again; the loops below rely on the button closing it.
    QWidget* openPreferences()
    {
        test::choose(window, "FilePrefer");
        return test::shownWindows<maker::PreferWindow>().at(0);
    }

    // Deletes the objects that wait for deleteLater() now, while the fixture still exists; gtest
    // destroys the fixture after TearDown().
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Reads into a fresh object, so the result comes from the file and not from the values gPref()
    // holds in memory.
    static maker::PreferClass storedPreferences()
    {
        maker::PreferClass stored;
        stored.Read();
        return stored;
    }
};

// setCurrentText() on a popup that cannot be edited does nothing when no row has that text, so a
// misspelled row shows up only in a later check.
void select(QWidget* dialog, QAnyStringView popup, const QString& row)
{
    test::find<QComboBox>(dialog, popup)->setCurrentText(row);
}

} // namespace

TEST_F(Preferences, OnlyOkStoresAndWritesThem)
{
    // The order matters: the checks at the top of the second pass prove that Cancel changed
    // neither gPref() nor the mail file, and the popup must show 20 again although 5 was chosen
    // before.
    for (const char* button : {"CancelBB", "OkBB"}) {
        EXPECT_EQ(gPref(), maker::PreferClass());
        EXPECT_FALSE(QFile::exists(NetPrefModule::gNetPrefFile()));

        QWidget* dialog = openPreferences();
        EXPECT_TRUE(dialog->isModal());
        EXPECT_THAT(test::layoutFaults(dialog), IsEmpty());
        EXPECT_THAT(test::mnemonicFaults(dialog), IsEmpty());
        EXPECT_EQ(test::textOf(dialog, "RecentPM"), u"20"_s);
        select(dialog, "RecentPM", u"5"_s);
        select(dialog, "MixTypePM", u"タイプ２"_s);
        // This popup works like a command: it shows no text after the choice, which turns up as
        // the creator 8BIM once OK has stored it.
        select(dialog, "PopupMenu1", u"Photoshop"_s);
        EXPECT_EQ(test::textOf(dialog, "PopupMenu1"), QString());
        test::click(dialog, "RenderCB");
        test::click(dialog, button);
    }

    const maker::PreferClass stored = storedPreferences();
    EXPECT_EQ(stored.mResentCount, 5);
    EXPECT_EQ(stored.mAddMixType, MixLayout::Interleaved);
    EXPECT_EQ(stored.exportSettings.mQrExpCreator, u"8BIM"_s);
    EXPECT_FALSE(stored.mUseOldRenderer);
    EXPECT_FALSE(QFile::exists(NetPrefModule::gNetPrefFile())) << "the mail settings were not touched";
}

TEST_F(Preferences, OkStoresOnlyTheMailValuesThatTheUserChangedInTheWindow)
{
    // A null field means that nothing is typed. Then both values of the other writer survive; in
    // the other two cases the typed value wins and its neighbour still comes from the other
    // writer.
    const struct {
        const char* field;
        QString typed;
        QString account;
        QString server;
    } cases[] = {
        {nullptr, {}, u"other@example.com"_s, u"other.example.com"_s},
        {"MailSMTPEF", u"mine.example.com"_s, u"other@example.com"_s, u"mine.example.com"_s},
        {"MailAccountEF", u"mine@example.com"_s, u"mine@example.com"_s, u"other.example.com"_s},
    };
    for (const auto& [field, typed, account, server] : cases) {
        QWidget* dialog = openPreferences();
        // Changes the file through a second object while the dialog is open. Done before opening,
        // the dialog would already show these values, and the test could not tell a changed field
        // from an untouched one.
        NetPrefClass other;
        other.Read();
        other.Update([](MailSettings& settings) {
            settings.mCurrentAccount = u"other@example.com"_s;
            settings.setCurrentServer(u"other.example.com"_s);
        });
        if (field)
            test::type(dialog, field, typed);
        test::click(dialog, "OkBB");

        NetPrefClass stored;
        stored.Read();
        // Streaming the null field of the first case is allowed: gtest prints a null pointer as
        // (null).
        EXPECT_EQ(stored.mCurrentAccount, account) << field;
        EXPECT_EQ(stored.mCurrentSmtpAddress, server) << field;
    }
}

TEST_F(Preferences, OkOnAFullDiskSaysThatTheSettingsWereNotSavedAndNamesEachFile)
{
    QWidget* dialog = openPreferences();
    // setText() emits no textEdited signal, unlike typing, yet the value must count as changed.
    test::find<QLineEdit>(dialog, "MailSMTPEF")->setText(u"smtp.example.com"_s);
    {
        // The block ends the shortage right after the click, so the checks run with a normal disk.
        const test::FullDisk full;
        test::click(dialog, "OkBB");
    }
    // Two files fail but one message reports both. ASSERT stops here because the next line indexes
    // the list.
    ASSERT_THAT(desktop.messages, SizeIs(1));
    const QString message = desktop.messages[0];
    EXPECT_TRUE(message.startsWith(u"設定を保存できませんでした。"_s)) << message.toStdString();
    EXPECT_FALSE(message.contains(u"自動"_s)) << "the user pressed OK";
    for (const QString& file : {u"「Preference002.prf」"_s, u"「NetPrefFile0002.prf」"_s})
        EXPECT_TRUE(message.contains(file)) << message.toStdString();
    EXPECT_EQ(gNetPref().mCurrentSmtpAddress, u"smtp.example.com"_s) << "the settings hold for the run";
}

TEST_F(Preferences, OkWhereAFileStandsInPlaceOfTheSettingsFolderSaysSoForEachFile)
{
    QWidget* dialog = openPreferences();
    test::type(dialog, "MailSMTPEF", u"smtp.example.com"_s);
    // Both settings files lie below this folder, so one file in its place blocks the two of them.
    // The folder has to be gone before a file can take its name.
    const QString shared = platform::preferencesFolder().filePath(u"Nivaro Utilities"_s);
    ASSERT_TRUE(QDir(shared).removeRecursively());
    test::putFile(shared, "in the way");
    test::click(dialog, "OkBB");

    ASSERT_THAT(desktop.messages, SizeIs(1));
    const QString reason = u"「Nivaro Utilities」がフォルダではなくファイルです。"_s;
    // The two-argument arg() fills both places in one pass. The first expected part reads
    // 「Preference002.prf」: followed by the reason.
    for (const QString& file : {u"Preference002.prf"_s, u"NetPrefFile0002.prf"_s})
        EXPECT_TRUE(desktop.messages[0].contains(u"「%1」: %2"_s.arg(file, reason)))
            << desktop.messages[0].toStdString();
}

TEST_F(Preferences, AnOddRecentCountBecomesOneOfTheRows)
{
    // 1 rises to the row 5, 999 falls to 30, and 12, between the rows 10 and 20, becomes 10. OK is
    // pressed without touching the popup, so the dialog itself makes the correction.
    for (const auto& [count, row] : {std::pair(1, 5), std::pair(12, 10), std::pair(999, 30)}) {
        gPref().mResentCount = count;
        test::click(openPreferences(), "OkBB");
        EXPECT_EQ(storedPreferences().mResentCount, row);
    }
}

TEST_F(Preferences, OkRemakesTheSymbolsInTheNewLayout)
{
    clickToolbar(u"Address"_s);
    selectRow("KisyuPM", 3);
    awaitMaking();
    // The separator must be there first, or its absence at the end would prove nothing.
    ASSERT_TRUE(textOf("ResultDataEF").contains(u"--DOCOMO--"));

    QWidget* dialog = openPreferences();
    select(dialog, "MixTypePM", u"タイプ２"_s);
    test::click(dialog, "OkBB");
    // Nothing is edited in the main window after OK, so the separator can vanish only if OK itself
    // starts a new making. That runs later, hence the wait.
    EXPECT_TRUE(test::waitUntil([this] { return !textOf("ResultDataEF").contains(u"--DOCOMO--"); }));
}

TEST_F(Preferences, ADroppedBundleOrFileGivesItsCreator)
{
    QWidget* dialog = openPreferences();
    // PkgInfo holds a four-character type followed by a four-character creator: APPL, then VIEW.
    test::putFile(folder.path(u"Viewer.app/Contents/PkgInfo"_s), "APPLVIEW");
    ASSERT_TRUE(test::dropFiles(dialog, {folder.path(u"Viewer.app"_s)}));
    // A plain folder is accepted as a drop but has no creator to give, so the field keeps VIEW.
    ASSERT_TRUE(test::dropFiles(dialog, {folder.path()}));
    EXPECT_EQ(test::textOf(dialog, "QRCreatorEF"), u"VIEW"_s);

    const QString file = folder.write(u"picture"_s, "x");
    platform::setCreatorCode(file, u"PICT"_s);
    ASSERT_TRUE(test::dropFiles(dialog, {file}));
    // Compares with the code read back from the file, not with the literal PICT, so the test
    // follows whatever the platform stored.
    EXPECT_EQ(test::textOf(dialog, "QRCreatorEF"), platform::creatorCode(file));
    dialog->close();
}

TEST_F(Preferences, AnAccountAndAServerLetTheMailPageSend)
{
    test::MailServer server;
    gNetPref().setCurrentServer(u"old.example.com"_s);
    gNetPref().setCurrentLogin({true, u"jiro"_s});
    gNetPref().Write();
    clickToolbar(u"Mail"_s);
    // A server and a login are stored but no account, and that is not enough to send.
    EXPECT_FALSE(test::menuItem(window, "FileSend")->isEnabled());

    QWidget* dialog = openPreferences();
    test::type(dialog, "MailAccountEF", u"taro@example.com"_s);
    test::type(dialog, "MailSMTPEF", server.host());
    test::click(dialog, "OkBB");
    // The login stays with the old server: the new one gets its own entry with an empty user name.
    EXPECT_THAT(gNetPref().mSmtpUserName, ElementsAre(u"jiro"_s, QString()));

    test::type(window, "MailAddressEF", u"hanako@example.com"_s);
    test::type(window, "MailSubjectEF", u"表題"_s);
    test::type(window, "MailBodyEF", u"本文[(d)E63E]\n"_s);
    test::choose(window, "FileSend");
    const test::ReceivedMail mail = server.takeMail();
    EXPECT_EQ(mail.sender, u"taro@example.com"_s);
    EXPECT_THAT(mail.recipients, ElementsAre(u"hanako@example.com"_s));
    EXPECT_EQ(mail.headers[u"Subject"_s], u"表題"_s);
    // The emoji notation travels as plain text and is not converted for mail.
    EXPECT_EQ(mail.body, u"本文[(d)E63E]\n"_s);

    // The draft passes to the next window, which can send the same body without new input.
    replaceWindow();
    test::click(window, "SendMailBB");
    EXPECT_EQ(server.takeMail().body, mail.body);
    QApplication::closeAllWindows();
}
