/*
 * Follows whole tasks of a user through the maker and the reader, which run as processes of their
 * own. The person types and clicks at known places, and waits for a window title, a symbol or a
 * text before relying on the step before. What passes from one program to the other goes through
 * files or over the screen. The scratch folder is declared before the person, so it still exists
 * while the person is destroyed.
 */
#include "desktop/Landmarks.h"
#include "desktop/Person.h"
#include "support/Peers.h"
#include "support/Scratch.h"
#include "support/Test.h"
#include "support/Ui.h"

using namespace landmarks;

namespace {

struct Journey : testing::Test {
    /// Starts the maker and replaces its sample text.
    QProcess& makeSymbolOf(const QString& text)
    {
        QProcess& maker = person.start(kMaker, kMakerWindow);
        // Here the symbol ends at x = 620 (410 + 210), so a second window moved to (800, 0) leaves
        // it uncovered for a drag or a capture.
        person.moveWindow({0, 0});
        person.click(kFreeText);
        person.press(u"ctrl+a"_s);
        person.type(text);
        return maker;
    }

    test::ScratchFolder folder;
    test::Person person;
};

} // namespace

TEST_F(Journey, ADocumentIsTypedSavedAndReopened)
{
    QProcess& first = makeSymbolOf(u"typed and saved"_s);
    person.awaitSymbol(kMakerSymbol, "typed and saved");
    person.press(u"ctrl+s"_s);
    person.choosePath(folder.path(u"note"_s));
    person.await(savedDocument(u"note.qrc"_s));
    person.type(u", then changed"_s);
    // The added words are not saved to note.qrc, so the next window can have them only from what
    // quitting stored.
    person.quit(first);

    // A new window takes up where the last one left off; a second start hands its file to the running program.
    QProcess& again = person.start(kMaker, kMakerWindow);
    person.awaitSymbol(kMakerSymbol, "typed and saved, then changed");
    QProcess& second = person.start(kMaker, savedDocument(u"note.qrc"_s), {folder.path(u"note.qrc"_s)});
    EXPECT_TRUE(test::waitUntil([&] { return second.state() == QProcess::NotRunning; }));
    person.awaitSymbol(kMakerSymbol, "typed and saved");
    person.quit(again);

    person.start(kMaker, savedDocument(u"note.qrc"_s), {folder.path(u"note.qrc"_s)});
    person.awaitText(kFreeText, u"typed and saved"_s);
}

TEST_F(Journey, AnExportedSetIsJoinedByTheReader)
{
    // The sentence has 40 characters, so the text has 280, which the export below splits over two
    // symbols.
    const QString text = u"a long text needs more than one symbol. "_s.repeated(7);
    QProcess& maker = makeSymbolOf(text);
    // Saving makes the symbols of all that was typed.
    person.press(u"ctrl+s"_s);
    // Saved outside the scratch folder, which must hold nothing but the exported pictures: its
    // names are compared below and the reader is given the whole folder.
    person.choosePath(QDir::home().filePath(u"long"_s));
    person.await(savedDocument(u"long.qrc"_s));

    person.press(u"ctrl+e"_s);
    person.await(kExportWindow);
    person.click(kExportSaveButton);
    person.choosePath(folder.path());
    person.await(u"TIFF .*"_s);
    person.press(u"Return"_s);
    person.await(savedDocument(u"long.qrc"_s));
    person.quit(maker);
    EXPECT_THAT(folder.names(), testing::ElementsAre(u"00_Untitled.tif"_s, u"01_Untitled.tif"_s));

    QProcess& reader = person.start(kReader, kReaderWindow, {folder.path()});
    person.awaitText(kResultText, text);
    person.quit(reader);
}

TEST_F(Journey, TheReaderCapturesTheSymbolThatTheMakerShows)
{
    makeSymbolOf(u"off the screen"_s);
    person.awaitSymbol(kMakerSymbol, "off the screen");
    // Turned into a place on the screen now, while windowPlace() still tells of the maker's
    // window.
    const QRect symbol = kMakerSymbol.translated(person.windowPlace().topLeft());

    person.start(kReader, kReaderWindow);
    person.moveWindow({800, 0});
    person.click(kShotButton);
    person.await(u"Shot"_s);
    // The drag runs from the bottom right corner to the top left, so the capture must cope with a
    // selection drawn backwards.
    person.drag(symbol.bottomRight(), symbol.topLeft());
    person.click(symbol.center(), 2);
    person.await(kReaderWindow);
    person.awaitText(kResultText, u"off the screen"_s);
}

TEST_F(Journey, ASymbolIsDraggedIntoADrawingAndExported)
{
    makeSymbolOf(u"in a drawing"_s);
    person.awaitSymbol(kMakerSymbol, "in a drawing");
    const QPoint symbol = person.windowPlace().topLeft() + kMakerSymbol.center();

    person.chooseFromMenu(kFileMenu, kNewDrawingItem);
    person.await(kNewDrawingWindow);
    person.moveWindow({800, 0});
    person.drag(symbol, person.windowPlace().topLeft() + kCanvas.center());
    person.bringToFront(u"名称未設定\\*"_s);

    person.press(u"ctrl+e"_s);
    person.choosePath(folder.path(u"poster"_s));
    ASSERT_TRUE(test::waitUntil([&] { return folder.names().contains(u"poster.gif"_s); }));
    EXPECT_EQ(test::scannedBytes(test::readWithImageMagick(folder.path(u"poster.gif"_s)).value(0)), "in a drawing");
}
