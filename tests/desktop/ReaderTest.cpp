/*
 * Runs the reader, and in many tests the maker too, as real processes on a desktop, works them by
 * mouse and keyboard through `person`, and checks what their windows show. A test first makes its
 * input as symbol files, settings or X selections held by helper processes, then acts, then waits
 * until a field holds the expected text. Fields are read by copying them to the clipboard, so a
 * test that also puts the clipboard under a stopped program must take it back before it reads.
 * Nearly every step waits for a window, a popup or a selection owner, since the programs answer in
 * their own time.
 */
#include "desktop/OnADesktop.h"
#include "engine/QRCodeClass.h"
#include "engine/Symbols.h"
#include "helpers/SettingsFile.h"
#include "mail/MailSettingsFormat.h"
#include "platform/GifWriter.h"
#include "platform/Picture.h"

#include <QUrl>

#include <xcb/xcb.h>

#include <csignal>

using namespace landmarks;

namespace {

// Its helpers that return a value check with EXPECT, because ASSERT returns without one and
// compiles only in a void function. After a failed wait they therefore go on and return what they
// have.
struct Reader : OnADesktop {
    /// The reader's windows on the screen.
    QStringList windows()
    {
        // The name is a regular expression matched against titles, so a window whose title starts
        // with something else, such as the name of an opened file, is not counted.
        const QByteArray ids =
            person.desktop().run(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^Scanmoor"_s});
        return QString::fromLatin1(ids).split(u'\n', Qt::SkipEmptyParts);
    }

    /// A program that serves `file` as the clipboard's content of that type, once it does.
    QProcess& serveOnClipboard(const QString& file, const QString& type)
    {
        // With -quiet xclip stays in the foreground instead of forking, so the returned process is
        // itself the clipboard's owner and a signal sent to its id reaches the right program.
        QProcess& owner = person.desktop().start(
            u"xclip"_s, {u"-quiet"_s, u"-in"_s, u"-selection"_s, u"clipboard"_s, u"-t"_s, type, file});
        const QStringList targets{u"-out"_s, u"-selection"_s, u"clipboard"_s, u"-t"_s, u"TARGETS"_s};
        // A started process does not own the clipboard yet. Asking for TARGETS until the type is
        // listed keeps a test from pasting what the owner before it held.
        EXPECT_TRUE(test::waitUntil([&] { return person.desktop().run(u"xclip"_s, targets).contains(type.toUtf8()); }));
        return owner;
    }

    /// A program that serves `text` as the content of the X selection of that name, "CLIPBOARD" or "PRIMARY", once it
    /// does, and tells of each request that it answers.
    QProcess& serveText(const QString& selection, const QString& text)
    {
        const QString tool = QCoreApplication::applicationDirPath() + u"/selection_owner"_s;
        QProcess& owner = person.desktop().start(tool, {selection, text});
        // Peeking leaves the output in the buffer, where `answeredRequests` later counts from its
        // beginning.
        EXPECT_TRUE(test::waitUntil([&] { return owner.peek(owner.bytesAvailable()).startsWith("owner\n"); }));
        return owner;
    }

    /// The window that holds the X selection of that name now; none when none does.
    xcb_window_t selectionOwner(const QString& selection)
    {
        const QByteArray display = person.desktop().display().toLatin1();
        const QByteArray name = selection.toLatin1();
        // The question goes to the X server over a connection of its own and not to the owner, so
        // it is answered even while the owner is stopped. xcb_connect does not return null; if it
        // fails, the replies below are null and the result is XCB_NONE.
        xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
        // xcb allocates its replies with malloc and leaves them to the caller, so they need free
        // and not delete.
        const auto free = [](auto* reply) { std::free(reply); };
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(free)> atom(
            xcb_intern_atom_reply(connection,
                                  xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.constData()),
                                  nullptr),
            free);
        const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(free)> owner(
            atom ? xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr)
                 : nullptr,
            free);
        // Both replies are memory of their own and stay readable after the connection has closed.
        xcb_disconnect(connection);
        return owner ? owner->owner : xcb_window_t(XCB_NONE);
    }

    /// How many requests a program of `serveText` has answered.
    static qsizetype answeredRequests(QProcess& owner)
    {
        // The line break before the word ties the count to starts of lines. The first request
        // counts too, since the line "owner" stands before it: "owner\nrequest a\nrequest b\n"
        // gives 2.
        return owner.peek(owner.bytesAvailable()).count("\nrequest ");
    }

