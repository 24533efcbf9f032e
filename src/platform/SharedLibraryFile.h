#pragma once

#include "platform/Result.h"

namespace platform {

/// Loads the shared library at `path` for good and gives the address of its function `entryPoint`, or why it cannot,
/// in words fit for a message. The file is first checked from its bytes alone, as the loader would read it, and only
/// a library that this computer's loader would take and that exports the function is loaded: it cannot be read, is
/// no regular file, is damaged, is built for another machine, is a program, or lacks the function. What is loaded is
/// the file that was checked, whatever comes to lie at its path in the meantime: a library that names what it needs
/// relative to its own folder ("$ORIGIN") is loaded by its name in that folder, and is refused when the name stands
/// for another file just before or after; a library that it needs and that cannot be found is named. Only for the
/// main thread.
Result<void*> loadSharedLibrary(const QString& path, const char* entryPoint);

} // namespace platform
