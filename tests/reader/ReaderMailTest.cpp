/*
 * Drives the mail window of the reader against a mail server and a settings file made for the
 * test. compose() opens the one window that MailEditWindow::instance() gives, the tests type and
 * click in it by control name, and then compare three places: what the window shows, what the
 * server received and what storedSettings() finds. The fixture's `settings` are the program's
 * state in memory, while a separate NetPrefClass plays another program that shares the file. The
 * last test works without the fixture because it needs a keyring.
 */
#include "reader/compose/ReaderMail.h"

#include "mail/AddManWindow.h"
#include "mail/LoginPanel.h"
#include "support/Keyring.h"
#include "support/MailWindows.h"

#include <QComboBox>
#include <QMessageBox>
#include <QTimer>

using namespace testing;
using reader::MailEditWindow;

namespace {

const QString kManage = u"アドレス管理..."_s;

SmtpLogin loginIn(const QWidget* window)
{
    return test::find<LoginPanel>(window, "LoginPanel")->login();
}

class ReaderMail : public MailWindowsTest {
protected:
    ReaderMail()
        : MailWindowsTest(test::MailServer::Security::Trusted)
    {}

    // Opening again reuses a window that is still there, and with it the text already typed.
    static MailEditWindow* compose(const QString& to = u"hanako@example.com"_s)
    {
        MailEditWindow::instance()->StartShow({}, {}, {.to = to});
        return MailEditWindow::instance();
    }

    /// What `StartShowSendAfter` returns when the user presses that button.
    static std::optional<EmailMessage> sendAfter(const char* button)
    {
        // Has to be queued before the call below, which does not return until the window is done;
        // the timer fires while it waits. The window must be modal by then.
        QTimer::singleShot(0, [button] {
            EXPECT_EQ(QApplication::activeModalWidget(), MailEditWindow::instance());
            test::click(MailEditWindow::instance(), button);
        });
        return MailEditWindow::instance()->StartShowSendAfter({}, {}, {.to = u"later@example.com"_s});
    }
};

} // namespace

TEST_F(ReaderMail, OpensWithTheSettingsAndKeepsWhatWasWritten)
{
    MailEditWindow* window = MailEditWindow::instance();
    window->StartShow();
    expectSoundLayout(window);
    EXPECT_EQ(window->draft(), (MailDraft{{}, u"QRGlyphwell"_s, u"QRGlyphwellについて"_s}));
    EXPECT_EQ(loginIn(window), (SmtpLogin{true, u"taro"_s, u"secret"_s}));

    test::type(window, "MailBodyEF", u"typed"_s);
    test::type(window, "MailAccountEF", u"typed"_s);
    // On reopening, a value passed in wins, the recipient and sender come from the settings, and
    // the typed body stays. The sender typed above is therefore replaced, while "typed" is still
    // the body.
    settings.mCurrentToAddress = u"last@example.com"_s;
    MailEditWindow::instance()->StartShow({}, {}, {.subject = u"given"_s});
    EXPECT_EQ(window->draft(), (MailDraft{u"last@example.com"_s, u"given"_s, u"typed"_s}));
    EXPECT_EQ(test::textOf(window, "MailAccountEF"), u"taro@example.com"_s);

    // Closing ends what was kept, so the next instance has the default subject again. It is asked
    // for anew instead of through the old pointer.
    window->close();
    EXPECT_EQ(MailEditWindow::instance()->draft().subject, u"QRGlyphwell"_s);
}

TEST_F(ReaderMail, SendLogsInAndClosesBothWindows)
{
    MailEditWindow* window = MailEditWindow::instance();
    window->StartShow(folder.write(u"tune.bin"_s, "melo"), u"application/x-mld"_s, {.to = u"hanako@example.com"_s});
    // An empty password disables sending while a login is asked for.
    test::type(window, "SmtpPassWordEF", {});
    EXPECT_FALSE(test::find(window, "SendMailBB")->isEnabled());
    test::type(window, "SmtpPassWordEF", u"new secret"_s);
    test::click(window, "SendMailBB");
    // The window hides as soon as sending starts, and the modal progress window takes its place
    // until the mail is through.
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(theShown<EmailWindow>()->isModal());

    const test::ReceivedMail mail = server.takeMail();
    EXPECT_EQ(mail.attachmentType, u"application/x-mld"_s);
    EXPECT_THAT(server.logins, ElementsAre(test::ReceivedLogin{u"taro"_s, u"new secret"_s, true}));
    EXPECT_TRUE(progressCloses());
    EXPECT_THAT(test::shownWindows<MailEditWindow>(), IsEmpty());
    EXPECT_EQ(storedSettings().mCurrentToAddress, u"hanako@example.com"_s);
    // Searches for "secret", which also finds the "new secret" typed above.
    EXPECT_FALSE(test::contentOf(NetPrefModule::gNetPrefFile()).contains("secret"));
}

