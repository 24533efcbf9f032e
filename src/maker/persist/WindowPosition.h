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
/// bars leave room for windows. The file holds the place and size that a document window left, perhaps for screens
/// that have changed since; a window that would not lie whole on one of today's takes neither, and opens at its usual
/// size where the window manager puts a new window. The emoji palette, one window of a fixed size, takes its stored
/// place wherever it lies (`parsePalettePosition`).
bool CheckWindowPos(QPoint corner, QSize size, const QList<QRect>& workAreas);

} // namespace maker
