#pragma once

#include <QIcon>

namespace platform {

/// The icon of files with those four-character type and creator codes; null for codes that have none. The desktop
/// knows no such codes, so these are bundle pictures.
QIcon systemIcon(QStringView type, QStringView creator);

} // namespace platform
