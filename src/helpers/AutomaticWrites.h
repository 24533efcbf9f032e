#pragma once

#include "platform/Result.h"
#include "platform/RunState.h"

#include <QString>

#include <functional>

// The program writes some files by itself: settings, window places, previous data, recent copies. None of them is
// the only copy of work, so a failure never stops what the user is doing, but it is told, once a run: a folder that
// cannot be written fails every such write, and one message says all there is to say.
namespace NivUtil {

/// Shows one failed write; the program sets it once it can show messages.
using AutomaticWriteReporter = std::function<void(const QString& path, const QString& reason)>;
void setAutomaticWriteReporter(AutomaticWriteReporter reporter);

/// The reporter of a run, and whether it has been handed a failure. The program makes it with its other states; the
/// functions here fault while there is none.
struct AutomaticWriteState : RunState<AutomaticWriteState> {
    AutomaticWriteReporter reporter;
    bool told = false;
};

/// Replaces `path` by `bytes` in one step, making its folder first if it is missing. False if it failed, which has
/// then been reported.
bool writeAutomatically(const QString& path, QByteArrayView bytes);

/// For a write that has been made otherwise: hands the first failure of the run to the reporter, and drops the rest.
void reportAutomaticWrite(const QString& path, const Result<>& written);

} // namespace NivUtil
