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
/// `desktop`: the palette cannot be resized, so it would stay so.
std::optional<PalettePosition> parsePalettePosition(QByteArrayView bytes, int pageCount, QSize smallest, QSize desktop);
QByteArray serializePalettePosition(const PalettePosition& position);
