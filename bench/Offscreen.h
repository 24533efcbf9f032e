#pragma once

#include "controls/Program.h"
#include "support/Sandbox.h"

#include <QApplication>

namespace bench {

/// What a benchmark of windows runs in: a sandbox, an application on no display with the programs' look, and only
/// critical and fatal messages let through, since the offscreen windows' warnings say nothing about the figures.
class Offscreen {
public:
    Offscreen(int& argc, char** argv);

private:
    /// Made first, since the sandbox and the application warn too.
    struct QuietMessages {
        QuietMessages();
    };

    QuietMessages m_quiet;
    test::Sandbox m_sandbox;
    QApplication m_application;
    ProgramStates m_states;
};

} // namespace bench
