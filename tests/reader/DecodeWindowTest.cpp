/*
 * Drives reader windows along the ways a picture can reach them, such as direct calls, drops,
 * pastes, dialogs and folders, and checks the text, the part list, the title and which windows are
 * open afterwards. Readings may end after the call that starts them, so the helpers settle before
 * they look. File dialogs take their answers from desktop.paths, one for each request and in
 * order; an empty list cancels. The tests at the end use an animation and a JPEG that are slow to
 * read, so that a reading can be stopped or its window closed halfway.
 */
#include "controls/ListBox.h"
#include "engine/Symbols.h"
#include "export/Sheet.h"
#include "mobile/VodafoneClass.h"
#include "platform/GifWriter.h"
#include "platform/Picture.h"
#include "reader/ReaderFixture.h"
#include "reader/document/PictureFiles.h"
#include "reader/window/FitIWClass.h"
#include "reader/window/PictureReading.h"
#include "toolbar/ZtToolbar.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QClipboard>
#include <QElapsedTimer>
#include <QImageWriter>
#include <QMimeData>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using reader::Window1;
using test::partOf;
using test::symbolOf;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

// Gives one text for each shown window. Tests with several windows compare without regard to
// order.
QStringList textsOfAllWindows()
{
    test::settle();
    QStringList texts;
    for (const Window1* window : test::shownWindows<Window1>())
        texts << test::textOf(window, "EditField1");
    return texts;
}

/// The most memory that this process has held, in bytes.
qint64 peakMemory()
{
    const QByteArray status = test::contentOf(u"/proc/self/status"_s);
    const qsizetype at = status.indexOf("VmHWM:");
    EXPECT_GE(at, 0);
    // The line reads like "VmHWM:   51200 kB". What follows the six characters of the label is
    // trimmed and cut at the space, and 51200 × 1024 gives bytes. The mark never falls, so a
    // caller has to compare two readings.
    return status.mid(at + 6, status.indexOf('\n', at) - at - 6).trimmed().split(' ').value(0).toLongLong() * 1024;
}

struct DecodeWindow : test::Reader {
    // The comma operator settles first and then looks the control up, so the value is that of a
    // finished reading. The two accessors below do the same.
    ListBox* parts() const { return (test::settle(), test::find<ListBox>(window, "PartitionLB")); }
    QImage well() const { return (test::settle(), test::find<reader::FitIWClass>(window, "ImageWell1")->image()); }
    bool joined() const { return (test::settle(), test::find<QAbstractButton>(window, "JoinBB")->isChecked()); }

    /// The numbers of the rows that have a description.
    QString collected() const
    {
        // A set of three without its second part gives "1-3": a row whose third column is empty
        // counts as missing, otherwise the number in its first column is taken.
        QString numbers;
        for (int row = 0; row < parts()->rowCount(); ++row)
            numbers += parts()->cell(row, 2).isEmpty() ? u"-"_s : parts()->cell(row, 0);
        return numbers;
    }

    // An empty name stands for an unsaved result. Save and Save As exclude each other here: an
    // unsaved result offers the first, in the menu and the toolbar, and a saved one only the
    // second.
    void expectSavedAs(const QString& name) const
    {
        const bool saved = !name.isEmpty();
        test::settle();
        EXPECT_EQ(window->title(), saved ? name : u"Scanmoor"_s);
        EXPECT_EQ(window->isWindowModified(), !saved);
        EXPECT_EQ(test::menuItem(window, "FileSave")->isEnabled(), !saved);
        EXPECT_EQ(test::menuItem(window, "FileSaveAs")->isEnabled(), saved);
        EXPECT_EQ(toolbar().contains(u"保存"_s), !saved);
    }
};

TEST_F(DecodeWindow, ShowsASingleSymbolWithItsInformation)
{
    EXPECT_EQ(toolbar(), u"開く ショット [フリー]"_s);
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_FALSE(test::menuItem(window, "EditCodeAnalize")->isEnabled());

    // These four bytes are two characters in Shift-JIS, and the length shown below is 2, so it
    // counts characters and not bytes. Version 3 has 17 + 4 × 3 = 29 modules on a side.
    const QImage symbol = test::symbolOf(test::recordOf({{QRMode::Kanji, "\x95\x5C\x8E\xA6"}}, 3, 3), 5);
    ASSERT_TRUE(test::dropPicture(window, symbol));
    QStringList shown;
    for (const char* control : {"EditField1", "SymbolST", "ErrCrrST", "MaskNumST", "DataLengthST", "ModeST"})
        shown << text(control);
    EXPECT_EQ(shown.join(u'|'), u"表示|3 (29pixel)|Q|5|2|Kanji"_s);
    EXPECT_TRUE(visible("SymbolST"));
    EXPECT_EQ(well(), platform::scaledSharply(symbol, {200, 200}));
}

