/*
 * Runs the built program on a virtual desktop and drags an emoji from the palette into a document
 * with real pointer events. Prepared settings files fix where both windows open, so the test can
 * work with screen coordinates. It reads the symbol from screenshots before and after the drop and
 * expects the emoji's code at the end of the bytes.
 */
#include "platform/Files.h"
#include "support/Peers.h"
#include "support/Scratch.h"
#include "support/Test.h"
#include "support/Ui.h"
#include "support/VirtualDesktop.h"

using test::hex;

TEST(PaletteOnADesktop, ADraggedEmojiReachesTheSymbolAsItsCarriersCode)
{
    // The palette at (20, 100) on its au page, and a document window at (400, 100) that opens it.
    const QDir settings = platform::preferencesFolder().filePath(u"Nivaro Utilities/QRGlyphwell"_s);
    // The files must be in place before the program starts. Here 14, 64, 12C and 19F are x 20, y
    // 100, width 300 and height 415, and the final 2 is the au page.
    test::putFile(settings.filePath(u"EmojiWinInfo001.prf"_s),
                  hex("00000001 00000014 00000064 0000012C 0000019F 00000002"));
    test::putFile(settings.filePath(u"MainWinInfo001.prf"_s),
                  hex("00000001 00000190 00000064 0000027B 00000212 00 01"));
    const QRect preview(64, 446, 36, 36);
    const QRect document(400, 100, 635, 560);

    test::VirtualDesktop desktop;
    const auto xdotool = [&](const QString& command) { return desktop.run(u"xdotool"_s, command.split(u' ')); };
    const auto screen = [&](const QRect& area) {
        // The whole screen is captured as a bitmap and then cropped, so areas are given in screen
        // coordinates.
        return QImage::fromData(desktop.run(u"import"_s, u"-silent -window root bmp:-"_s.split(u' '))).copy(area);
    };
    desktop.start(test::builtProgram(u"QRGlyphwell"_s));

    QByteArray before;
    // The condition also stores the bytes, so the wait ends with the symbol's content before the
    // drop.
    ASSERT_TRUE(test::waitUntil([&] { return !(before = test::scannedBytes(screen(document))).isEmpty(); }));
    ASSERT_TRUE(test::waitUntil([&] {
        // The move is repeated on each try until the preview shows the sign, recognized by a pixel
        // with far more red than blue.
        xdotool(u"mousemove 69 171 mousemove 70 172"_s);
        const QColor warningSign = screen(preview).pixelColor(10, 28);
        return warningSign.red() > warningSign.blue() + 100;
    }));

    // The pointer leaves the palette in several steps and is released at (601, 451), inside the
    // document.
    xdotool(u"mousedown 1 mousemove 300 400 mousemove 600 450 mousemove 601 451 mouseup 1"_s);
    EXPECT_TRUE(test::waitUntil([&] { return test::scannedBytes(screen(document)) == before + hex("F659"); }));
}
