/*
 * Runs the built program on a virtual desktop and works it from outside with xdotool, xclip and
 * display. The tests first make their input files in `folder`, start the program, and then wait
 * for a window title before they send keys or clicks, as input goes to whichever window is active.
 */
#include "platform/Files.h"
#include "platform/Picture.h"
#include "reader/ReaderFixture.h"
#include "support/VirtualDesktop.h"

#include <QPainter>

namespace {

/// The built program on an X server without a compositor, used through real mouse and key events.
struct Scanmoor : testing::Test {
    QString xdotool(const QString& command)
    {
        // The command is split at each blank, so no argument may contain one.
        return QString::fromUtf8(desktop.run(u"xdotool"_s, command.split(u' '))).trimmed();
    }

    bool comesToFront(const QString& title)
    {
        return test::waitUntil([&] { return xdotool(u"getactivewindow getwindowname"_s) == title; });
    }

    bool shows(const QByteArray& text)
    {
        // Copies again on every try, because the text may not be there yet when the window first
        // comes up.
        return test::waitUntil([&] {
            xdotool(u"key ctrl+a ctrl+c"_s);
            return desktop.run(u"xclip"_s, {u"-out"_s, u"-selection"_s, u"clipboard"_s}) == text;
        });
    }

    QProcess& startWithFile(const QByteArray& text)
    {
        EXPECT_TRUE(test::symbolOf(text).save(folder.path(u"symbol.png"_s)));
        return desktop.start(test::builtProgram(u"Scanmoor"_s), {folder.path(u"symbol.png"_s)});
    }

    // Members are destroyed in reverse order, so the desktop goes before the files that its
    // programs use.
    test::ScratchFolder folder;
    test::VirtualDesktop desktop;
};

TEST_F(Scanmoor, OpensTheFileThatItIsStartedWithAndEndsWithItsLastWindow)
{
    QProcess& program = startWithFile("from a file");
    ASSERT_TRUE(comesToFront(u"symbol.png"_s));
    EXPECT_TRUE(shows("from a file"));

    xdotool(u"key ctrl+w"_s);
    ASSERT_TRUE(program.waitForFinished());
    // An exit code means something only after a normal exit.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(platform::preferencesFolder().exists(u"Nivaro Utilities/Scanmoor/Scanmoor.prf"_s));
}

TEST_F(Scanmoor, ReadsASymbolFromTheScreenAndPlaysItsSound)
{
    QImage wallpaper = platform::newPicture({1600, 1000});
    // The painter is a temporary and has let go of the picture before it is saved.
    QPainter(&wallpaper).drawImage(100, 100, platform::enlarged(test::symbolOf("on the screen"), 4));
    ASSERT_TRUE(wallpaper.save(folder.path(u"wallpaper.png"_s)));
    desktop.run(u"display"_s, {u"-window"_s, u"root"_s, folder.path(u"wallpaper.png"_s)});

    // Stands in for the sound player and keeps the file it is given. Copying under another name
    // and renaming means that the .wav is complete as soon as it exists.
    const QString player = folder.write(u"paplay"_s, "#!/bin/sh\ncp \"$1\" \"$0.part\" && mv \"$0.part\" \"$0.wav\"\n");
    ASSERT_TRUE(QFile::setPermissions(player, QFile::ReadOwner | QFile::ExeOwner));
    // Must come before the start of the program; the folder stands first so that its paplay is
    // found before an installed one.
    desktop.setVariable(u"PATH"_s, folder.path() + u':' + qEnvironmentVariable("PATH"));

    startWithFile("from a file");
    ASSERT_TRUE(comesToFront(u"symbol.png"_s));
    // The point counts from the corner of the active window, so it depends on the toolbar's
    // layout.
    const QString pressShotButton = u"getactivewindow mousemove --window %1 144 50 click 1"_s;
    xdotool(pressShotButton);
    ASSERT_TRUE(comesToFront(u"Shot"_s));
    xdotool(u"key Escape"_s);
    ASSERT_TRUE(comesToFront(u"symbol.png"_s));

    xdotool(pressShotButton);
    ASSERT_TRUE(comesToFront(u"Shot"_s));
    // The pause keeps the double click apart from the press that began the drag.
    xdotool(u"mousemove 250 250 mousedown 1 mousemove 80 80 mouseup 1 sleep 0.6 click --repeat 2 --delay 10 1"_s);
    ASSERT_TRUE(comesToFront(u"Scanmoor*"_s));
    EXPECT_TRUE(shows("on the screen"));
    ASSERT_TRUE(test::waitUntil([&] { return QFile::exists(player + u".wav"_s); }));
    EXPECT_TRUE(folder.read(u"paplay.wav"_s).startsWith("RIFF"));
}

} // namespace