TEST_F(DecodeWindow, TakesWhatIsDroppedOnItsTextFieldButNoText)
{
    // A scroll area receives its drops through its viewport, so the drop is aimed there and not at
    // the field itself.
    QWidget* field = test::find<QAbstractScrollArea>(window, "EditField1")->viewport();
    EXPECT_TRUE(test::dropPicture(field, symbolOf("picture")));
    EXPECT_EQ(text("EditField1"), u"picture"_s);
    EXPECT_TRUE(test::dropFiles(field, {pictureFile(u"a.png"_s, symbolOf("file"))}));
    EXPECT_EQ(text("EditField1"), u"file"_s);

    QMimeData words;
    words.setText(u"words"_s);
    EXPECT_FALSE(test::drop(window, words));
}

TEST_F(DecodeWindow, TheSampleShowsOnlyInAWindowThatWasGivenNothing)
{
    // The two windows that fail are opened before the empty one. Once the sample has appeared in
    // the last, the others have had at least as long to replace their message with it by mistake.
    Window1* failed = app.openWindow();
    failed->DecodeQRcode(platform::newPicture({50, 50}));
    Window1* refused = app.openWindow();
    refused->DecodeQRcode(folder.write(u"notes.png"_s, "no picture"));
    Window1* empty = app.openWindow();

    ASSERT_TRUE(test::waitUntil([&] { return !test::textOf(empty, "EditField1").isEmpty(); }));
    EXPECT_EQ(test::textOf(empty, "EditField1"), u"QRコードの画像をドロップしてください。"_s);
    EXPECT_EQ(test::textOf(failed, "EditField1"), u"Not found QRcode picture error"_s);
    EXPECT_EQ(test::textOf(refused, "EditField1"),
              u"「notes.png」を開けませんでした。\n読み込める形式の画像ではありません。"_s);
    EXPECT_THAT(desktop.messages, testing::IsEmpty());
}

TEST_F(DecodeWindow, ARefusedFileIsNamedWithTheReasonHoweverItCame)
{
    // An ordinary open of a pipe for reading waits until somebody writes to it, so a reader that
    // simply opened this one would hang the test.
    ASSERT_EQ(mkfifo(qPrintable(folder.path(u"pipe.png"_s)), 0600), 0);
    QFile large(folder.write(u"large.tif"_s, "II*"));
    const QString loop = folder.path(u"loop.png"_s);
    // The link points to itself, so following it never arrives at a file.
    ASSERT_TRUE(QFile::link(loop, loop));
    // The kernel's log waits for news, which a reading must not wait for; the file that clears a process's page marks
    // takes only writes.
    const QString log = folder.path(u"log.png"_s);
    const QString marks = folder.path(u"marks.png"_s);
    // Only a privileged user may open this log. The expected reason therefore depends on the user
    // who runs the test: root is told that the file does not answer at once, others that they have
    // no access.
    ASSERT_TRUE(QFile::link(u"/proc/kmsg"_s, log));
    ASSERT_TRUE(QFile::link(u"/proc/self/clear_refs"_s, marks));
    // One byte more than 1 GiB. Growing the file by resize() writes no data, so the test stays
    // quick and needs hardly any disk space.
    ASSERT_TRUE(large.resize((qint64{1} << 30) + 1));
    // A PNG of 9000 × 8000 pixels, up to its empty data.
    const QByteArray hugeHeader = test::hex("89504e470d0a1a0a 0000000d49484452 00002328 00001f40 080200000069d3a7fc"
                                            "0000000049444154 35af061e 0000000049454e44 ae426082");
    // The two animations fail for different reasons. A frame of 8192 × 8192 has 67,108,864 pixels,
    // so four of them reach the limit of 268,435,456 and a hundred exceed it together, while the
    // single frame of 65535 × 65535 is too large by itself.
    const std::pair<QString, QString> refusals[] = {
        {folder.path(u"gone.png"_s), u"ファイルが見つかりません。"_s},
        {folder.write(u"notes.png"_s, "no picture"), u"読み込める形式の画像ではありません。"_s},
        {folder.path(u"pipe.png"_s), u"通常のファイルではありません。"_s},
        {large.fileName(), u"ファイルが大きすぎます。"_s},
        {folder.write(u"9000x8000.png"_s, hugeHeader), u"画像が大きすぎます。"_s},
        {folder.write(u"huge.gif"_s, test::claimedAnimation(QList<QSize>(100, {8192, 8192}))),
         u"アニメーションの画素が多すぎます。全コマ合わせて 268,435,456 画素までです。"_s},
        {folder.write(u"vast.gif"_s, test::claimedAnimation({{65535, 65535}})), u"画像が大きすぎます。"_s},
        {loop, u"リンクが循環しています。"_s},
        {log,
         geteuid() == 0 ? u"ファイルがすぐには応じないため、読み書きできません。"_s : u"アクセス権がありません。"_s},
        {marks, u"この種類のファイルは読み書きできません。"_s},
    };
    const std::function<void(const QString&)> sources[] = {
        [this](const QString& file) {
            desktop.paths = {file};
            clickToolbar(u"開く");
        },
        [this](const QString& file) { test::dropFiles(window, {file}); },
        [this](const QString& file) {
            // With no window left, the event has to open one itself. The fixture's pointer is then
            // set to the new window, since the checks below and the next turn use it.
            delete window;
            app.Event_OpenDocument(file);
            window = test::shownWindows<Window1>().value(0);
        },
    };
    const QWidget* field = nullptr;
    for (size_t i = 0; i < std::size(refusals); ++i) {
        const auto& [file, reason] = refusals[i];
        // A result is put in the window first, so that the message has to replace it and cannot
        // merely fill an empty field.
        read("before");
        // The ways take turns: with ten files and three ways, the first serves files 0, 3, 6 and
        // 9, and the other two serve three files each.
        sources[i % std::size(sources)](file);
        EXPECT_EQ(text("EditField1"), u"「%1」を開けませんでした。\n%2"_s.arg(QFileInfo(file).fileName(), reason));
        // Looked up again in each turn, because the third way replaces the window and its field
        // with it.
        field = test::find(window, "EditField1");
        EXPECT_EQ(field->palette().color(QPalette::Text), QColor(200, 0, 0));
        EXPECT_TRUE(field->font().bold() && field->font().italic());
    }
    EXPECT_THAT(textsOfAllWindows(), testing::SizeIs(1));
}

