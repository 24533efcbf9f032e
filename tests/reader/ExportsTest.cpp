/*
 * Checks what the reader window writes to files: its text, a content file, the items of a data
 * set, and its symbols through the export window. A test reads a payload, queues paths in
 * desktop.paths as answers to the file dialogs, gives the command, and compares the written bytes
 * with the names that were proposed. Without a queued path the dialog is cancelled, which
 * proposalOf() uses to learn a name without writing. Several tests also follow how a failed,
 * cancelled or finished save changes the window's title and its offered commands.
 */
#include "export/MultiSaveWin.h"
#include "platform/CustomIcon.h"
#include "platform/Picture.h"
#include "reader/ReaderFixture.h"
#include "reader/settings/GlobalModule.h"
#include "support/Peers.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

QByteArray contentPayload(const QString& type, const QByteArray& body)
{
    ZivoriContentClass content;
    content.setData(type, body);
    return content.getCode();
}

struct Exports : test::Reader {
    /// Saves the symbols as one GIF through the export window; an empty name cancels.
    void saveSymbols(const QString& name)
    {
        constexpr int kAnimation = 2;
        constexpr int kGif = 1;
        reader::GlobalModule::gPref().exportSettings = {.mQrExpPrevSaveType = kAnimation, .mQrExpPrevFType = kGif};
        desktop.paths = name.isEmpty() ? QStringList() : QStringList{folder.path(name)};
        // Set up before the command, because the handler acts once FileSave shows the export
        // window. It closes that window whether or not the save went through.
        test::whenShown<MultiSaveWin>([](MultiSaveWin* dialog) {
            test::click(dialog, "SaveQrBB");
            dialog->close();
        });
        test::settle();
        test::choose(window, "FileSave");
    }

    // Takes the last proposal out of the list, so that the next call cannot mistake it for its
    // own. An empty result means that no name was proposed.
    QString proposalOf(QAnyStringView command)
    {
        test::settle();
        test::choose(window, command);
        return desktop.proposals.isEmpty() ? QString() : desktop.proposals.takeLast();
    }
};

TEST_F(Exports, TheTextIsWrittenAsItShowsInShiftJis)
{
    EXPECT_FALSE(enabled("TextExportBB") || test::menuItem(window, "ExportTextExport")->isEnabled());
    window->DecodeQRcode(pictureFile(u"qr.sample.png"_s, test::symbolOf("decoded")));
    test::settle();
    test::type(window, "EditField1", u"表¥~"_s);
    // The name has no ending, and the file is written as out.txt.
    desktop.paths = {folder.path(u"out"_s)};
    test::click(window, "TextExportBB");
    // The yen sign becomes the single byte 5C, which is also the second byte of 表, and the tilde
    // becomes 7E.
    EXPECT_EQ(folder.read(u"out.txt"_s), test::hex("955C 5C 7E"));
    // The proposal keeps only what comes before the first dot of qr.sample.png. A result without a
    // file, as below, takes the program's name instead.
    EXPECT_THAT(desktop.proposals, ElementsAre(u"qr.txt"_s));

    renewWindow();
    read("pasted");
    EXPECT_EQ(proposalOf("ExportTextExport"), u"Scanmoor.txt"_s);
}

TEST_F(Exports, AnUneditedTextIsWrittenAsTheBytesOfThePayload)
{
    // Some of these bytes form no Shift-JIS character, so decoding them and encoding the text
    // again could not give them back. The file has to come from the payload itself.
    const QByteArray payload = test::hex("6F6B 81 20 FF FE 82 656E64 85");
    read(payload);
    desktop.paths = {folder.path(u"unedited.txt"_s)};
    test::choose(window, "ExportTextExport");
    EXPECT_EQ(folder.read(u"unedited.txt"_s), payload);
}

TEST_F(Exports, AContentFileIsWrittenUnchangedAndNamedByItsType)
{
    const QByteArray jpeg = test::pictureBytes("JPEG", {8, 8});
    window->DecodeQRcode(pictureFile(u"photo.png"_s, test::symbolOf(contentPayload(u"IMAGE/JPEG"_s, jpeg))));
    test::settle();
    desktop.paths = {folder.path(u"photo.jpeg"_s)};
    test::click(window, "BevelButton6");
    EXPECT_THAT(desktop.proposals, ElementsAre(u"photo.jpeg"_s));
    EXPECT_EQ(folder.read(u"photo.jpeg"_s), jpeg);
    EXPECT_FALSE(platform::customIcon(folder.path(u"photo.jpeg"_s)).isNull());

    // The first two types have a known ending. The third has none, so the name is proposed without
    // one.
    const std::pair<QString, QString> names[] = {{u"image/gif"_s, u"Untitled.gif"_s},
                                                 {u"application/x-mld"_s, u"Untitled.mld"_s},
                                                 {u"audio/midi"_s, u"Untitled"_s}};
    renewWindow();
    for (const auto& [type, name] : names) {
        read(contentPayload(type, "body"));
        EXPECT_EQ(text("ContentSizeEF"), u"4"_s);
        EXPECT_EQ(proposalOf("ExportContentExport"), name);
    }
}

