#include "desktop/OnADesktop.h"
#include "engine/QRCodeClass.h"

using namespace landmarks;

using Reader = OnADesktop;

TEST_F(Reader, OpensTheFileThatItIsStartedWithAndEndsWithItsLastWindow)
{
    ASSERT_TRUE(QRCodeClass(true).GetQRCodeFrame("from a file").save(folder.path(u"symbol.png"_s)));
    QProcess& reader = person.start(kReader, u"symbol.png"_s, {folder.path(u"symbol.png"_s)});
    person.awaitText(kResultText, u"from a file"_s);

    person.press(u"ctrl+w"_s);
    person.awaitEnd(reader);
    EXPECT_TRUE(QFile::exists(settingsPath(u"Scanmoor/Scanmoor.prf"_s)));
}

TEST_F(Reader, JoinsASetThatTheMakerExported)
{
    const QString text = u"a long text needs more than one symbol. "_s.repeated(7);
    QProcess& maker = makeSymbolOf(text);
    // Saving makes the symbols of all that was typed.
    person.press(u"ctrl+s"_s);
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

    person.start(kReader, kReaderWindow, {folder.path()});
    person.awaitText(kResultText, text);
}

TEST_F(Reader, CapturesTheSymbolThatTheMakerShowsAndPlaysItsSound)
{
    const QString player = folder.write(u"paplay"_s, "#!/bin/sh\ncp \"$1\" \"$0.part\" && mv \"$0.part\" \"$0.wav\"\n");
    ASSERT_TRUE(QFile::setPermissions(player, QFile::ReadOwner | QFile::ExeOwner));
    person.desktop().setVariable(u"PATH"_s, folder.path() + u':' + qEnvironmentVariable("PATH"));

    makeSymbolOf(u"off the screen"_s);
    person.awaitSymbol(kMakerSymbol, "off the screen");
    const QRect symbol = kMakerSymbol.translated(person.windowPlace().topLeft());
    person.start(kReader, kReaderWindow);
    person.moveWindow({800, 0});

    person.click(kShotButton);
    person.await(u"Shot"_s);
    person.press(u"Escape"_s);
    person.await(kReaderWindow);

    person.click(kShotButton);
    person.await(u"Shot"_s);
    person.drag(symbol.bottomRight(), symbol.topLeft());
    // On the bare desktop, since after a quick drag the first of these clicks already confirms the area.
    person.click({800, 900}, 2);
    ASSERT_TRUE(test::waitUntil([&] { return QFile::exists(player + u".wav"_s); }));
    EXPECT_TRUE(folder.read(u"paplay.wav"_s).startsWith("RIFF"));
    person.bringToFront(kReaderWindow);
    person.awaitText(kResultText, u"off the screen"_s);
}