TEST_F(DecodeWindow, AFolderPassesOverWhatIsNoPictureButTellsOfAPictureItCannotReadOrOfNone)
{
    const QString none =
        u"「%1」を開けませんでした。\nこのフォルダには画像がありません。"_s.arg(QFileInfo(folder.path()).fileName());
    read("before");
    window->decodeFilesAt(folder.path());
    EXPECT_EQ(text("EditField1"), none) << "empty";
    read("before");
    folder.write(u"a-notes.txt"_s, "notes");
    EXPECT_TRUE(test::dropFiles(window, {folder.path()}));
    EXPECT_EQ(text("EditField1"), none) << "only notes";

    pictureFile(u"b.png"_s, symbolOf("read"));
    window->decodeFilesAt(folder.path());
    EXPECT_EQ(text("EditField1"), u"read"_s);

    // The signature makes this a picture by its content, so unlike the notes it is not passed
    // over. It comes after b.png by name, and its message is what the window shows in the end.
    folder.write(u"c.png"_s, test::hex("89504e470d0a1a0a") + "damaged");
    window->decodeFilesAt(folder.path());
    EXPECT_EQ(text("EditField1"), u"「c.png」を開けませんでした。\n画像データが壊れています。"_s);
}

TEST_F(DecodeWindow, AFolderCostsTheMemoryOfItsPicturesHoweverLargeItsOtherFiles)
{
    pictureFile(u"a.png"_s, symbolOf("read"));
    // A film, and what only begins as a picture, each far larger than the pictures; the file system stores neither.
    QFile film(folder.write(u"b.mp4"_s, test::hex("00000018 66747970 6d703432")));
    QFile large(folder.write(u"c.png"_s, test::hex("89504e470d0a1a0a")));
    // 1000 MiB stays below the limit of 1 GiB for a single file, so the size alone does not get
    // c.png refused; its content has to be judged without taking the whole file into memory.
    ASSERT_TRUE(film.resize(qint64{900} << 20) && large.resize(qint64{1000} << 20));
    const qint64 before = peakMemory();
    window->decodeFilesAt(folder.path());
    EXPECT_EQ(text("EditField1"), u"「c.png」を開けませんでした。\n画像データが壊れています。"_s);
    // Holding even the smaller of the two large files would raise the peak by 900 MiB, far beyond
    // the 100 MiB allowed here.
    EXPECT_LT(peakMemory() - before, qint64{100} << 20);
}

