#pragma once

#include "maker/document/Payload.h"

#include <QColor>

class QRCodeClass;

// The road from a payload to the pictures of its symbols.
namespace maker {

/// The colours of the dark modules and of the light ones, in that order.
using ModuleColours = std::array<QColor, 2>;

inline constexpr int kOnColour = 0;
inline constexpr int kOffColour = 1;

/// The symbols of one payload; none for an empty one.
struct SymbolSet {
    QList<QImage> pictures; ///< One pixel a module, without a quiet zone.
    QImage resultPicture;   ///< All of them in a grid.
    QString caption;        ///< Their version, number, masks and modes.
    QString text;           ///< The payload, for people to read.
};

/// Every symbol of the payload, or a failure if it does not fit the settings. Never a part of a set. The encoder is
/// the program's shared one, which keeps the colours and the mask that it is given here.
Result<SymbolSet> MakeQRcode(QRCodeClass& encoder, const Payload& payload, const SymbolSettings& settings,
                             const ModuleColours& colours);

/// Up to 16 symbols of one size, row by row, with a quiet zone around each.
QImage MakeResultPicture(const QList<QImage>& symbols, const QColor& background);

} // namespace maker
