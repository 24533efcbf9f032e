#pragma once

#include "platform/Result.h"

#include <QImage>

namespace platform {

inline constexpr int kCustomIconSize = 128;

/// Has file managers show `icon` for an existing file, through the freedesktop.org thumbnail cache. The entry holds
/// until the file is written again.
Result<> setCustomIcon(const QString& path, const QImage& icon);

/// The cache's picture for the file as it is now; null if there is none.
QImage customIcon(const QString& path);

} // namespace platform
