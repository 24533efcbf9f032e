/*
 * Registers the ProgramRun for NetPrefModule::NetState as a global environment, which GoogleTest
 * then owns.
 */
#include "mail/NetPref.h"
#include "support/ProgramRun.h"

namespace {

[[maybe_unused]] const auto* const run =
    testing::AddGlobalTestEnvironment(new test::ProgramRun<NetPrefModule::NetState>);

} // namespace