TEST_F(Exports, ItemsAreWrittenRawAsNumberedFiles)
{
    VodafoneClass data;
    read(*data.getCode());
    // A data set without items proposes no name.
    EXPECT_EQ(proposalOf("ExportVodafoneExport"), QString());
    data.AddData(VodafoneItemType::Text, u"表"_s);
    read(*data.getCode());
    EXPECT_EQ(proposalOf("ExportVodafoneExport"), u"000Untitled.txt"_s);

    // Eight more items after the text make nine, numbered from 000 in the order they were added.
    // The type picks the ending: 9 gives smd and 13 gives nva, while 8 and 5 fall back to bin.
    for (const int type : {0, 8, 9, 10, 11, 12, 13, 5})
        data.AddData(VodafoneItemType(type), QByteArray::number(type));
    read(*data.getCode());
    const QDir target(folder.path(u"It.ems"_s));
    ASSERT_TRUE(target.mkpath(u"."_s));
    desktop.paths = {target.path()};
    test::click(window, "BevelButton3");
    // The folder's name stands whole in each file name, as in 007It.ems.nva, and is removed here
    // to keep the comparison short. With several items a folder is chosen, so no file name is
    // proposed.
    EXPECT_EQ(target.entryList(QDir::Files).join(u' ').remove(u"It.ems"_s),
              u"000.txt 001.txt 002.bin 003.smd 004.mmf 005.png 006.jpg 007.nva 008.bin"_s);
    EXPECT_EQ(folder.read(u"It.ems/000It.ems.txt"_s), test::hex("955C"));
    EXPECT_EQ(folder.read(u"It.ems/007It.ems.nva"_s), "13"_ba);
    EXPECT_THAT(desktop.proposals, IsEmpty());
}

TEST_F(Exports, EachFailureIsOneMessageAndSavesNothing)
{
    VodafoneClass data;
    data.AddData(VodafoneItemType::Text, u"one"_s);
    data.AddData(VodafoneItemType::Text, u"two"_s);
    const std::tuple<QByteArray, const char*, QString> cases[] = {
        {"text", "ExportTextExport", folder.path(u"a.txt"_s)},
        {contentPayload(u"a/b"_s, "body"), "ExportContentExport", folder.path(u"b"_s)},
        {*data.getCode(), "ExportVodafoneExport", folder.path()},
    };
    // Stays in force until the end of the test, so the saves below, that of the symbols included,
    // meet a full disk.
    const test::FullDisk full;
    for (const auto& [payload, command, path] : cases) {
        read(payload);
        desktop.paths = {path};
        test::choose(window, command);
        // Empties the list while counting, so each command answers for its own messages. The third
        // has two items to write and must still report only once.
        EXPECT_EQ(std::exchange(desktop.messages, {}).size(), 1) << command;
    }
    saveSymbols(u"c.gif"_s);
    EXPECT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(window->isWindowModified());
    // A save that failed must not leave an empty or half-written file behind.
    EXPECT_THAT(folder.names(), IsEmpty());
}

TEST_F(Exports, TheTextKeepsTheLineEndsOfTheResultAndOfTheHexDump)
{
    read("line 1\r\nline 2\rline 3\n");
    desktop.paths = {folder.path(u"text.txt"_s), folder.path(u"dump.txt"_s)};
    test::choose(window, "ExportTextExport");
    EXPECT_EQ(folder.read(u"text.txt"_s), "line 1\r\nline 2\rline 3\n"_ba);

    // Twenty bytes make two full rows of eight and one of four, whose missing places are filled
    // with dashes. The rows end in a carriage return alone, and the export keeps that too.
    read("abcdefghijklmnopqrst");
    test::click(window, "HexCB");
    test::click(window, "TextExportBB");
    EXPECT_EQ(folder.read(u"dump.txt"_s), "00000: 6162 6364 6566 6768 :abcdefgh\r"
                                          "00008: 696A 6B6C 6D6E 6F70 :ijklmnop\r"
                                          "00016: 7172 7374 ---- ---- :qrst----"_ba);
}

