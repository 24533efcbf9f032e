/*
 * Drives the maker and the reader under two window managers and checks which window their palette,
 * compose and send windows name as owner. The fixture writes the mail settings before a test
 * starts a program, so that sending fails and the send window stays up to be examined. Each test
 * notes the id of the expected owner with `windowId`, opens the next window by mouse or key, and
 * compares through `expectOwned`. Compose and send windows share one title, so `awaitSendWindow`
 * has to come between sending and the check.
 */
#include "desktop/OnADesktop.h"
#include "mail/MailSettingsFormat.h"
#include "maker/Fields.h"

using namespace landmarks;
using namespace test;

namespace {

const QString kPalette = u"絵文字"_s;
/// The compose windows and the send windows have this title.
const QString kMailWindow = u"メール送信"_s;
constexpr int kSendWindowWidth = 302;

/// Which window each of the programs' windows names as its owner, under managers that read the owner differently.
struct Owners : OnADesktop, testing::WithParamInterface<QString> {
    Owners()
        : OnADesktop(DesktopKind{GetParam(), {1600, 1000}})
    {
        // Nothing listens at that server, so that a send window stays with the reason.
        MailSettings settings;
        settings.mCurrentAccount = u"me@example.com"_s;
        settings.setCurrentServer(u"127.0.0.1"_s);
        ByteWriter stream;
        stream.writeInt32(mail::kSettingsVersion);
        mail::writeSettingsFields(stream, settings);
        putFile(settingsPath(u"Internet/NetPrefFile0002.prf"_s), stream.bytes());
    }

    /// A window may name its owner a moment after it is shown.
    void expectOwned(const QString& title, const QString& ownerId)
    {
        // Kept outside the condition so that the failure message can tell the last owner seen.
        QString owner;
        EXPECT_TRUE(waitUntil([&] { return (owner = person.ownerOf(title)) == ownerId; }))
            << title.toStdString() << " is owned by " << owner.toStdString() << ", not by " << ownerId.toStdString();
    }

    // `await` cannot tell the send window from the compose window of the same title, so the width
    // of the front window decides. A time-out is recorded as a failure, but ASSERT_TRUE leaves
    // just this function and the caller goes on.
    void awaitSendWindow()
    {
        ASSERT_TRUE(waitUntil([&] { return person.windowPlace().width() == kSendWindowWidth; }));
    }
};

// The manager's name becomes the last part of the test's name, so a new value may hold nothing but
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Desktops, Owners, testing::Values(u"openbox"_s, u"icewm"_s),
                         [](const testing::TestParamInfo<QString>& manager) { return manager.param.toStdString(); });

} // namespace

TEST_P(Owners, TheMakersSendWindowsAreOwnedByTheDocumentOrDrawingAndThePaletteByNeither)
{
    constexpr QPoint kMailToolbarItem(190, 47);
    constexpr QPoint kPanelSend(317, 454);
    constexpr QPoint kProgressCancel(247, 23);
    constexpr QPoint kComposeRecipient(150, 16);
    constexpr QPoint kDrawingComposeSend(246, 353);
    // Both files have to be in place before the maker starts below.
    putFile(settingsPath(u"QRGlyphwell/MainWinInfo001.prf"_s), ints({1, 400, 100, 635, 530}) + hex("00 01"));
    putFile(settingsPath(u"QRGlyphwell/EmojiWinInfo001.prf"_s), ints({1, 1100, 150, 300, 415, 0}));
    person.start(kMaker, kMakerWindow);
    const QString document = person.windowId(kMakerWindow);
    expectOwned(kPalette, document);

    person.click(kMailToolbarItem);
    person.click(kPanelSend);
    awaitSendWindow();
    expectOwned(kMailWindow, document);
    expectOwned(kPalette, document);
    // The maker must be in front again before the menu is used, since clicks are relative to the
    // front window.
    person.click(kProgressCancel);
    person.await(kMakerWindow);

    person.chooseFromMenu(kFileMenu, kNewDrawingItem);
    person.await(kNewDrawingWindow);
    // From here on the palette is expected to have changed its owner from the document to the
    // drawing.
    const QString drawing = person.windowId(kNewDrawingWindow);
    expectOwned(kPalette, drawing);
    person.press(u"ctrl+m"_s);
    person.await(kMailWindow);
    expectOwned(kMailWindow, drawing);
    expectOwned(kPalette, drawing);
    person.click(kComposeRecipient);
    person.type(u"friend@example.com"_s);
    person.click(kDrawingComposeSend);
    awaitSendWindow();
    expectOwned(kMailWindow, drawing);
    expectOwned(kPalette, drawing);
}

TEST_P(Owners, TheReadersSendWindowIsOwnedByTheDocumentWhoseMailItSends)
{
    person.start(kReader, u"mail.png"_s, {mailSymbolFile()});
    const QString decoding = person.windowId(u"mail.png"_s);
    person.click(kReaderMailButton);
    person.await(kMailWindow);
    sendToNoServer();
    // Without this wait the check below could pass on the compose window, which is found by the
    // same title.
    awaitSendWindow();
    expectOwned(kMailWindow, decoding);
}
