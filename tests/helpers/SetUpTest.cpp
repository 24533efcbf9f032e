/*
 * Checks what InitilizeNivUtil and InitilizeNivUtilEx do at a program's start: they settle the
 * folder and name of the settings file, copy an older numbered file if the current one is missing,
 * and remove what interrupted writes left. Files are therefore put in place before the call and
 * the folder is examined after it.
 */
#include "helpers/SetUp.h"

#include "helpers/AutomaticWrites.h"
#include "support/Scratch.h"
#include "support/Test.h"

using namespace NivUtil;

namespace {

QDir programFolder(const QString& name)
{
    // Built from the environment and not from the helpers' own getters, so that the two can be
    // compared.
    return qEnvironmentVariable("XDG_CONFIG_HOME") + u"/Nivaro Utilities/"_s + name;
}

} // namespace

TEST(SetUp, AFirstRunMakesTheFoldersAndNoFile)
{
    InitilizeNivUtil(u"SCMR"_s, u"Scanmoor"_s, 2, true, u".prf"_s);
    const QDir folder = programFolder(u"Scanmoor"_s);
    EXPECT_TRUE(folder.exists());
    EXPECT_TRUE(folder.isEmpty());
    EXPECT_EQ(gNivAppPreferFolder(), folder);
    // The number 2 is padded to three digits, while the file itself is not made yet.
    EXPECT_EQ(gNivAppPreferFile(), folder.filePath(u"Scanmoor002.prf"_s));
    EXPECT_EQ(gMyselfCreator(), u"SCMR"_s);
}

TEST(SetUp, AnEmptyNameIsTheProgramFilesAndTheNumberOneHasNoDigits)
{
    InitilizeNivUtilEx({}, 1, true, u".prf"_s);
    EXPECT_EQ(gNivAppPreferFile(), programFolder(u"helpers_test"_s).filePath(u"helpers_test.prf"_s));
}

TEST(SetUp, AMissingSettingsFileIsCopiedFromTheNewestOlderOne)
{
    // The current number is 220. 219 wins over 007, 221 is newer and ignored, and the empty number
    // stands for 1. A file named 001 does not count, since number 1 is written without digits. A
    // null current means that no file may appear.
    const struct {
        QByteArrayList present; ///< The numbers of the files; each file holds its own in brackets.
        bool migrate;
        const char* current;
    } cases[] = {
        {{"219", "007", "", "221"}, true, "[219]"},
        {{"007", ""}, true, "[007]"},
        {{""}, true, "[]"},
        {{"220", "219"}, true, "[220]"},
        {{"219"}, false, nullptr},
        {{"221", "001"}, true, nullptr},
    };
    for (const auto& [present, migrate, current] : cases) {
        QDir folder = programFolder(u"Maker"_s);
        // Each case starts with an empty folder, or the files of the case before would be
        // candidates too.
        folder.removeRecursively();
        const auto file = [&folder](const QByteArray& number) {
            return folder.filePath(QString::fromLatin1("Maker" + number + ".prf"));
        };
        for (const QByteArray& number : present)
            test::putFile(file(number), '[' + number + ']');

        InitilizeNivUtilEx(u"Maker"_s, 220, migrate, u".prf"_s);
        if (current)
            EXPECT_EQ(test::contentOf(file("220"_ba)), current);
        else
            EXPECT_FALSE(QFile::exists(file("220"_ba)));
        // The older files are copied, not moved, and a current file that was there keeps its
        // contents.
        for (const QByteArray& number : present)
            EXPECT_EQ(test::contentOf(file(number)), '[' + number + ']');
    }
}

TEST(SetUp, ACarryOverThatFailsIsToldAndLeavesNoFile)
{
    QStringList told;
    setAutomaticWriteReporter([&told](const QString& path, const QString&) { told << path; });
    const QDir folder = programFolder(u"Maker"_s);
    test::putFile(folder.filePath(u"Maker219.prf"_s), QByteArray(100, 'x'));
    {
        const test::FullDisk full(10);
        InitilizeNivUtilEx(u"Maker"_s, 220, true, u".prf"_s);
    }
    // The report names the file that could not be made, not the one it was to be copied from.
    EXPECT_THAT(told, testing::ElementsAre(folder.filePath(u"Maker220.prf"_s)));
    EXPECT_THAT(folder.entryList(QDir::Files), testing::ElementsAre(u"Maker219.prf"_s));
}

TEST(SetUp, WhatAWriteCutShortLeftInTheProgramsFolderIsRemoved)
{
    const QDir folder = programFolder(u"Scanmoor"_s);
    // The two names that go on after .prf stand for unfinished writes, one for an older settings
    // file and one for the current.
    for (const QString& name : {u"Scanmoor.prf"_s, u"Scanmoor.prf.QKIjJS"_s, u"Scanmoor002.prf.a1B2c3"_s})
        test::putFile(folder.filePath(name), "x");
    InitilizeNivUtil(u"SCMR"_s, u"Scanmoor"_s, 2, true, u".prf"_s);
    // Scanmoor002.prf is there because the same start also copied Scanmoor.prf to it.
    EXPECT_THAT(folder.entryList(QDir::Files), testing::UnorderedElementsAre(u"Scanmoor.prf"_s, u"Scanmoor002.prf"_s));
}