    /// What each of the reader's windows shows, once there are that many.
    QStringList resultsOfWindows(qsizetype count)
    {
        EXPECT_TRUE(test::waitUntil([&] { return windows().size() == count; }));
        QStringList results;
        // The list is taken once, before the loop raises any window. Its order is not that of
        // opening, so callers should compare the results without regard to order.
        for (const QString& id : windows()) {
            person.desktop().run(u"xdotool"_s, {u"windowactivate"_s, u"--sync"_s, id});
            // The field is found in the front window, which on a busy desktop may still be the one before.
            EXPECT_TRUE(test::waitUntil([&] {
                return QString::fromUtf8(person.desktop().run(u"xdotool"_s, {u"getwindowfocus"_s})).trimmed() == id;
            }));
            // Else a copy that has not reached the clipboard yet would read the window before's.
            const QString stale = u"nothing copied yet"_s;
            person.putOnClipboard(stale);
            QString& result = results.emplace_back();
            // An empty copy counts as not there yet, so a window whose field stays empty fails
            // here after the full wait. Whatever was read last remains in the list.
            EXPECT_TRUE(test::waitUntil([&] {
                result = person.copiedText(kResultText).value_or(QString());
                return !result.isEmpty() && result != stale;
            }));
        }
        return results;
    }
};

/// Part `position`, from 0, of a set of `total`.
QImage partOf(const QByteArray& data, int position, int total, int parity)
{
    QRCodeModeClass record = test::recordOf({{QRMode::Byte, data}}, 2, 0);
    // Positions count from 0 here but from 1 in the record: position 0 of 2 is stored as 1 of 2.
    record.mValue = position + 1;
    record.mTotal = total;
    // The parity is what tells one set from another of the same size, so parts of one set must
    // share it and different sets must differ. Here it is a number that the caller picks, not one
    // worked out from the data.
    record.mParity = parity;
    return platform::enlarged(test::symbolOf(record), 4);
}

QString mailSettingsFile()
{
    return OnADesktop::settingsPath(u"Internet/NetPrefFile0002.prf"_s);
}

MailSettings storedMailSettings()
{
    // A file that cannot be read gives default settings, so the comparison in the test fails and
    // prints them instead of the test breaking off.
    return NivUtil::NivReadWriteBinary(mailSettingsFile(), mail::readSettingsFields).valueOr({});
}

} // namespace

TEST_F(Reader, ItsSendAndTheMakersPreferencesKeepTheMailSettingsThatTheOtherSavedWhileTheyWereOpen)
{
    constexpr QPoint kProgressCancel(247, 23);
    constexpr QPoint kServerField(250, 138);
    constexpr QPoint kOkButton(470, 61);
    const QString compose = u"メール送信"_s;
    const QString preferences = u"環境設定"_s;

    MailSettings seeded;
    seeded.mCurrentAccount = u"first@example.com"_s;
    seeded.setCurrentServer(u"127.0.0.1"_s);
    seeded.addCurrentValuesToHistory();
    ByteWriter stream;
    stream.writeInt32(mail::kSettingsVersion);
    mail::writeSettingsFields(stream, seeded);
    // Written before either program starts, so that both begin with the same sender and server.
    test::putFile(mailSettingsFile(), stream.bytes());
    person.start(kReader, u"mail.png"_s, {mailSymbolFile()});
    person.click(kReaderMailButton);
    person.await(compose);
    person.start(kMaker, kMakerWindow);
    person.click(kFileMenu);
    ASSERT_TRUE(test::waitUntil([&] { return person.popupIsOpen(); }));
    // Counted from the bottom of the menu: with nothing highlighted the first Up goes to the last
    // item, the second to the one above it. An item added at the end of the menu changes what this
    // opens.
    person.press(u"Up Up Return"_s);
    person.await(preferences);

    // Both windows show the first sender. The reader changes it and sends; nothing listens, so the mail fails.
    person.bringToFront(compose);
    person.click(kComposeSender);
    person.press(u"ctrl+a"_s);
    person.type(u"reader@example.com"_s);
    person.click(kComposeSend);
    // The progress window has the same title as the compose window, so the width tells them apart:
    // 302 for progress, 300 for compose. The next line reads the file without waiting, so the
    // settings must be saved before this window shows.
    ASSERT_TRUE(test::waitUntil([&] { return person.windowPlace().width() == 302; }));
    EXPECT_EQ(storedMailSettings().mCurrentAccount, u"reader@example.com"_s);

    // The maker changes the server alone.
    person.bringToFront(preferences);
    person.click(kServerField);
    person.press(u"ctrl+a"_s);
    person.type(u"localhost"_s);
    person.click(kOkButton);
    // The maker's own window is back in front once the preferences have closed, and only then is
    // the file read.
    person.await(kMakerWindow);
    EXPECT_EQ(storedMailSettings().mCurrentAccount, u"reader@example.com"_s) << "the maker's OK put it back";
    EXPECT_EQ(storedMailSettings().mCurrentSmtpAddress, u"localhost"_s);

    // The reader sends again through the server that it shows, which it has not touched.
    person.bringToFront(compose);
    person.click(kProgressCancel);
    person.await(compose);
    // The wait for the title alone could end while the progress window is still there, and the
    // next click would miss the send button.
    ASSERT_TRUE(test::waitUntil([&] { return person.windowPlace().width() == 300; }));
    person.click(kComposeSend);
    ASSERT_TRUE(test::waitUntil([&] { return person.windowPlace().width() == 302; }));
    EXPECT_EQ(storedMailSettings().mCurrentSmtpAddress, u"localhost"_s) << "the reader's send put it back";
    EXPECT_EQ(storedMailSettings().mCurrentAccount, u"reader@example.com"_s);
}