TEST_F(DecodeWindow, CollectsASetAndShowsEachPartOrAllTogether)
{
    // Positions count from 0, so this is the third part of three. The two bytes of 表 in Shift-JIS
    // are split, 95 at the end of the second part and 5C at the start of this one. The text comes
    // out right only if the bytes of the parts are joined before they are decoded.
    window->DecodeQRcode(partOf("\x5C!", 2, 3));
    window->DecodeQRcode(partOf("one ", 0, 3));
    EXPECT_TRUE(visible("PartitionLB"));
    EXPECT_EQ(collected(), u"1-3"_s);
    EXPECT_EQ(text("EditField1"), u"one "_s);
    EXPECT_FALSE(enabled("JoinBB"));
    EXPECT_EQ(toolbar(), u"開く ショット [フリー]"_s);

    window->DecodeQRcode(partOf("two \x95", 1, 3));
    EXPECT_EQ(text("EditField1"), u"one two 表!"_s);
    EXPECT_TRUE(joined());
    expectSavedAs({});
    const QImage sheet = well();

    parts()->selectRow(0);
    EXPECT_EQ(text("EditField1"), u"one "_s);
    EXPECT_FALSE(joined());
    EXPECT_NE(well(), sheet);
    // The second click meets a button that is already down. It must stay down and keep showing the
    // whole set, where a plain toggle would come up again.
    for (int clicks = 0; clicks < 2; ++clicks) {
        test::click(window, "JoinBB");
        EXPECT_EQ(text("EditField1"), u"one two 表!"_s);
        EXPECT_TRUE(joined());
        EXPECT_EQ(well(), sheet);
    }
}

TEST_F(DecodeWindow, ASheetOfOneWholeSetIsReadAsThatSetAndAnyOtherPictureOfSeveralSymbolsIsToldOf)
{
    // Puts the symbols side by side in one row, in the order given. The first sheet below has its
    // parts out of order, so the reader must sort them by their position.
    const auto sheet = [](const QList<QImage>& symbols) {
        return Sheet{.cells = exporting::cellsOf(symbols, Qt::white), .across = int(symbols.size())}.picture();
    };
    // 0xE0 is the exclusive or of all the bytes of the three parts.
    window->DecodeQRcode(
        sheet({partOf("two \x95", 1, 3, 0xE0), partOf("\x5C!", 2, 3, 0xE0), partOf("one ", 0, 3, 0xE0)}));
    EXPECT_EQ(text("EditField1"), u"one two 表!"_s);
    EXPECT_TRUE(joined());
    EXPECT_EQ(collected(), u"123"_s);

    const QString told = u"この画像には QRコードがいくつも写っています。\n分割した QRコードは、QRGlyphwell "
                         u"で書き出した連番の画像かアニメーションを、まとめてドロップすると読み込めます。"_s;
    // "a" is 0x61 and "b" is 0x62, so the right parity of that pair is 3. The second case gives 7
    // instead; the third has the right parity and fails only because a part occurs twice.
    const std::pair<const char*, QList<QImage>> others[] = {
        {"a part missing", {partOf("one ", 0, 3, 0xE0), partOf("\x5C!", 2, 3, 0xE0)}},
        {"a parity that the data do not give", {partOf("a", 0, 2, 7), partOf("b", 1, 2, 7)}},
        {"a part twice", {partOf("a", 0, 2, 3), partOf("a", 0, 2, 3), partOf("b", 1, 2, 3)}},
        {"two single symbols", {symbolOf("one"), symbolOf("two")}},
    };
    for (const auto& [name, symbols] : others) {
        // Each sheet gets a new window, so that nothing collected before can explain the result.
        renewWindow();
        window->DecodeQRcode(sheet(symbols));
        EXPECT_EQ(text("EditField1"), told) << name;
        EXPECT_EQ(collected(), QString()) << name;
    }
}

