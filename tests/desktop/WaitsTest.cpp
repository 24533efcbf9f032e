/*
 * Checks that waiting for a window fails as soon as the program that should show it has ended,
 * with a message that says how, by running a shell that exits without opening one.
 */
#include "desktop/Person.h"
#include "platform/Literals.h"
#include "support/Test.h"
#include "support/Ui.h"

using testing::HasSubstr;

namespace {

// `exit` is the script for the shell's -c, and `reason` need only be a part of the message.
struct EndedProgram {
    const char* exit;
    const char* reason;
};

struct ADesktopWait : testing::TestWithParam<EndedProgram> {};

// `$$` is the shell's own process id, so the second script dies of signal 9 instead of returning a
// status.
INSTANTIATE_TEST_SUITE_P(Ends, ADesktopWait,
                         testing::Values(EndedProgram{"exit 3",
                                                      "every program on the desktop has ended: /bin/sh (exit 3)"},
                                         EndedProgram{"kill -9 $$", "ended: /bin/sh (crash 9)"}));

} // namespace

// With a day's patience, a wait that did not end at once would outlast the test's time limit.
TEST_P(ADesktopWait, EndsAtOnceAndSaysWhyWhenItsProgramHasEnded)
{
    test::Person person;
    test::setPatience(std::chrono::hours(24));
    const QStringList script{u"-c"_s, QString::fromLatin1(GetParam().exit)};
    EXPECT_THAT([&] { person.start(u"/bin/sh"_s, u"a window that never comes"_s, script); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(GetParam().reason)));
}
