/*
 * Runs the built program as separate processes on a virtual desktop and finds its windows by
 * title. The first process must take over the second one's document, quit by keyboard and leave
 * its state in the settings folder.
 */
#include "maker/MakerFixture.h"
#include "support/VirtualDesktop.h"

using namespace test;

TEST(Program, OpensItsArgumentTakesOverASecondStartAndSavesItsStateOnQuitting)
{
    QDir(settingsPath({})).removeRecursively();
    // Version, position, content size, then two flag bytes, the second of which stands for the
    // open palette.
    putFile(settingsPath(u"MainWinInfo001.prf"_s), ints({1, 100, 120, 640, 540}) + hex("00 01"));
    const ScratchFolder folder;
    VirtualDesktop desktop;
    const QString program = builtProgram(u"QRGlyphwell"_s);
    const auto windowOf = [&](const QString& file) {
        QString id;
        EXPECT_TRUE(waitUntil([&] {
            // xdotool reads the name as a regular expression, so the brackets of the title are
            // escaped.
            const QStringList search{u"search"_s, u"--onlyvisible"_s, u"--name"_s,
                                     uR"(QRGlyphwell! \[%1\])"_s.arg(file)};
            id = QString::fromLatin1(desktop.run(u"xdotool"_s, search).trimmed());
            return !id.isEmpty();
        }));
        return id;
    };

    QProcess& first = desktop.start(program, {folder.write(u"one.qrc"_s, freeTextDocument("one"))});
    // The second start needs a running first one to hand its document to, so wait for the window.
    windowOf(u"one.qrc"_s);
    QProcess& second = desktop.start(program, {folder.write(u"two.qrc"_s, freeTextDocument("two"))});
    ASSERT_TRUE(second.waitForFinished());
    EXPECT_EQ(second.exitCode(), 0);

    desktop.run(u"xdotool"_s, {u"windowactivate"_s, u"--sync"_s, windowOf(u"two.qrc"_s), u"key"_s, u"ctrl+q"_s});
    ASSERT_TRUE(first.waitForFinished());
    EXPECT_TRUE(first.exitStatus() == QProcess::NormalExit && first.exitCode() == 0);
    EXPECT_THAT(
        (QList{contentOf(settingsPath(u"RECENT_DATA/1.qrc"_s)), contentOf(settingsPath(u"RECENT_DATA/2.qrc"_s))}),
        testing::UnorderedElementsAre(freeTextDocument("one"), freeTextDocument("two")));
    // The first window closed last: it has not crept from its place, and the palette was open.
    EXPECT_EQ(contentOf(settingsPath(u"MainWinInfo001.prf"_s)), ints({1, 100, 120, 640, 540}) + hex("00 01"));
}