TEST_F(DecodeWindow, AFailureIsShownInRedAndLeavesTheSetAlone)
{
    // Position 3 of a set whose last is 1, which no encoder would make.
    const QImage placeless = test::symbolOfCodewords(test::hex("33 10 14 01 78 00"), 1, 0, 0);
    const std::pair<QImage, QString> failures[] = {
        {platform::newPicture({80, 40}), u"Not found QRcode picture error"_s}, {placeless, u"Not decoded error..."_s}};
    const QWidget* field = test::find(window, "EditField1");
    for (const auto& [picture, message] : failures) {
        // In the second turn this part is already in the list. Reading it again neither starts a
        // new set nor fills another row, and it brings the window back from the failure before.
        window->DecodeQRcode(partOf("one ", 0, 2));
        EXPECT_EQ(text("EditField1"), u"one "_s) << "the same part again";
        window->DecodeQRcode(picture);
        EXPECT_EQ(text("EditField1"), message);
        EXPECT_EQ(field->palette().color(QPalette::Text), QColor(200, 0, 0));
        EXPECT_TRUE(field->font().bold() && field->font().italic());
        // The well shows the picture that failed. The whole-number quotients are enough to tell
        // them apart: 80 / 40 gives 2 for the empty picture and 1 for the square symbol.
        EXPECT_EQ(well().width() / well().height(), picture.width() / picture.height());
        EXPECT_EQ(collected(), u"1-"_s);
    }
    // Completes the set begun before the failures, which shows that neither of them discarded its
    // first part.
    window->DecodeQRcode(partOf("two", 1, 2));
    EXPECT_EQ(text("EditField1"), u"one two"_s);
    EXPECT_EQ(field->palette().color(QPalette::Text), QPalette().color(QPalette::Text));
    EXPECT_FALSE(field->font().bold() || field->font().italic());
}

TEST_F(DecodeWindow, AnotherSetOrASingleSymbolStartsAnew)
{
    window->DecodeQRcode(partOf("a", 0, 3));
    // The different parity marks this as part of another set. The list starts over with only the
    // second of three rows filled, although position 1 was still free in the old set.
    window->DecodeQRcode(partOf("b", 1, 3, 99));
    EXPECT_EQ(collected(), u"-2-"_s);
    read("alone");
    EXPECT_EQ(collected(), QString());
    EXPECT_FALSE(visible("PartitionLB"));
    EXPECT_EQ(text("EditField1"), u"alone"_s);
}

TEST_F(DecodeWindow, ACompleteSetKeepsItsWindow)
{
    // All four results are sent to one window. It keeps the complete set, so the single symbol
    // from the last frame and the two pictures after it each end up in a window of their own.
    const QByteArray gif = *platform::encodeAnimatedGif({partOf("s", 0, 2), partOf("et", 1, 2), symbolOf("frame")}, 10);
    window->DecodeQRcode(folder.write(u"set.gif"_s, gif));
    window->DecodeQRcode(pictureFile(u"file.png"_s, symbolOf("file")));
    test::dropPicture(window, symbolOf("picture"));
    EXPECT_THAT(textsOfAllWindows(), UnorderedElementsAre(u"set"_s, u"frame"_s, u"file"_s, u"picture"_s));
}

TEST_F(DecodeWindow, EachSetOfAFolderOrAnAnimationGetsOneWindowAndARepeatedSetNone)
{
    const QList<QImage> sets[] = {
        {partOf("one ", 0, 2, 1), partOf("set", 1, 2, 1)},
        {partOf("two ", 0, 2, 2), partOf("sets", 1, 2, 2)},
        {partOf("three ", 0, 3, 3), partOf("whole ", 1, 3, 3), partOf("sets", 2, 3, 3)},
    };
    // Names the seven parts 00.png to 06.png. The leading zero makes the order of the names that
    // of the numbers, so the parts of a set follow one another.
    int number = 0;
    for (const QList<QImage>& set : sets) {
        for (const QImage& part : set)
            pictureFile(u"%1.png"_s.arg(number++, 2, 10, QChar(u'0')), part);
    }
    window->decodeFilesAt(folder.path());
    EXPECT_THAT(textsOfAllWindows(), UnorderedElementsAre(u"one set"_s, u"two sets"_s, u"three whole sets"_s));

    qDeleteAll(test::shownWindows<Window1>());
    // The line above has deleted this window too, so the pointer is cleared before renewWindow()
    // can use it.
    window = nullptr;
    renewWindow();
    // Fifty rounds of the first set make 100 frames, and the second set follows twice. Only the
    // first round of each may open or fill a window.
    QList<QImage> repeated;
    for (int times = 0; times < 50; ++times)
        repeated << sets[0];
    const QByteArray gif = *platform::encodeAnimatedGif(repeated + sets[1] + sets[1], 10);
    window->DecodeQRcode(folder.write(u"repeated.gif"_s, gif));
    EXPECT_THAT(textsOfAllWindows(), UnorderedElementsAre(u"one set"_s, u"two sets"_s));
}

