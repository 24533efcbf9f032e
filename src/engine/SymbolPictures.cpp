/*
 * Makes new pictures out of pictures of symbols. Cut-outs come from a SymbolFinder built on the
 * source; enlarged and framed copies are painted on a fresh background by one shared helper, which
 * hands a null background back as the result.
 */
#include "engine/SymbolPictures.h"

#include "engine/SymbolFinder.h"
#include "platform/Picture.h"

#include <QPainter>

namespace QRCodeModule {
namespace {

constexpr int kQuietZone = 4;
constexpr int kBlankFrameSide = 50;

QSize truncated(QSizeF size)
{
    return {int(size.width()), int(size.height())};
}

/// Without the parts of the picture that stick out.
QImage placedOn(QImage background, const QImage& picture, QPoint place)
{
    if (!background.isNull())
        QPainter(&background).drawImage(place, picture);
    return background;
}

} // namespace

QImage GetQRTrimmingPicture(const QImage& picture)
{
    return engine::SymbolFinder(picture).symbol();
}

QList<QImage> GetQRSymbolPictures(const QImage& picture)
{
    QList<QImage> symbols;
    for (const engine::SymbolFinder& symbol : engine::SymbolFinder(picture).everySymbol())
        symbols.append(symbol.symbol());
    return symbols;
}

QImage CreateClipQRCode(const QImage& picture, bool border, double scale, const QColor& colour)
{
    const double factor = scale > 0 ? scale : 1;
    const double margin = border ? kQuietZone * factor : 0;
    const QSizeF scaled = factor * QSizeF(picture.size());
    const QSizeF whole = scaled + QSizeF(2 * margin, 2 * margin);
    // Tested before the sizes become int, and negated so that NaN is refused too: an infinite
    // scale times an empty picture's width of 0 gives NaN.
    if (!(whole.width() <= platform::kMostPixels && whole.height() <= platform::kMostPixels))
        return {};
    QImage background = platform::newPicture(truncated(whole));
    background.fill(colour.rgb());
    // At scale 1.5 with a border, 21 modules give 31.5 + 12 = 43.5, so the background is 43 pixels
    // wide and holds 31 pixels of picture from 6 on.
    return placedOn(std::move(background), platform::scaledSharply(picture, truncated(scaled)),
                    QPoint(int(margin), int(margin)));
}

QImage AddQRCodeFrame(const QImage& picture)
{
    const int side = picture.isNull() ? kBlankFrameSide : picture.width() + 2 * kQuietZone;
    return placedOn(platform::newPicture({side, side}), picture, QPoint(kQuietZone, (side - picture.height()) / 2));
}

} // namespace QRCodeModule
