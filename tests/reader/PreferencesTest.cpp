/*
 * Checks the preferences file against bytes written out by hand, then through a whole start and
 * end of the program. readFrom() puts the bytes into a scratch folder and reads them with a fresh
 * PreferClass, so a result can be compared as a whole with `defaults`, which names the same path.
 */
#include "platform/Files.h"
#include "reader/ReaderFixture.h"
#include "reader/settings/GlobalModule.h"

using reader::PreferClass;
using test::hex;

namespace {

// A text is its length in bytes and then its UTF-8. A list begins with its last index, not its
// count: 1 stands before the two entries "a" and "b", and 0 before the single "c".
const QByteArray kOlderFields = hex("00000001 00000002 00000003 00000004 00000005"
                                    "00000001 73  00000001 00000001 61 00000001 62"
                                    "00000001 66  00000000 00000001 63");
const QByteArray kWholeFile = hex("00000100") + kOlderFields
                              + hex("00000004 41424344  00000006  00000003 E8A1A8  00000007  00000001 67  00000008"
                                    "00000001 72  00000009  00000001 2D  00000001 79  0000000A");

struct Preferences : testing::Test {
    PreferClass readFrom(const QByteArray& bytes) const
    {
        PreferClass settings{.mFile = folder.write(u"prf"_s, bytes)};
        settings.Read();
        return settings;
    }

    test::ScratchFolder folder;
    // Uses `folder`, which must therefore be declared first.
    const PreferClass defaults{.mFile = folder.path(u"prf"_s)};
};

TEST_F(Preferences, EveryFieldHasItsPlaceInTheFile)
{
    // Bytes after the last field are ignored, and writing the settings again drops them.
    const PreferClass settings = readFrom(kWholeFile + "more");
    // The members stand in another order than in the file; different numbers reveal a swap.
    const ExportSettings last{9, 7, 10, u"表"_s, 8, u"-"_s, u"g"_s, u"r"_s, u"y"_s, 6, u"ABCD"_s};
    EXPECT_EQ(settings, (PreferClass{defaults.mFile, last, 1, 2, 3, 4, 5, u"s"_s, {u"a"_s, u"b"_s}, u"f"_s, {u"c"_s}}));
    ASSERT_TRUE(settings.Write());
    EXPECT_EQ(folder.read(u"prf"_s), kWholeFile);
}

TEST_F(Preferences, AnOlderFileHasNoExportSettings)
{
    // A version below 0x100 ends after the older fields.
    const PreferClass settings = readFrom(hex("000000FF") + kOlderFields);
    EXPECT_EQ(settings.mMailFrom, QStringList{u"c"_s});
    EXPECT_EQ(settings.exportSettings, defaults.exportSettings);
}

TEST_F(Preferences, AShortOrDamagedFileLeavesTheDefaults)
{
    // A file cut at any byte must not leave the fields before the cut behind.
    for (qsizetype size = 0; size < kWholeFile.size(); ++size)
        EXPECT_EQ(readFrom(kWholeFile.first(size)), defaults) << size;
    // 4 bytes of version, 20 of numbers and 5 of the first text. The largest int as last index
    // would overflow when one is added for the count.
    constexpr int kLastIndexOfServers = 29;
    EXPECT_EQ(readFrom(QByteArray(kWholeFile).replace(kLastIndexOfServers, 4, hex("7FFFFFFF"))), defaults);
}

TEST_F(Preferences, AFailedWriteKeepsTheEarlierFile)
{
    folder.write(u"prf"_s, kWholeFile);
    const test::FullDisk full(50);
    EXPECT_FALSE(defaults.Write());
    EXPECT_EQ(folder.read(u"prf"_s), kWholeFile);
}

TEST_F(Preferences, TheProgramWritesThemWhenItEndsAndFindsThemAtItsNextStart)
{
    QDir own(platform::preferencesFolder().filePath(u"Nivaro Utilities/Scanmoor"_s));
    // Leftovers of an earlier run would hide what a first start creates.
    own.removeRecursively();
    reader::App app;
    ASSERT_TRUE(app.Event_Open());
    EXPECT_EQ(own.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{u"LounchvCard"_s});

    reader::GlobalModule::gPref().exportSettings.mQrExpPrevZoom = 3;
    app.Event_Close();
    EXPECT_EQ(test::contentOf(own.filePath(u"Scanmoor.prf"_s)).size(), 107);
    // Clears the value in memory, so the 3 can come only from the file.
    reader::GlobalModule::gPref() = {};
    ASSERT_TRUE(app.Event_Open());
    EXPECT_EQ(reader::GlobalModule::gPref().exportSettings.mQrExpPrevZoom, 3);
    EXPECT_TRUE(own.exists(u"Scanmoor002.prf"_s));
}

} // namespace