TEST_F(DecodeWindow, OnlyASingleSymbolFromAFileCountsAsSaved)
{
    const QString file = pictureFile(u"a.b.png"_s, symbolOf("file"));
    window->DecodeQRcode(file);
    expectSavedAs(u"a.b.png"_s);
    EXPECT_EQ(window->windowFilePath(), file);

    EXPECT_FALSE(test::menuItem(window, "EditPaste")->isEnabled());
    QApplication::clipboard()->setImage(symbolOf("pasted"));
    QTest::keyClick(test::find(window, "EditField1"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text("EditField1"), u"pasted"_s);
    // A paste leaves the name and the saved state of the file before it as they were, whereas the
    // dropped picture below makes the result unsaved.
    expectSavedAs(u"a.b.png"_s);
    QApplication::clipboard()->clear();
    ASSERT_TRUE(test::dropPicture(window, symbolOf("dropped")));
    expectSavedAs({});

    window->DecodeQRcode(file);
    window->DecodeQRcode(pictureFile(u"0.png"_s, partOf("a", 0, 2)));
    window->DecodeQRcode(pictureFile(u"1.png"_s, partOf("b", 1, 2)));
    // Both parts came from files, but no single file holds the whole set, so it counts as unsaved.
    expectSavedAs({});
}

TEST_F(DecodeWindow, APictureIsPastedBeforeTheTextBesideItWhereverTheFocusIs)
{
    // The clipboard takes ownership of this object in setMimeData(), so the test does not delete
    // it.
    auto* both = new QMimeData;
    both->setImageData(symbolOf("picture"));
    both->setText(u"text"_s);
    QApplication::clipboard()->setMimeData(both);
    // Both fields could take the text themselves. The picture has to win in either, and the
    // address field must stay empty.
    for (const char* field : {"EditField1", "PageUrlEF"}) {
        read("before");
        test::find(window, field)->setFocus();
        QTest::keyClick(test::find(window, field), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(text("EditField1"), u"picture"_s) << field;
        EXPECT_EQ(text("PageUrlEF"), QString()) << field;
    }
    read("before");
    test::choose(window, "EditPaste");
    EXPECT_EQ(text("EditField1"), u"picture"_s);
    QApplication::clipboard()->clear();
}

TEST_F(DecodeWindow, APastedPictureThatCannotBeUsedSaysWhy)
{
    // 9000 × 8000 pixels, up to its empty data.
    const QByteArray hugePng = test::hex("89504e470d0a1a0a 0000000d49484452 00002328 00001f40 080200000069d3a7fc"
                                         "0000000049444154 35af061e 0000000049454e44 ae426082");
    const QByteArray png = test::pictureBytes("PNG", {40, 40});
    const QString refused = u"ペーストした画像を読み込めませんでした。\n"_s;
    struct Paste {
        const char* type;
        QByteArray bytes;
        QString told;
        bool shown; ///< Whether the well shows the picture; else it shows nothing, not the symbol before.
    };
    // In the third case the bytes are a sound PNG but are offered as BMP, and the declared type
    // decides. The last picture can be decoded but holds no symbol, so it is the only one that the
    // well shows.
    const Paste pastes[] = {
        {"image/png", png.first(png.size() / 2), refused + u"画像データが壊れています。"_s, false},
        {"image/png", hugePng, refused + u"画像が大きすぎます。"_s, false},
        {"image/bmp", png, refused + u"BMP 形式の画像ではありません。"_s, false},
        {"image/png", png, u"Not found QRcode picture error"_s, true},
    };
    for (const auto& [type, bytes, told, shown] : pastes) {
        read("before");
        auto* data = new QMimeData;
        data->setData(QString::fromLatin1(type), bytes);
        QApplication::clipboard()->setMimeData(data);
        ASSERT_TRUE(test::menuItem(window, "EditPaste")->isEnabled());
        test::choose(window, "EditPaste");
        EXPECT_EQ(text("EditField1"), told);
        EXPECT_EQ(!well().isNull(), shown) << told.toStdString();
    }
    QApplication::clipboard()->clear();
}

TEST_F(DecodeWindow, AFileIsReadAsWhatItIsAndAGifAsFarAsItIsSound)
{
    // The content decides the format, not the ending of the name.
    window->DecodeQRcode(pictureFile(u"really-a-png.gif"_s, symbolOf("png")));
    EXPECT_EQ(text("EditField1"), u"png"_s);

    const QByteArray gif = *platform::encodeAnimatedGif({partOf("a", 0, 3), partOf("b", 1, 3), partOf("c", 2, 3)}, 10);
    // Cuts off the end of the file and with it part of the last frame. The two frames before it
    // are intact and still count.
    window->DecodeQRcode(folder.write(u"cut.gif"_s, gif.chopped(20)));
    EXPECT_EQ(collected(), u"12-"_s);
}

TEST_F(DecodeWindow, AFolderGivesItsRegularFilesInOrderOfName)
{
    test::putFile(folder.path(u"inner/d"_s), "x");
    // The order ignores case, since by character code B would come before a. Of the links only c
    // counts, as it leads to a regular file; those to a folder, to a pipe and to nothing are left
    // out, and inner is not searched.
    const QStringList expected{folder.write(u"a"_s, "x"), folder.write(u"B"_s, "x"), folder.path(u"c"_s)};
    ASSERT_EQ(mkfifo(qPrintable(folder.path(u"pipe"_s)), 0600), 0);
    for (const auto& [link, target] :
         {std::pair{u"c"_s, u"inner/d"_s}, {u"e"_s, u"inner"_s}, {u"f"_s, u"pipe"_s}, {u"g"_s, u"gone"_s}})
        ASSERT_TRUE(QFile::link(target, folder.path(link)));
    EXPECT_EQ(reader::filesAt(folder.path()), expected);
}

TEST_F(DecodeWindow, TheToolbarAndThePartListAskForMore)
{
    const test::ScratchFolder more;
    ASSERT_TRUE(partOf("c", 2, 3).save(more.path(u"2.png"_s)));
    // One answer for each of the three requests below: the toolbar button takes the first file,
    // the double click on the part list the second, and the button with Alt held down the folder
    // with the last part.
    desktop.paths = {pictureFile(u"0.png"_s, partOf("a", 0, 3)), pictureFile(u"1.png"_s, partOf("b", 1, 3)),
                     more.path()};

    clickToolbar(u"開く");
    EXPECT_EQ(collected(), u"1--"_s);
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, parts()->mapTo(window, QPoint(100, 10)));
    EXPECT_TRUE(test::waitUntil([this] { return collected() == u"12-"; }));
    clickToolbar(u"開く", Qt::AltModifier);
    EXPECT_EQ(text("EditField1"), u"abc"_s);
}

TEST_F(DecodeWindow, AtItsSmallestTheToolbarStillShowsWhichPageIsShown)
{
    // Asks for less than the window allows, which leaves it at its smallest size.
    window->resizeContent({1, 1});
    VodafoneClass data;
    data.AddData(VodafoneItemType::Text, u"表"_s);
    read(*data.getCode());
    ASSERT_EQ(page(), reader::ResultPage::VodafoneData);

    auto* bar = test::find<ZtToolbar>(window, "Toolbar");
    ASSERT_LT(bar->LastVisibleItem(), bar->IndexOf(u"VF専用"));
    // The item of the current page lies beyond the last visible one, so the grey that marks it is
    // looked for just left of the chevron that stands for the hidden items.
    const QPoint besideChevron = bar->chevronRect().topLeft() - QPoint(1, 0);
    EXPECT_EQ(bar->grab().toImage().pixelColor(besideChevron), QColor(0xC0C0C0));
}

TEST_F(DecodeWindow, AChosenFileGetsANewWindowAndAChosenFolderTheFrontOne)
{
    test::choose(window, "FileOpen");
    test::choose(window, "FileFolder");
    EXPECT_EQ(textsOfAllWindows().size(), 1) << "both were cancelled";

    // The first folder goes to the window that is already there, so one text is found. The chosen
    // file then opens a second window, and the last folder is read by whichever window is in front
    // after the first has closed.
    desktop.paths = {folder.path(), pictureFile(u"a.png"_s, symbolOf("a")), folder.path()};
    test::choose(window, "FileFolder");
    EXPECT_THAT(textsOfAllWindows(), UnorderedElementsAre(u"a"_s));
    test::choose(window, "FileOpen");
    EXPECT_THAT(textsOfAllWindows(), UnorderedElementsAre(u"a"_s, u"a"_s));

    // The window of the chosen file is activated as it shows, and stays the front one when the other closes.
    const QList<Window1*> windows = test::shownWindows<Window1>();
    Window1* chosen = windows.value(windows.indexOf(window) == 0 ? 1 : 0);
    // Activation arrives as an event of its own, so it is awaited before the other window closes.
    ASSERT_TRUE(test::waitUntil([chosen] { return chosen->isActiveWindow(); }));
    test::choose(window, "FileClose");
    test::choose(chosen, "FileFolder");
    EXPECT_THAT(textsOfAllWindows(), UnorderedElementsAre(u"a"_s));
}

TEST_F(DecodeWindow, TheFolderCommandKeepsToTheWindowActivatedLastWhenAnotherCloses)
{
    Window1* other = app.openWindow();
    test::activate(other);
    test::activate(window);
    // The window that closes is not the one activated last, so its going must not change where the
    // next folder is read.
    other->close();
    pictureFile(u"a.png"_s, symbolOf("a"));
    desktop.paths = {folder.path()};
    test::choose(window, "FileFolder");
    EXPECT_THAT(textsOfAllWindows(), ElementsAre(u"a"_s));
    EXPECT_EQ(text("EditField1"), u"a"_s);
}

} // namespace