TEST_F(ReaderMail, ShowsAndKeepsWhatTheOtherProgramSavedSinceItsStart)
{
    // The file must exist before the other program reads it, changes it and writes it back.
    settings.Write();
    NetPrefClass other;
    other.Read();
    other.mCurrentAccount = u"new@example.com"_s;
    other.mCurrentToAddress = u"other@example.com"_s;
    other.Write();

    // `settings` still holds the old sender here, so the new one can only come from reading the
    // file again on opening.
    MailEditWindow* window = compose(u"hanako@example.com"_s);
    EXPECT_EQ(test::textOf(window, "MailAccountEF"), u"new@example.com"_s);
    EXPECT_EQ(rowsOf(window, "ToAddressListPM").value(0), u"other@example.com"_s);
    test::click(window, "SendMailBB");
    EXPECT_TRUE(progressCloses());
    EXPECT_EQ(server.takeMail().sender, u"new@example.com"_s);
    // Both programs' recipients are kept: the one used for this mail is added behind the one
    // already stored.
    EXPECT_THAT(storedSettings().mToAddress, ElementsAre(u"other@example.com"_s, u"hanako@example.com"_s));
    EXPECT_THAT(storedSettings().mAccount, ElementsAre(u"taro@example.com"_s, u"new@example.com"_s));
}

TEST_F(ReaderMail, ASendStoresOnlyWhatItsWindowChangedAndMailsWhatItShows)
{
    settings.Write();
    MailEditWindow* window = compose(u"hanako@example.com"_s);
    // Unlike in the test before, the file changes while the window is already open. The mail goes
    // out as the window shows it, from taro, but storing must not put taro back over the other
    // program's sender and server.
    NetPrefClass other;
    other.Read();
    other.Update([](MailSettings& stored) {
        stored.mCurrentAccount = u"other@example.com"_s;
        stored.setCurrentServer(u"smtp.example.com"_s);
    });

    test::click(window, "SendMailBB");
    const test::ReceivedMail mail = server.takeMail();
    EXPECT_EQ(mail.sender, u"taro@example.com"_s);
    EXPECT_THAT(server.logins, ElementsAre(test::ReceivedLogin{u"taro"_s, u"secret"_s, true}));
    EXPECT_TRUE(progressCloses());
    const MailSettings stored = storedSettings();
    EXPECT_EQ(stored.mCurrentAccount, u"other@example.com"_s);
    EXPECT_EQ(stored.mCurrentSmtpAddress, u"smtp.example.com"_s);
    // The login belongs to the stored server, so it is jiro's and not the one just used.
    EXPECT_EQ(stored.currentLogin().userName, u"jiro"_s);
    EXPECT_EQ(stored.mCurrentToAddress, u"hanako@example.com"_s) << "the window showed another recipient";
}

TEST_F(ReaderMail, ComesBackWithTheMailAfterAFailureOrACancel)
{
    MailEditWindow* window = compose();
    // Switches the login off, which is why the server has seen none at the end.
    test::click(window, "AuthCB");
    test::type(window, "MailBodyEF", u"苦労して書いた本文"_s);

    // The first recipient is refused by the server, which is a failure. The second leaves the
    // connection waiting after the greeting, so the same button then cancels a mail that is still
    // under way.
    const std::pair<QString, QString> cases[] = {
        {u"unknown@example.com"_s,
         u"SMTPサーバー「%1」が宛先「unknown@example.com」を受け付けないため、メールはどの宛先にも送っていません（"
         u"サーバーの応答: 550 No such user Try another address）"_s.arg(server.host())},
        {u"stall@example.com"_s, u"Connected...mail.example.com ready"_s},
    };
    for (const auto& [recipient, status] : cases) {
        test::type(window, "MailAddressEF", recipient);
        test::click(window, "SendMailBB");
        ASSERT_TRUE(statusBecomes(status));
        test::click(theShown<EmailWindow>(), "BevelButton1");
        // It must be the same window, not a new one filled in again, for the body to survive both
        // rounds.
        ASSERT_EQ(theShown<MailEditWindow>(), window);
        EXPECT_EQ(window->draft().body, u"苦労して書いた本文"_s);
    }
    EXPECT_THAT(server.logins, IsEmpty());
}

TEST_F(ReaderMail, TheLoginFollowsTheServer)
{
    MailEditWindow* window = compose();
    test::type(window, "MailSMTPEF", u"stranger.example.com"_s);
    // An unknown server gets an empty login, so that the password of another server is not offered
    // to it.
    EXPECT_EQ(loginIn(window), SmtpLogin());

    chooseRow(window, "SmtpListPM", u"smtp.example.com"_s);
    EXPECT_EQ(loginIn(window), (SmtpLogin{true, u"jiro"_s, u"other secret"_s}));

    // A server passed in on opening counts like a typed one and clears jiro's login.
    window->StartShow({}, {}, {.smtp = u"stranger.example.com"_s});
    EXPECT_EQ(loginIn(window), SmtpLogin());
}

