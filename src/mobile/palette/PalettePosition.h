#pragma once

#include <QByteArray>
#include <QRect>

#include <optional>

/// Where the emoji palette was, and which carrier's page it showed.
struct PalettePosition {
    QRect geometry;
    int page = 0;

    bool operator==(const PalettePosition&) const = default;
};

/// None for a damaged file, a page beyond `pageCount`, or a size that is smaller than `smallest` or larger than
/// `desktop`: the palette cannot be resized, so a wrong size would stay. Its place is taken wherever it lies, if the
/// window system can name it, since it is where the user left this one window: as the palette is framed it is moved
/// within its screen's work area, as every window is, so one left partly beyond an edge or across two screens comes
/// back beside that place, on its page. A document window's stored place is refused unless it fits one screen whole,
/// because it comes with a size that the user may change, and a refused one leaves that window where new ones open.
std::optional<PalettePosition> parsePalettePosition(QByteArrayView bytes, int pageCount, QSize smallest, QSize desktop);
QByteArray serializePalettePosition(const PalettePosition& position);
