#include "helpers/AutomaticWrites.h"

#include "platform/Files.h"

namespace NivUtil {

void setAutomaticWriteReporter(AutomaticWriteReporter reporter)
{
    AutomaticWriteState::current().reporter = std::move(reporter);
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
    AutomaticWriteState& state = AutomaticWriteState::current();
    if (!written && !state.told && state.reporter) {
        state.told = true;
        state.reporter(path, written.reason());
    }
}

} // namespace NivUtil