TEST_F(Exports, SaveAndTextExportAreOfferedOnlyForAResult)
{
    // Fails the test if the export window opens, as it would if the click on the toolbar below had
    // an effect while there is nothing to save.
    test::whenShown<MultiSaveWin>([](MultiSaveWin* dialog) {
        ADD_FAILURE() << "the export window opened";
        dialog->close();
    });
    // Joins the names of the commands that are enabled now, so one comparison also catches a
    // command that is offered when it should not be.
    const auto offered = [this] {
        test::settle();
        QStringList commands;
        for (const char* command : {"FileSave", "FileSaveAs", "ExportTextExport"}) {
            if (test::menuItem(window, command)->isEnabled())
                commands << QString::fromLatin1(command);
        }
        if (enabled("TextExportBB"))
            commands << u"TextExportBB"_s;
        if (toolbar().contains(u"保存"))
            commands << u"保存"_s;
        return commands.join(u' ');
    };
    const QImage nothing = platform::newPicture({40, 40});

    EXPECT_EQ(offered(), QString()) << "nothing yet";
    clickToolbar(u"保存");
    window->DecodeQRcode(test::partOf("a", 0, 2));
    // A single part has text to export, but its set is incomplete and cannot be saved yet.
    EXPECT_EQ(offered(), u"ExportTextExport TextExportBB"_s) << "a part";
    read("pasted");
    EXPECT_EQ(offered(), u"FileSave ExportTextExport TextExportBB 保存"_s);
    window->DecodeQRcode(nothing);
    EXPECT_EQ(offered(), QString()) << "a failure after a pasted symbol";

    window->DecodeQRcode(pictureFile(u"a.png"_s, test::symbolOf("file")));
    EXPECT_EQ(offered(), u"FileSaveAs ExportTextExport TextExportBB"_s);
    window->DecodeQRcode(folder.write(u"b.png"_s, "no picture"));
    EXPECT_EQ(offered(), QString()) << "a refused file after a saved symbol";
    EXPECT_EQ(desktop.beeps, 0);
    // Timers that belong to the application would outlive this test, and one of them could act on
    // a window of a later one.
    qDeleteAll(qApp->findChildren<QTimer*>(Qt::FindDirectChildrenOnly));
}

TEST_F(Exports, ASetIsSavedInOrderAndThenCountsAsSaved)
{
    // The second part is read first, so the order of the frames checked below has to come from the
    // positions in the set.
    window->DecodeQRcode(test::partOf("two", 1, 2));
    window->DecodeQRcode(test::partOf("one ", 0, 2));
    saveSymbols({});
    EXPECT_THAT(desktop.proposals, ElementsAre(u"Untitled.gif"_s));
    // The cancelled save leaves the result unsaved.
    EXPECT_TRUE(window->isWindowModified());

    saveSymbols(u"set.gif"_s);
    // The file is read back by another program, so the check does not depend on the project's own
    // GIF reader.
    const QList<QImage> frames = test::readWithImageMagick(folder.path(u"set.gif"_s));
    ASSERT_EQ(frames.size(), 2);
    EXPECT_EQ(test::scannedBytes(frames[0]) + test::scannedBytes(frames[1]), "one two"_ba);
    EXPECT_EQ(window->title(), u"set.gif"_s);
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(toolbar(), u"開く ショット [フリー]"_s);
}

TEST_F(Exports, TheFirstFileNamesTheResultUntilASingleSymbolIsSaved)
{
    window->DecodeQRcode(pictureFile(u"a.b.png"_s, test::symbolOf("first")));
    window->DecodeQRcode(pictureFile(u"later.png"_s, test::symbolOf("later")));
    ASSERT_TRUE(test::dropPicture(window, test::symbolOf("dropped")));
    saveSymbols(u"sheet.2.gif"_s);
    // The name still comes from a.b.png, the first file, although another file and a dropped
    // picture followed it.
    EXPECT_THAT(desktop.proposals, ElementsAre(u"a.gif"_s));
    EXPECT_EQ(proposalOf("ExportTextExport"), u"sheet.txt"_s);

    window->DecodeQRcode(pictureFile(u"melody.png"_s, test::symbolOf(contentPayload(u"application/x-mld"_s, "x"))));
    // After the save the stem comes from sheet.2.gif, and reading melody.png does not change it;
    // only the ending follows the new content.
    EXPECT_EQ(proposalOf("ExportContentExport"), u"sheet.mld"_s);
}

} // namespace