TEST_F(ReaderMail, SendAfterReturnsOnlyTheMailOfThisCall)
{
    // The mail is handed back to the caller instead of being sent, yet its recipient is stored as
    // after a sending.
    const std::optional<EmailMessage> message = sendAfter("SendMailBB");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->recipient, u"later@example.com"_s);
    EXPECT_THAT(test::shownWindows<QWidget>(), IsEmpty());
    EXPECT_EQ(storedSettings().mCurrentToAddress, u"later@example.com"_s);
    // A cancel returns nothing, even though the call before it produced a mail.
    EXPECT_FALSE(sendAfter("CancelBB"));

    // This result is dropped on purpose: the ordinary sending after it must reach the server with
    // its own recipient, not end up as a returned mail or with the earlier address.
    ASSERT_TRUE(sendAfter("SendMailBB"));
    test::click(compose(), "SendMailBB");
    EXPECT_THAT(server.takeMail().recipients, ElementsAre(u"hanako@example.com"_s));
}

TEST_F(ReaderMail, TheManagerRemovesAddressesOnlyOnOk)
{
    // The separator and the manager's caption are also stored as addresses here. Opening the
    // window takes them out, which leaves three, while the duplicate "a" stays.
    settings.mToAddress = {u"a"_s, u"-"_s, u"b"_s, kManage, u"a"_s};
    MailEditWindow* window = compose();
    EXPECT_THAT(rowsOf(window, "ToAddressListPM"), ElementsAre(u"a"_s, u"b"_s, u"a"_s, u"-"_s, kManage));

    // The first round leaves with PushButton5, which discards the removals, so the second still
    // starts with three addresses. PushButton4 then applies them.
    for (const char* button : {"PushButton5", "PushButton4"}) {
        EXPECT_THAT(settings.mToAddress, SizeIs(3));
        chooseRow(window, "AccountListPM", kManage);
        auto* manager = theShown<AddManWindow>();
        expectSoundLayout(manager);
        // Row 1 is "b", so removing it leaves the two equal addresses around it.
        test::find<QComboBox>(manager, "ToAddressListPM")->setCurrentIndex(1);
        for (const char* remove : {"PushButton1", "PushButton2", "PushButton2", "PushButton3"})
            test::click(manager, remove);
        EXPECT_EQ(test::textOf(manager, "SmtpListPM"), server.host());
        test::click(manager, button);
    }

    EXPECT_THAT(rowsOf(window, "ToAddressListPM"), ElementsAre(u"a"_s, u"a"_s, u"-"_s, kManage));
    const MailSettings stored = storedSettings();
    EXPECT_THAT(stored.mAccount, ElementsAre(u"taro@example.com"_s)) << "the current sender comes back";
    // Servers and user names are parallel lists and must shrink together: one of each is left.
    EXPECT_THAT(stored.mSmtpAddress, ElementsAre(server.host()));
    EXPECT_THAT(stored.mSmtpUserName, ElementsAre(u"taro"_s));
}

TEST_F(ReaderMail, SaysOnceThatWithoutAKeyringAPasswordLastsForTheRun)
{
    // Collects the message boxes that are open at the moment of the call, so it has to be asked
    // again after each step.
    const auto notices = [] {
        QStringList texts;
        for (const QMessageBox* box : test::shownWindows<QMessageBox>())
            texts << box->text();
        return texts;
    };
    // The notice follows the first sending and has to be closed here, or it would still be counted
    // after the second.
    for (int send = 0; send < 2; ++send) {
        test::click(compose(), "SendMailBB");
        server.takeMail();
        ASSERT_TRUE(progressCloses());
        if (send == 0) {
            ASSERT_TRUE(test::waitUntil([&] { return !notices().isEmpty(); }));
            ASSERT_EQ(notices().size(), 1);
            EXPECT_TRUE(notices().first().contains(u"Scanmoorを終了するまで"_s));
            theShown<QMessageBox>()->close();
        }
    }
    EXPECT_THAT(notices(), IsEmpty());
    // Both mails logged in with the password, so it was still known for the second one without a
    // keyring.
    EXPECT_THAT(server.logins, Each(Field(&test::ReceivedLogin::password, u"secret"_s)));
}

TEST(ReaderMailPasswords, OneFromAnEarlierRunAppearsInTheWindow)
{
    // Declared first and so destroyed last, after the window and the settings that use it.
    const test::Keyring keyring;
    NetPrefModule::InitNet();
    NetPrefClass earlierRun;
    // The server comes before the login, because a login is stored for the current server.
    earlierRun.setCurrentServer(u"smtp.example.com"_s);
    earlierRun.setCurrentLogin({true, u"taro"_s, u"secret"_s});
    earlierRun.Write();

    // Plays the start of the next run: the program's own settings are read from what the earlier
    // run wrote.
    NetPrefModule::gNetPref().Read();
    // No fixture closes the window here, so the test owns it.
    const std::unique_ptr<MailEditWindow> window(MailEditWindow::instance());
    window->StartShow();
    // The password may arrive after the window is shown, hence the waiting.
    EXPECT_TRUE(test::waitUntil([&] { return loginIn(window.get()) == SmtpLogin{true, u"taro"_s, u"secret"_s}; }));
}
