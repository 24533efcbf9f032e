/*
 * Runs the built program on a virtual X server and works it from outside with xdotool, seeing only
 * window titles, screenshots and files. Since the program runs in a process of its own, each step
 * waits for a visible effect before the next input is sent. One test carries a symbol from a
 * document through to the exports, the other quits with an edited file.
 */
#include "drawing/DrawPrefModule.h"
#include "drawing/model/DrawingFormat.h"
#include "support/Peers.h"
#include "support/Scratch.h"
#include "support/Test.h"
#include "support/Ui.h"
#include "support/VirtualDesktop.h"

using namespace drawing;

namespace {

const QString kQuestion = u"保存しますか？"_s;

/// The built maker on an X server, used through real mouse and key events.
struct DrawingInTheMaker : testing::Test {
    QString front() { return desktop.xdotool(u"getactivewindow"_s); }

    /// Exports under the name that the dialog proposes, which is to be `path`.
    bool exportFrom(const QString& window, const QString& path)
    {
        // The key goes to the active window, so `window` has to be in front already.
        desktop.xdotool(u"key ctrl+e"_s);
        return test::waitUntil([&] {
            // While another window is in front, it is taken for a dialog and gets Return. Right
            // after the shortcut the dialog may not be up yet, so a missing file only means
            // another round. `path` must not exist beforehand, or the wait would end too early.
            if (front() == window)
                return QFile::exists(path);
            desktop.xdotool(u"key Return"_s);
            return false;
        });
    }

    QByteArray symbolIn(const QString& window)
    {
        const QByteArray shot = desktop.run(u"import"_s, {u"-silent"_s, u"-window"_s, window, u"bmp:-"_s});
        return test::scannedBytes(QImage::fromData(shot));
    }

    test::ScratchFolder folder;
    test::VirtualDesktop desktop;
};

} // namespace

TEST_F(DrawingInTheMaker, ASymbolDraggedFromADocumentIsReadInEveryExport)
{
    // Set before the start, because a process takes over its environment when it is launched.
    desktop.setVariable(u"HOME"_s, folder.path());
    desktop.start(test::builtProgram(u"QRGlyphwell"_s));
    ASSERT_TRUE(desktop.comesToFront(u"QRGlyphwell!"_s));
    const QString document = front();
    desktop.xdotool(u"windowmove --sync %1 20 60"_s.arg(document));
    QByteArray payload;
    // The payload is whatever the new document shows, so the exports are compared with that and
    // not with a fixed text.
    ASSERT_TRUE(test::waitUntil([&] { return !(payload = symbolIn(document)).isEmpty(); }));

    desktop.xdotool(u"mousemove --window %1 20 12 click 1 key Down Down Return"_s.arg(document));
    ASSERT_TRUE(desktop.comesToFront(u"名称未設定"_s));
    const QString drawing = front();
    // Keeps the drawing off the document: the drag starts at 515 in a window placed at 20, so at
    // 535 on the screen, left of 800.
    desktop.xdotool(u"windowmove --sync %1 800 60"_s.arg(drawing));

    // A busy program may see too few of the moves to take them for a drag. A second symbol would only cover the first.
    ASSERT_TRUE(test::waitUntil([&] {
        desktop.xdotool(u"mousemove --window %1 515 300 mousedown 1 mousemove_relative 30 0 sleep 0.1 "
                        "mousemove --window %2 160 240 mousemove_relative 1 1 sleep 0.1 mouseup 1 sleep 0.1"_s.arg(
                            document, drawing));
        // The asterisk in the title marks a changed drawing, and so tells that the drop has
        // arrived.
        return desktop.xdotool(u"getwindowname "_s + drawing).endsWith(u'*');
    }));
    desktop.xdotool(u"windowactivate --sync "_s + drawing);

    // The order has to be that of the popup's rows, since one step of the wheel leads from each
    // type to the next.
    for (const QString& extension : u"gif jpg png bmp tif psd"_s.split(u' ')) {
        SCOPED_TRACE(extension.toStdString());
        const QString path = folder.path(u"Untitled."_s + extension);
        ASSERT_TRUE(exportFrom(drawing, path));
        EXPECT_EQ(test::scannedBytes(test::readWithImageMagick(path).value(0)), payload);
        desktop.xdotool(u"mousemove --window %1 487 464 click 5"_s.arg(drawing)); // The wheel, on the type's popup.
    }
}

TEST_F(DrawingInTheMaker, QuittingAsksAboutAnEditedFileAndEmptiesTheWorkFolder)
{
    const QString file = folder.write(u"card.nsd"_s, serializeDrawing({}));
    QProcess& program = desktop.start(test::builtProgram(u"QRGlyphwell"_s), {file});
    ASSERT_TRUE(test::waitUntil([&] { return !desktop.xdotool(u"search --onlyvisible --name card.nsd"_s).isEmpty(); }));
    desktop.xdotool(
        u"search --onlyvisible --name card.nsd windowactivate --sync mousemove --window %1 45 55 click 1"_s);
    // Waits until the click has taken effect, so that there is something to save when the program
    // is told to quit.
    ASSERT_TRUE(test::waitUntil([] { return !DrawPrefModule::gDrawWorkFolder().isEmpty(); }));

    desktop.xdotool(u"key ctrl+q"_s);
    ASSERT_TRUE(desktop.comesToFront(kQuestion));
    // Escape cancels the quitting: the window must come back, still marked as changed.
    desktop.xdotool(u"key Escape"_s);
    ASSERT_TRUE(desktop.comesToFront(u"card.nsd*"_s));
    desktop.xdotool(u"key ctrl+q"_s);
    ASSERT_TRUE(desktop.comesToFront(kQuestion));
    desktop.xdotool(u"key Return"_s);

    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    // A file that cannot be parsed counts as an empty drawing, so it fails here with 0 shapes.
    EXPECT_EQ(parseDrawing(test::contentOf(file)).valueOr({}).obj.size(), 1);
    EXPECT_TRUE(DrawPrefModule::gDrawWorkFolder().isEmpty());
}
