#include "helpers/AutomaticWrites.h"

#include "platform/Files.h"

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

bool writeAutomatically(const QString& path, QByteArrayView bytes)
{
    // The user may have removed the folder while the program ran. Where it cannot be made, the write tells why.
    QDir().mkpath(QFileInfo(path).path());
    const Result<> written = platform::writeFile(path, bytes);
    reportAutomaticWrite(path, written);
    return bool(written);
}

void reportAutomaticWrite(const QString& path, const Result<>& written)
{
    Reporting& state = reporting();
    if (!written && !state.told && state.reporter) {
        state.told = true;
        state.reporter(path, written.reason());
    }
}

} // namespace NivUtil
