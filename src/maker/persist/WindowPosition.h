#pragma once

#include <QList>
#include <QRect>

#include <optional>

// The file that tells a new document window where to open; see docs/formats/maker-settings.md.
namespace maker {

struct WindowPosition {
    QPoint corner;
    QSize size;
    bool emojiPaletteOpen = false;

    bool operator==(const WindowPosition&) const = default;
};

std::optional<WindowPosition> parseWindowPosition(QByteArrayView bytes);
QByteArray serializeWindowPosition(const WindowPosition& position);

/// Whether a window lies wholly on one of the screens. The first is the main screen, at whose top and bottom it must
/// leave room for the desktop's bars.
bool CheckWindowPos(QPoint corner, QSize size, const QList<QRect>& screens);

} // namespace maker