namespace {

/// An animation as long as the limits allow: 10,000 frames of 160 × 160 pixels, whose reading takes seconds.
QByteArray longAnimation()
{
    // A GIF of one frame is taken apart: what comes before the first comma is the header, the
    // comma starts the frame, and the last byte ends the file. The frame is repeated 10,000 times
    // between one header and one closing semicolon, which is far quicker than encoding every
    // frame.
    const QByteArray gif = *platform::encodeGif(platform::enlarged(symbolOf("frame"), 7));
    const qsizetype frameStart = gif.indexOf(',');
    return gif.first(frameStart) + gif.sliced(frameStart).chopped(1).repeated(10000) + ';';
}

/// A progressive JPEG of noise, which takes a good part of a second to decode.
QByteArray costlyJpeg()
{
    QImage noise(3000, 3000, QImage::Format_RGB32);
    // The fixed seed gives the same noise in each run. A pixel takes four bytes, so the rows have
    // no padding and 3000 × 3000 pixels are filled as 9,000,000 numbers.
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32*>(noise.bits()), noise.sizeInBytes() / 4);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.setQuality(95);
    EXPECT_TRUE(writer.write(noise));
    return buffer.data();
}

struct LongReading : test::Reader {
    QWidget* bar() const { return test::find(window, "ReadingBar"); }

