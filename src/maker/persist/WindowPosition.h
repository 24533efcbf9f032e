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

/// Whether a window, menu bar included, lies wholly within the work area of one of the screens: where the desktop's
/// bars leave room for windows.
bool CheckWindowPos(QPoint corner, QSize size, const QList<QRect>& workAreas);

} // namespace maker
