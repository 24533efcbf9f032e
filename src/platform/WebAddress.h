#pragma once

#include <QUrl>

#include <optional>

namespace platform {

/// The address that may be handed to the desktop's browser for `text`, with the blanks around it cut: an http or
/// https URL that names a host. Nothing for any other scheme, for a local or relative address and for a malformed
/// one, since the desktop would hand those to whatever program claims them.
std::optional<QUrl> webAddress(const QString& text);

} // namespace platform