TEST_F(Reader, OpensTheFileThatItIsStartedWithAndEndsWithItsLastWindow)
{
    ASSERT_TRUE(QRCodeClass(true).GetQRCodeFrame("from a file").save(folder.path(u"symbol.png"_s)));
    QProcess& reader = person.start(kReader, u"symbol.png"_s, {folder.path(u"symbol.png"_s)});
    person.awaitText(kResultText, u"from a file"_s);

    person.press(u"ctrl+w"_s);
    // The settings file is looked for only after the process has ended, so one that is written on
    // the way out counts as well.
    person.awaitEnd(reader);
    EXPECT_TRUE(QFile::exists(settingsPath(u"Scanmoor/Scanmoor.prf"_s)));
}

TEST_F(Reader, JoinsASetThatTheMakerExported)
{
    // 40 characters seven times, 280 in all, which the maker divides into two symbols; hence the
    // two exported files expected below.
    const QString text = u"a long text needs more than one symbol. "_s.repeated(7);
    QProcess& maker = makeSymbolOf(text);
    // Saving makes the symbols of all that was typed.
    person.press(u"ctrl+s"_s);
    // The document goes to the home folder and not to `folder`, so that the list of names below
    // holds the exported pictures alone.
    person.choosePath(QDir::home().filePath(u"long"_s));
    person.await(savedDocument(u"long.qrc"_s));

    person.press(u"ctrl+e"_s);
    person.await(kExportWindow);
    person.press(u"Return"_s); // Save is the default button.
    person.choosePath(folder.path());
    person.await(u"TIFF .*"_s);
    person.press(u"Return"_s);
    // The document's title is in front again once the export windows are gone, which is the sign
    // that the folder can be listed.
    person.await(savedDocument(u"long.qrc"_s));
    person.quit(maker);
    EXPECT_THAT(folder.names(), testing::ElementsAre(u"00_Untitled.tif"_s, u"01_Untitled.tif"_s));

    person.start(kReader, kReaderWindow, {folder.path()});
    person.awaitText(kResultText, text);
}

TEST_F(Reader, PastesTheSymbolThatTheMakerCopiedWithTheFocusInItsResultField)
{
    makeSymbolOf(u"from the maker"_s);
    // The symbol must be on the screen before it is copied, as the maker draws it some time after
    // the typing.
    person.awaitSymbol(kMakerSymbol, "from the maker");
    person.press(u"ctrl+c"_s);
    person.start(kReader, kReaderWindow);
    // Gives the keyboard to a text field, which has no use for a picture itself. The paste must
    // still reach the reader.
    person.click(kResultText);
    person.press(u"ctrl+v"_s);
    person.awaitText(kResultText, u"from the maker"_s);
}

