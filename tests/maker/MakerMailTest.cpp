/*
 * Sends mails from the maker to a test server and compares what arrives, what the windows show and
 * what the settings keep. sendMail goes straight to a progress window, while compose opens an edit
 * window whose SendMailBB leads to the same kind of progress window. Sending runs on after the
 * call, so the tests wait for a status text, a mail at the server or the closing of the progress
 * window.
 */
#include "maker/window/MakerMail.h"

#include "support/MailWindows.h"

#include <QProgressBar>

using namespace testing;

namespace {

class MakerMail : public MailWindowsTest {
protected:
    maker::MailEditWindow* compose()
    {
        auto* window = new maker::MailEditWindow;
        window->setDraft({u"hanako@example.com"_s, u"図面"_s, u"本文\n"_s});
        window->StartShow(picture);
        return window;
    }

    // The initializer can use `folder` because the base class is constructed before this member.
    const QString picture = folder.write(u"drawing.gif"_s, "GIF89a");
};

} // namespace

TEST_F(MakerMail, APlainMailGoesOutWithoutALoginAndItsWindowClosesByItself)
{
    maker::sendMail({u"hanako@example.com"_s, u"表題"_s, u"本文\n"_s});
    auto* progress = theShown<EmailWindow>();
    EXPECT_FALSE(progress->isModal());
    EXPECT_EQ(test::textOf(progress, "StatusST"), u"送信準備..."_s);

    ASSERT_TRUE(statusBecomes(u"送信完了..."_s));
    const auto* bar = test::find<QProgressBar>(progress, "SendPB");
    // Both values are copied while the window is still there, since it closes by itself after this
    // status. They can be compared only later, when the server has told the size of the mail.
    const std::pair shown(bar->value(), bar->maximum());
    EXPECT_TRUE(progressCloses());

    const test::ReceivedMail mail = server.takeMail();
    EXPECT_THAT(shown, Pair(mail.data.size(), mail.data.size()));
    EXPECT_EQ(mail.sender, u"taro@example.com"_s);
    EXPECT_EQ(mail.headers[u"X-Mailer"_s], u"Program 1.2"_s);
    EXPECT_TRUE(mail.data.contains("Content-Type: text/plain; charset=\"ISO-2022-JP\"\r\n"));
    EXPECT_THAT(server.logins, IsEmpty());
}

TEST_F(MakerMail, CancelCutsOneSendAndLeavesTheOthers)
{
    maker::sendMail({u"stall@example.com"_s});
    // Looked up before the second send, while there is just one progress window, so that the click
    // below surely hits the stalled one.
    auto* stalled = theShown<EmailWindow>();
    ASSERT_TRUE(statusBecomes(u"接続..."_s));

    maker::sendMail({u"hanako@example.com"_s});
    test::click(stalled, "BevelButton1");
    EXPECT_THAT(server.takeMail().recipients, ElementsAre(u"hanako@example.com"_s));
    EXPECT_TRUE(test::waitUntil([&] { return server.closedSessions == 2; }));
    EXPECT_TRUE(progressCloses());
}

TEST_F(MakerMail, AFailureStaysOnTheStatusLineInFull)
{
    // The line break would end the SMTP command in the middle of the address and make DATA a
    // command of its own, so the address has to be refused as a whole.
    maker::sendMail({u"hanako@example.com\r\nDATA"_s});
    EXPECT_TRUE(statusBecomes(u"宛先のアドレスが正しくありません..."_s));
    expectSoundLayout(theShown<EmailWindow>());
    test::click(theShown<EmailWindow>(), "BevelButton1");

    // Four characters repeated 12 times give a name of 48, long enough to strain the layout. No
    // such file is written, so reading the attachment fails.
    const QString name = u"長い名前"_s.repeated(12);
    auto* window = compose();
    window->StartShow(folder.path(name));
    test::click(window, "SendMailBB");
    EXPECT_TRUE(statusBecomes(u"添付ファイル「%1」を読み込めません..."_s.arg(name)));
    expectSoundLayout(theShown<EmailWindow>());
}

TEST_F(MakerMail, AServerThatWantsEncryptionIsToldAsOneThatTheMakerCannotSendThrough)
{
    settings.mCurrentAccount = u"needs-tls@example.com"_s;
    maker::sendMail({u"hanako@example.com"_s});
    EXPECT_TRUE(
        statusBecomes(u"SMTPサーバー「%1」は暗号化（STARTTLS）を求めているため、メールを送れません。QRGlyphwellは"
                      u"暗号化もログインもせずに送ります。暗号化もログインも求めないSMTPサーバーを使ってください"
                      u"（サーバーの応答: 530 5.7.0 Must issue a STARTTLS command first）"_s.arg(server.host())));
    expectSoundLayout(theShown<EmailWindow>());
}

TEST_F(MakerMail, SendStoresTheFieldsAndMailsThePicture)
{
    settings.setCurrentServer(u"smtp.example.com"_s);
    auto* window = compose();
    expectSoundLayout(window);
    MailDraft kept;
    QObject::connect(window, &maker::MailEditWindow::sending, [&](const MailDraft& draft) { kept = draft; });
    // The typed host replaces the current one for this send as well as in the settings: the mail
    // reaches the test server although smtp.example.com was current when the window opened.
    test::type(window, "MailSMTPEF", u"localhost"_s);
    test::click(window, "SendMailBB");

    EXPECT_THAT(test::shownWindows<maker::MailEditWindow>(), IsEmpty());
    EXPECT_EQ(kept, (MailDraft{u"hanako@example.com"_s, u"図面"_s, u"本文\n"_s}));
    const MailSettings stored = storedSettings();
    EXPECT_THAT(stored.mToAddress, ElementsAre(u"hanako@example.com"_s));
    EXPECT_EQ(stored.mCurrentSmtpAddress, u"localhost"_s);
    EXPECT_THAT(stored.mSmtpUserName, ElementsAre(u"jiro"_s, u"taro"_s, QString()));

    const test::ReceivedMail mail = server.takeMail();
    EXPECT_EQ(mail.attachmentName, u"drawing.gif"_s);
    EXPECT_EQ(mail.attachment, "GIF89a");
    EXPECT_TRUE(QFile::exists(picture));
}

TEST_F(MakerMail, PopupsOfferTheListsAndSendNeedsAllThreeAddresses)
{
    auto* window = compose();
    EXPECT_FALSE(test::find(window, "ToAddressListPM")->isEnabled());
    EXPECT_THAT(rowsOf(window, "SmtpListPM"), ElementsAre(u"smtp.example.com"_s, server.host()));
    chooseRow(window, "SmtpListPM", u"smtp.example.com"_s);
    EXPECT_EQ(test::textOf(window, "MailSMTPEF"), u"smtp.example.com"_s);

    for (const char* field : {"MailAddressEF", "MailAccountEF", "MailSMTPEF"}) {
        EXPECT_TRUE(test::find(window, "SendMailBB")->isEnabled());
        test::type(window, field, {});
        EXPECT_FALSE(test::find(window, "SendMailBB")->isEnabled()) << field;
        // Filling the field again has to enable the button for the next round, whose first check
        // would fail otherwise.
        test::type(window, field, u"x"_s);
    }
}

TEST_F(MakerMail, OnlyCancelDeletesThePicture)
{
    // Plain closing comes first because both windows share one picture file, which is gone after
    // the cancel.
    compose()->close();
    EXPECT_TRUE(QFile::exists(picture));
    test::click(compose(), "CancelBB");
    EXPECT_FALSE(QFile::exists(picture));
    EXPECT_THAT(test::shownWindows<maker::MailEditWindow>(), IsEmpty());
}