    /// Starts reading the long animation, and waits until some of its frames have been taken.
    void startReading()
    {
        window->DecodeQRcode(animation);
        // A value above 0 shows that the reading is under way, so what a test does next meets it
        // halfway and not before its start.
        ASSERT_TRUE(test::waitUntil(
            [this] { return test::find<QProgressBar>(window, "ReadingPB")->value() > 0 && bar()->isVisible(); }));
        EXPECT_TRUE(window->isReading());
    }

    const QString animation = folder.write(u"long.gif"_s, longAnimation());
};

} // namespace

TEST_F(LongReading, TheWindowShowsItsProgressAndAnswersWhileAnAnimationIsRead)
{
    startReading();
    test::click(window, "StopReadingBB");
    // Checked without waiting: the window must count as free as soon as the button has been
    // clicked.
    EXPECT_FALSE(window->isReading());
    EXPECT_FALSE(bar()->isVisible());
    read("after");
    EXPECT_EQ(text("EditField1"), u"after"_s);
}

TEST_F(LongReading, TheEndOfTheProgramStopsTheReadingsOfTheWindowsThatAreStillOpen)
{
    startReading();
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(reader::PictureReading::endAll(std::chrono::seconds(5)));
    // Reading the animation to its end takes seconds, so returning within one second shows that it
    // was broken off. The five seconds above are only the longest time allowed.
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST_F(LongReading, AWindowThatClosesWhileItReadsGoesAtOnceAndTheOthersGoOn)
{
    startReading();
    // A QPointer turns null when its object is destroyed, so it can tell when the window has gone,
    // where a plain pointer would be left dangling.
    const QPointer<Window1> reading = window;
    window->close();
    EXPECT_TRUE(test::waitUntil([&reading] { return reading.isNull(); }));
    window = app.openWindow();
    read("after");
    EXPECT_EQ(text("EditField1"), u"after"_s);
}

TEST_F(LongReading, APastedCostlyPictureIsDecodedWhileTheWindowAnswersAndIsStoppedByItsButtonOrAClose)
{
    auto* data = new QMimeData;
    // The clipboard gets the encoded bytes and not a finished image, so the costly decoding is
    // left to the window.
    data->setData(u"image/jpeg"_s, costlyJpeg());
    QApplication::clipboard()->setMimeData(data);
    const std::function<void()> stops[] = {
        [this] { test::click(window, "StopReadingBB"); },
        [this] {
            const QPointer<Window1> reading = window;
            window->close();
            EXPECT_TRUE(test::waitUntil([&reading] { return reading.isNull(); }));
            // The fixture's pointer has to lead to a living window again before the checks after
            // stop() use it.
            window = app.openWindow();
        },
    };
    for (const auto& stop : stops) {
        test::choose(window, "EditPaste");
        EXPECT_TRUE(window->isReading()) << "the paste was decoded before the command returned";
        EXPECT_TRUE(bar()->isVisible());
        stop();
        EXPECT_FALSE(window->isReading());
        read("after");
        EXPECT_EQ(text("EditField1"), u"after"_s);
    }
    QApplication::clipboard()->clear();
}