TEST_F(Reader, KeepsAnsweringWhileTheClipboardsOwnerIsStoppedSaysWhyNothingIsPastedAndPastesFromTheNextOwner)
{
    ASSERT_TRUE(QRCodeClass(true).GetQRCodeFrame("never pasted").save(folder.path(u"stopped.png"_s)));
    ASSERT_TRUE(QRCodeClass(true).GetQRCodeFrame("from the next owner").save(folder.path(u"next.png"_s)));
    person.start(kReader, kReaderWindow);
    struct Road {
        const char* name;
        bool selection; ///< Whether it pastes the X selection rather than the clipboard.
        std::function<void()> take;
    };
    // The roads run in this order in one window. The first leaves "typed meanwhile" in the field,
    // and neither of the others may change it.
    const Road roads[] = {
        {"Ctrl+V, after the Edit menu", false,
         [&] {
             person.click(kReaderEditMenu);
             ASSERT_TRUE(test::waitUntil([&] { return person.popupIsOpen(); }));
             // A click before the menu has let go of the pointer would go to the menu.
             person.press(u"Escape"_s);
             ASSERT_TRUE(test::waitUntil([&] { return !person.popupIsOpen(); }));
             // The popup is already closed. This one is for the menu bar, which can keep the
             // keyboard after its popup has gone.
             person.press(u"Escape"_s);
             person.click(kResultText);
             person.press(u"ctrl+a ctrl+v"_s);
             person.type(u"typed meanwhile"_s);
         }},
        {"the context menu", false,
         [&] {
             // One click with button 3, the right one; the middle click below uses button 2.
             person.click(kResultText, 1, 3);
             ASSERT_TRUE(test::waitUntil([&] { return person.popupIsOpen(); }));
             person.press(u"Escape"_s);
             ASSERT_TRUE(test::waitUntil([&] { return !person.popupIsOpen(); }));
         }},
        {"a middle click", true, [&] { person.click(kResultText, 1, 2); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        QProcess& stopped = road.selection ? serveText(u"PRIMARY"_s, u"never pasted"_s)
                                           : serveOnClipboard(folder.path(u"stopped.png"_s), u"image/png"_s);
        const auto pid = static_cast<pid_t>(stopped.processId());
        // A stopped process still owns its selection, since the X server sees its connection open,
        // but it answers no request for the content.
        ASSERT_EQ(::kill(pid, SIGSTOP), 0);
        road.take();
        // The middle click's road needs none of this: its stopped program holds PRIMARY only, and
        // the clipboard still belongs to the reader from the road before.
        if (!road.selection) {
            // Copying the words makes the reader the clipboard's owner; a read before that would wait for the stopped
            // one.
            const xcb_window_t stoppedOwner = selectionOwner(u"CLIPBOARD"_s);
            person.click(kReadingNotice);
            person.press(u"ctrl+a ctrl+c"_s);
            ASSERT_TRUE(test::waitUntil([&] { return selectionOwner(u"CLIPBOARD"_s) != stoppedOwner; }));
        }
        person.awaitText(kReadingNotice, road.selection
                                             ? u"選択したテキストを持つプログラムが応答しないため、ペーストできません"_s
                                             : u"クリップボードを持つプログラムが応答しないため、ペーストできません"_s);
        ASSERT_EQ(::kill(pid, SIGCONT), 0);
    }
    // By now the stopped owners have been let go and could answer late. The typed words alone must
    // be there, with no "never pasted" beside or instead of them.
    person.awaitText(kResultText, u"typed meanwhile"_s);

    serveOnClipboard(folder.path(u"next.png"_s), u"image/png"_s);
    person.press(u"ctrl+v"_s);
    person.awaitText(kResultText, u"from the next owner"_s);
}

TEST_F(Reader, ItsFieldsAndQtsOwnPasteOnEveryRoadFromTheRightSelectionAndAskAStoppedOwnerOnceWithoutHanging)
{
    const QString compose = u"メール送信"_s;
    const QString colours = u"Select Color"_s;
    const QString files = u"Open"_s;
    constexpr QPoint kLine(150, 76);
    constexpr QPoint kArea(150, 200);
    /// Qt's own fields: the red of its colour dialog, a spin box, and the name of its file dialog.
    constexpr QPoint kRed(473, 257);
    constexpr QPoint kFileName(302, 363);
    struct Texts {
        QString typed, fromClipboard, fromSelection;
    };
    // Three different texts, so that what ends up in the field tells which source it came from.
    const Texts words{u"typed meanwhile"_s, u"from the clipboard"_s, u"from the selection"_s};
    // What a spin box takes.
    const Texts numbers{u"12"_s, u"34"_s, u"56"_s};
    struct Road {
        const char* name;
        /// Brings the field's window to the front.
        std::function<void()> reach;
        QPoint field;
        /// Whether it pastes the selection rather than the clipboard.
        bool selection;
        /// Takes the road; with the clipboard's owner answering or not, as its menu shows.
        std::function<void(bool answering)> take;
        Texts texts;
    };
    // The inner functions copy what they are given, as they run from the table long after the
    // arguments are gone.
    const auto inFront = [&](const QString& title) { return [this, title] { person.bringToFront(title); }; };
    const auto contextMenu = [&](QPoint field) {
        return [this, field](bool answering) {
            person.click(field, 1, 3);
            ASSERT_TRUE(test::waitUntil([&] { return person.popupIsOpen(); }));
            // P is the menu's letter for Paste. With a stopped owner the menu is only opened and
            // closed again, so the one request expected later comes from the opening itself.
            person.press(answering ? u"p"_s : u"Escape"_s);
            ASSERT_TRUE(test::waitUntil([&] { return !person.popupIsOpen(); }));
        };
    };
    const auto middleClick = [&](QPoint field) { return [this, field](bool) { person.click(field, 1, 2); }; };
    const auto keys = [&](const QString& keys) { return [this, keys](bool) { person.press(keys); }; };
    // The order matters. The last road but one opens the file dialog, which then blocks the
    // reader's other windows, so the roads through the compose window must come before it. The
    // last road uses the dialog that is still open.
    const std::vector<Road> roads{
        {"the context menu of a one-line field", inFront(compose), kLine, false, contextMenu(kLine), words},
        {"a middle click in a one-line field", inFront(compose), kLine, true, middleClick(kLine), words},
        {"a middle click in a multi-line field", inFront(compose), kArea, true, middleClick(kArea), words},
        {"Shift+Insert in a one-line field", inFront(compose), kLine, false, keys(u"shift+Insert"_s), words},
        {"Ctrl+Shift+Insert in a multi-line field", inFront(compose), kArea, true, keys(u"ctrl+shift+Insert"_s), words},
        {"Ctrl+V in a spin box of Qt's colour dialog", inFront(colours), kRed, false, keys(u"ctrl+v"_s), numbers},
        {"a middle click in a spin box of Qt's colour dialog", inFront(colours), kRed, true, middleClick(kRed),
         numbers},
        {"the context menu of Qt's file dialog's name field",
         [&] {
             // The dialog holds the reader's other windows until it closes.
             person.bringToFront(u"mail.png"_s);
             person.press(u"ctrl+o"_s);
             person.await(files);
         },
         kFileName, false, contextMenu(kFileName), words},
        {"Ctrl+V in Qt's file dialog's name field", inFront(files), kFileName, false, keys(u"ctrl+v"_s), words},
    };
    QProcess& reader = person.start(kReader, u"mail.png"_s, {mailSymbolFile()});
    person.click(kReaderMailButton);
    person.await(compose);
    QProcess& maker = person.start(kMaker, kMakerWindow);
    person.chooseFromMenu(kCodeMenu, kForeColourItem);
    person.await(colours);
    // Leaves the field focused and empty, so that a later text is exactly what the road put there.
    const auto empty = [&](QPoint field) {
        person.click(field);
        person.press(u"ctrl+a BackSpace"_s);
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        road.reach();
        empty(road.field);
        // Both selections have a stopped owner, so a road that asked the wrong one would get no
        // answer from it and leave the right one's count at 0.
        QProcess& clipboard = serveText(u"CLIPBOARD"_s, u"never pasted"_s);
        QProcess& selection = serveText(u"PRIMARY"_s, u"never pasted"_s);
        for (const QProcess* owner : {&clipboard, &selection})
            ASSERT_EQ(::kill(static_cast<pid_t>(owner->processId()), SIGSTOP), 0);
        // Taken twice while the owner is silent: the second must not send another request. The
        // macro is needed because an ASSERT inside the road leaves only that function, and the
        // test would go on.
        ASSERT_NO_FATAL_FAILURE(road.take(false));
        ASSERT_NO_FATAL_FAILURE(road.take(false));
        person.type(road.texts.typed);
        // Once the program holds the clipboard it has taken every step before, and the test reads from it alone.
        const xcb_window_t stopped = selectionOwner(u"CLIPBOARD"_s);
        person.press(u"ctrl+a ctrl+c"_s);
        ASSERT_TRUE(test::waitUntil([&] { return selectionOwner(u"CLIPBOARD"_s) != stopped; }));
        person.awaitText(road.field, road.texts.typed);

        // They answer late, and learn that they have lost their selections.
        for (const QProcess* owner : {&clipboard, &selection})
            ASSERT_EQ(::kill(static_cast<pid_t>(owner->processId()), SIGCONT), 0);
        // Takes PRIMARY away from its helper; the copy above has already taken the clipboard from
        // the other. The output is sent away because xclip stays in the background and would keep
        // an inherited pipe open.
        person.desktop().run(u"sh"_s, {u"-c"_s, u"printf taken | xclip -in -selection primary >/dev/null 2>&1"_s});
        // Each helper ends when it learns of its loss. That news comes after the requests sent
        // earlier, so once the process has ended its count is final.
        for (QProcess* owner : {&clipboard, &selection})
            ASSERT_TRUE(test::waitUntil([&] { return owner->state() == QProcess::NotRunning; }));
        QProcess& asked = road.selection ? selection : clipboard;
        EXPECT_EQ(answeredRequests(asked), 1) << asked.peek(asked.bytesAvailable()).toStdString();

        empty(road.field);
        // The second half takes the same road with owners that answer. Their texts differ, so a
        // paste from the wrong selection shows in the field.
        serveText(u"CLIPBOARD"_s, road.texts.fromClipboard);
        serveText(u"PRIMARY"_s, road.texts.fromSelection);
        ASSERT_NO_FATAL_FAILURE(road.take(true));
        person.awaitText(road.field, road.selection ? road.texts.fromSelection : road.texts.fromClipboard);
    }
    EXPECT_EQ(reader.state(), QProcess::Running);
    EXPECT_EQ(maker.state(), QProcess::Running);
}

TEST_F(Reader, ReadsACopiedFileAsIfDroppedAndRefusesACopiedAddressElsewhere)
{
    ASSERT_TRUE(QRCodeClass(true).GetQRCodeFrame("from a copied file").save(folder.path(u"copied.png"_s)));
    const QString local = folder.write(u"local.txt"_s, QUrl::fromLocalFile(folder.path(u"copied.png"_s)).toEncoded());
    // The line ends in CR LF, as text/uri-list has it. The message expected below quotes the
    // address without them.
    const QString remote = folder.write(u"remote.txt"_s, "https://www.example.com/symbol.png\r\n");
    person.start(kReader, kReaderWindow);
    person.click(kResultText);

    serveOnClipboard(local, u"text/uri-list"_s);
    person.press(u"ctrl+v"_s);
    person.awaitText(kResultText, u"from a copied file"_s);

    serveOnClipboard(remote, u"text/uri-list"_s);
    person.press(u"ctrl+v"_s);
    person.awaitText(
        kResultText,
        u"「https://www.example.com/symbol.png」はこのコンピュータのファイルではないため、読み込みません。"_s);
}

TEST_F(Reader, OpensAFileAndAFolderWhoseNamesAreNoUtf8)
{
    // Qt passes arguments on as UTF-8, so the shell makes the names.
    const auto startWith = [&](const QString& bytesInPrintf, const QString& title) {
        // printf turns the octal escapes into bytes, and "$0" is the program's path given after
        // the command. exec puts the reader in the shell's place, so the started process is the
        // reader itself. The name stands in single quotes as a printf format, so it must hold no
        // quote and no percent sign.
        const QString command = u"exec \"$0\" \"$(printf '%1')\""_s.arg(bytesInPrintf);
        person.start(u"/bin/sh"_s, title, {u"-c"_s, command, test::builtProgram(kReader)});
    };
    const auto symbolAt = [&](const QString& bytesInPrintf, const char* text) {
        ASSERT_TRUE(QRCodeClass(true).GetQRCodeFrame(text).save(folder.path(u"symbol.png"_s)));
        // The picture is saved under a plain name and then renamed by the shell, because a QString
        // cannot carry these bytes.
        const QString command = u"mv symbol.png \"$(printf '%1')\""_s.arg(bytesInPrintf);
        ASSERT_EQ(QProcess::execute(u"/bin/sh"_s, {u"-c"_s, u"cd \"$0\" && "_s + command, folder.path()}), 0);
    };
    symbolAt(u"\\377\\376x.png"_s, "named in no text");
    // The bytes 377 and 376 in octal occur nowhere in UTF-8, so each shows as one U+FFFD in the
    // title.
    startWith(folder.path() + u"/\\377\\376x.png"_s, u"\uFFFD\uFFFDx.png"_s);
    person.awaitText(kResultText, u"named in no text"_s);

    ASSERT_TRUE(QDir(folder.path()).mkdir(u"only"_s));
    // 200 in octal is a continuation byte with no character before it to continue, so it alone
    // becomes U+FFFD and the characters around it stay whole.
    symbolAt(u"only/日本\\200語.png"_s, "the only one in its folder");
    startWith(folder.path(u"only"_s), u"日本\uFFFD語.png"_s);
    person.awaitText(kResultText, u"the only one in its folder"_s);
    // Qt's own removal of the folder cannot reach these names either.
    QProcess::execute(u"/bin/sh"_s, {u"-c"_s, u"rm -f \"$0\"/*.png \"$0\"/only/*.png"_s, folder.path()});
}

TEST_F(Reader, OpensAFileAndAFolderWhoseNamesAreNoUtf8ByTheShownNamesTypedInItsDialogs)
{
    const auto symbolNamed = [&](const QByteArray& name, const char* text) {
        const QImage symbol = QRCodeClass(true).GetQRCodeFrame(text);
        ASSERT_TRUE(symbol.save(folder.path(u"symbol.png"_s)));
        folder.writeNamed(name, folder.read(u"symbol.png"_s));
        // Only the oddly named copy may remain, so that the dialog has no plainly named picture to
        // open instead.
        ASSERT_TRUE(QFile::remove(folder.path(u"symbol.png"_s)));
    };
    symbolNamed("\xff\xfex.png", "chosen by its shown name");
    symbolNamed("\x93\xfa/b.png", "in a folder named in Shift_JIS");

    person.start(kReader, kReaderWindow);
    person.press(u"ctrl+o"_s);
    // What is typed is the shown name with its replacement characters, not the bytes on the disk,
    // so the reader has to find the file whose name is shown that way.
    person.choosePath(folder.path(u"\uFFFD\uFFFDx.png"_s));
    // In a window of its own, which the first must not cover as the dialog gives the keyboard back.
    person.await(u"\uFFFD\uFFFDx.png"_s);
    person.awaitText(kResultText, u"chosen by its shown name"_s);

    person.press(u"alt+f"_s);
    ASSERT_TRUE(test::waitUntil([&] { return person.popupIsOpen(); }));
    person.press(u"f"_s);
    person.choosePath(folder.path(u"\uFFFD\uFFFD"_s));
    person.await(u"b.png"_s);
    person.awaitText(kResultText, u"in a folder named in Shift_JIS"_s);
}

TEST_F(Reader, PastesTheSheetOfADividedSymbolThatTheMakerCopiedAsTheWholeSet)
{
    // 55 characters eight times, 440 in all. The copy is one picture with several symbols on it,
    // and the whole text comes back only if each is read and they are joined in order.
    const QString text = u"a long text that the maker divides into three symbols. "_s.repeated(8);
    makeSymbolOf(text);
    // Saving makes the symbols of all that was typed.
    person.press(u"ctrl+s"_s);
    person.choosePath(QDir::home().filePath(u"divided"_s));
    person.await(savedDocument(u"divided.qrc"_s));
    person.press(u"ctrl+c"_s);

    person.start(kReader, kReaderWindow);
    person.click(kResultText);
    person.press(u"ctrl+v"_s);
    person.awaitText(kResultText, text);
}

TEST_F(Reader, CapturesTheSymbolThatTheMakerShowsAndPlaysItsSound)
{
    // Takes the place of the sound player and keeps the file that it is told to play. The copy
    // gets its final name by a rename, so the test, which waits for that name, does not see half a
    // file.
    const QString player = folder.write(u"paplay"_s, "#!/bin/sh\ncp \"$1\" \"$0.part\" && mv \"$0.part\" \"$0.wav\"\n");
    ASSERT_TRUE(QFile::setPermissions(player, QFile::ReadOwner | QFile::ExeOwner));
    // The folder comes first in PATH, so this script is found before an installed player. It must
    // be set before the reader starts, as a process receives its environment at its start.
    person.desktop().setVariable(u"PATH"_s, folder.path() + u':' + qEnvironmentVariable("PATH"));

    makeSymbolOf(u"off the screen"_s);
    person.awaitSymbol(kMakerSymbol, "off the screen");
    // The symbol's place is relative to the maker's window, while the drag below is in screen
    // coordinates. It is worked out while the maker is still in front.
    const QRect symbol = kMakerSymbol.translated(person.windowPlace().topLeft());
    person.start(kReader, kReaderWindow);
    // Out of the way, so that the reader does not cover the symbol that it is to capture.
    person.moveWindow({800, 0});

    person.click(kShotButton);
    person.await(u"Shot"_s);
    // The first capture is given up, to show that the button works again afterwards.
    person.press(u"Escape"_s);
    person.await(kReaderWindow);

    person.click(kShotButton);
    person.await(u"Shot"_s);
    // Dragged from the lower right to the upper left, so the area must come out right whichever
    // corner is first.
    person.drag(symbol.bottomRight(), symbol.topLeft());
    // On the bare desktop, since after a quick drag the first of these clicks already confirms the area.
    person.click({800, 900}, 2);
    ASSERT_TRUE(test::waitUntil([&] { return QFile::exists(player + u".wav"_s); }));
    EXPECT_TRUE(folder.read(u"paplay.wav"_s).startsWith("RIFF"));
    person.bringToFront(kReaderWindow);
    person.awaitText(kResultText, u"off the screen"_s);
}

TEST_F(Reader, GivesEachSetOfAFolderOneWindowAndARepeatedSetOfAnAnimationNone)
{
    // The first two sets both have two parts and differ only in parity and data, so they must not
    // be mixed.
    const QList<QImage> sets[] = {
        {partOf("one ", 0, 2, 1), partOf("set", 1, 2, 1)},
        {partOf("two ", 0, 2, 2), partOf("sets", 1, 2, 2)},
        {partOf("three ", 0, 3, 3), partOf("whole ", 1, 3, 3), partOf("sets", 2, 3, 3)},
    };
    const test::ScratchFolder pictures;
    // Runs on through all sets, so the files are 0 and 1, 2 and 3, then 4 to 6, and nothing in the
    // names tells where a set begins.
    int number = 0;
    for (const QList<QImage>& set : sets) {
        for (const QImage& part : set)
            ASSERT_TRUE(part.save(pictures.path(u"%1.png"_s.arg(number++))));
    }
    QProcess& reader = person.start(kReader, kReaderWindow, {pictures.path()});
    EXPECT_THAT(resultsOfWindows(3), testing::UnorderedElementsAre(u"one set"_s, u"two sets"_s, u"three whole sets"_s));
    person.quit(reader);

    QList<QImage> repeated;
    // Two parts 400 times make 800 frames, in which the same set is completed over and over.
    for (int times = 0; times < 400; ++times)
        repeated << sets[0];
    folder.write(u"repeated.gif"_s, *platform::encodeAnimatedGif(repeated, 10));
    person.start(kReader, kReaderWindow, {folder.path(u"repeated.gif"_s)});
    person.awaitText(kResultText, u"one set"_s);
    // A window opened now comes after any that the animation opened.
    person.press(u"ctrl+n"_s);
    // Waits for two or more and then counts, so that surplus windows fail the exact check below:
    // one for the animation and one from Ctrl+N.
    EXPECT_TRUE(test::waitUntil([&] { return windows().size() >= 2; }));
    EXPECT_EQ(windows().size(), 2);
}

TEST_F(Reader, SaysWhyItCannotOpenAFileThatItIsStartedWith)
{
    // Named as a picture but holding plain text, so it is found and then refused, unlike gone.png,
    // which does not exist. The two messages differ accordingly.
    const QString notes = folder.write(u"notes.png"_s, "no picture");
    person.start(kReader, kReaderWindow, {folder.path(u"gone.png"_s)});
    person.awaitText(kResultText, u"「gone.png」を開けませんでした。\nファイルが見つかりません。"_s);
    // Told apart by window id, since both windows have the same title and waiting for the title
    // would end at once on the first.
    const auto front = [&] { return person.desktop().run(u"xdotool"_s, {u"getwindowfocus"_s}).trimmed(); };
    const QByteArray first = front();
    // The running reader is handed the file, and shows it in a window of its own, which has the same title.
    person.desktop().start(test::builtProgram(kReader), {notes});
    ASSERT_TRUE(test::waitUntil([&] { return front() != first && person.inFront(kReaderWindow); }))
        << "the window for notes.png is not in front";
    person.awaitText(kResultText, u"「notes.png」を開けませんでした。\n読み込める形式の画像ではありません。"_s);
}
