#include "helpers/SetUp.h"

#include "support/Scratch.h"
#include "support/Test.h"

using namespace NivUtil;

namespace {

QDir programFolder(const QString& name)
{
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
        for (const QByteArray& number : present)
            EXPECT_EQ(test::contentOf(file(number)), '[' + number + ']');
    }
}
