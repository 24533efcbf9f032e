#pragma once

#include "platform/Result.h"

#include <QByteArrayView>

namespace platform {

/// Why the file at `path` is no shared library that the loader of this computer would take and that exports the
/// function `entryPoint`, in words fit for a message; nothing if it is one. Learns all of it from the file's bytes,
/// without loading it: it cannot be read, is no regular file, is damaged, is built for another machine, is a program,
/// or lacks the function.
Result<> checkSharedLibrary(const QString& path, QByteArrayView entryPoint);

} // namespace platform
