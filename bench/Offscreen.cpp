/*
 * Replaces Qt's message handler with one that prints critical and fatal messages and drops the
 * others, and applies the look once the application exists.
 */
#include "Offscreen.h"

#include "controls/Look.h"

#include <cstdio>

namespace bench {
namespace {

void reportOnlyFailures(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    // Qt itself ends the program after a fatal message, when the handler has returned.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

Offscreen::QuietMessages::QuietMessages()
{
    qInstallMessageHandler(reportOnlyFailures);
}

Offscreen::Offscreen(int& argc, char** argv)
    : m_application(argc, argv)
{
    controls::applyLook();
}

} // namespace bench
