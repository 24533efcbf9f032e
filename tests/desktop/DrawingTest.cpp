/*
 * Drives the drawing editor by mouse and keys on a desktop and judges it by the files that it
 * leaves. An exported picture is read back by ImageMagick and scanned for the dragged symbol, and
 * a saved drawing is parsed again.
 */
#include "desktop/OnADesktop.h"
#include "drawing/model/DrawingFormat.h"
#include "support/Peers.h"

using namespace landmarks;

using DrawingEditor = OnADesktop;

TEST_F(DrawingEditor, ASymbolDraggedFromADocumentIsReadInEveryExport)
{
    makeSymbolOf(u"in a drawing"_s);
    person.awaitSymbol(kMakerSymbol, "in a drawing");
    // A place on the screen, worked out while the document is in front; further down windowPlace()
    // is asked for the drawing's window.
    const QPoint symbol = person.windowPlace().topLeft() + kMakerSymbol.center();

    person.chooseFromMenu(kFileMenu, kNewDrawingItem);
    person.await(kNewDrawingWindow);
    person.moveWindow({800, 0});
    person.drag(symbol, person.windowPlace().topLeft() + kCanvas.center());
    person.bringToFront(u"名称未設定\\*"_s);

    for (const QString& extension : u".gif .jpg .png .bmp .tif .psd"_s.split(u' ')) {
        SCOPED_TRACE(extension.toStdString());
        const QString path = folder.path(u"poster"_s + extension);
        person.press(u"ctrl+e"_s);
        // The path has no ending: the file waited for carries that of the current picture type,
        // .gif in the first round, and each scroll of the popup moves on to the next.
        person.choosePath(folder.path(u"poster"_s));
        ASSERT_TRUE(test::waitUntil([&] { return QFile::exists(path); }));
        EXPECT_EQ(test::scannedBytes(test::readWithImageMagick(path).value(0)), "in a drawing");
        person.await(kNewDrawingWindow);
        person.scrollDown(kPictureTypePopup);
    }
}

TEST_F(DrawingEditor, QuittingAsksAboutAnEditedFileAndEmptiesTheWorkFolder)
{
    const QString question = u"保存しますか？"_s;
    const QDir work(settingsPath(u"NivaroSimpleDraw/Work"_s));
    const QString file = folder.write(u"card.nsd"_s, drawing::serializeDrawing({}));
    QProcess& maker = person.start(kMaker, u"card.nsd|"_s + kMakerWindow, {file});
    person.bringToFront(u"card.nsd"_s);
    person.click(kRectangleButton);
    // Unless the work folder has filled first, finding it empty at the end would prove nothing.
    ASSERT_TRUE(test::waitUntil([&] { return !work.isEmpty(); }));

    person.press(u"ctrl+q"_s);
    person.await(question);
    person.press(u"Escape"_s);
    person.await(u"card.nsd\\*"_s);
    person.press(u"ctrl+q"_s);
    person.await(question);
    person.press(u"Return"_s);

    person.awaitEnd(maker);
    EXPECT_EQ(drawing::parseDrawing(test::contentOf(file)).valueOr({}).obj.size(), 1);
    EXPECT_TRUE(work.isEmpty());
}
