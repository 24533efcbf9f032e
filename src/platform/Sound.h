#pragma once

#include <QString>

namespace platform {

/// Starts the bundle sound of that name and returns at once. Where there is no player or no device it stays silent.
void playBundleSound(const QString& name);

} // namespace platform
