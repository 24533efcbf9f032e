#include "helpers/AutomaticWrites.h"

namespace NivUtil {

namespace {

struct Reporting {
    AutomaticWriteReporter reporter;
    bool told = false;
};

Reporting& reporting()
{
    static Reporting state;
    return state;
}

} // namespace

void setAutomaticWriteReporter(AutomaticWriteReporter reporter)
{
    reporting().reporter = std::move(reporter);
}

const Result<>& reportAutomaticWrite(const QString& path, const Result<>& written)
{
    Reporting& state = reporting();
    if (!written && !state.told && state.reporter) {
        state.told = true;
        state.reporter(path, written.reason());
    }
    return written;
}

} // namespace NivUtil
