#include "drawing/model/Katachi.h"

#include "drawing/model/ShapeText.h"
#include "platform/Literals.h"
#include "platform/Picture.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace drawing {
namespace {

/// The transparency goes in the 255 steps of a mask's grey.
double opacityOf(const Katachi& shape)
{
    const int grey = static_cast<int>(std::clamp(shape.msk, 0.0, 100.0) * 255 / 100);
    return (255 - grey) / 255.0;
}

/// Opaque text without a box is the one thing that may run over its bounds.
bool overflows(const Katachi& shape)
{
    return shape.is(ShapeKind::Text) && shape.toumei && shape.msk == 0;
}

/// The rectangle or the oval that lies `inset` pixels inside the bounds; empty if there is no room for it.
QPainterPath figure(const Katachi& shape, double inset)
{
    const QRectF box = QRectF(shape.ichi.rect()).adjusted(inset, inset, -inset, -inset);
    QPainterPath path;
    if (box.isEmpty())
        return path;
    if (shape.is(ShapeKind::Ellipse))
        path.addEllipse(box);
    else
        path.addRect(box);
    return path;
}

void drawFigure(QPainter& surface, const Katachi& shape)
{
    const int line = std::max(shape.sen_futosa, 0);
    surface.setRenderHint(QPainter::Antialiasing);
    // The fill ends beneath the line, or it would shine through the line's soft outer edge.
    if (!shape.toumei)
        surface.fillPath(figure(shape, line / 2.0), shape.nuri_iro);
    if (line > 0) {
        QPainterPath ring = figure(shape, 0);
        ring.addPath(figure(shape, line));
        surface.fillPath(ring, shape.sen_iro);
    }
}

/// Paints into a picture of its own first, so that a translucent line or text does not show the fill beneath it.
void drawThroughLayer(QPainter& surface, const Katachi& shape)
{
    const QRect visible = shape.ichi.rect() & surface.window();
    QImage layer(visible.size(), QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull())
        return;
    layer.fill(Qt::transparent);

    QPainter painter(&layer);
    painter.translate(-visible.topLeft());
    if (shape.is(ShapeKind::Text)) {
        if (!shape.toumei)
            painter.fillRect(visible, shape.nuri_iro);
        drawText(painter, shape, visible.bottom());
    } else {
        drawFigure(painter, shape);
    }
    painter.end();
    surface.drawImage(visible.topLeft(), layer);
}

} // namespace

QString kindName(ShapeKind kind)
{
    static const QString names[] = {u"矩形"_s, u"楕円"_s, u"文字"_s, u"画像"_s};
    return names[static_cast<int>(kind)];
}

const QImage& KeyedPictureCache::of(const QImage& picture) const
{
    if (m_source == picture.cacheKey())
        return m_keyed;
    m_source = picture.cacheKey();
    m_keyed = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < m_keyed.height(); ++y) {
        QRgb* row = platform::pixelRow(m_keyed, y);
        std::replace(row, row + m_keyed.width(), qRgb(255, 255, 255), qRgba(0, 0, 0, 0));
    }
    return m_keyed;
}

void Katachi::Draw(QPainter& surface) const
{
    if (ichi.rect().isEmpty())
        return;
    surface.save();
    surface.setOpacity(opacityOf(*this));
    if (is(ShapeKind::Image))
        surface.drawImage(ichi.rect(), toumei ? mac.of(pic) : pic);
    else if (overflows(*this))
        drawText(surface, *this, surface.window().bottom());
    else if (is(ShapeKind::Rectangle) || is(ShapeKind::Ellipse) || is(ShapeKind::Text))
        drawThroughLayer(surface, *this);
    surface.restore();
}

void Katachi::DrawAnchor(QPainter& surface) const
{
    for (const Kado corner : kCorners)
        surface.fillRect(ichi.handle(corner).rect(), Qt::black);
}

QRect Katachi::extent() const
{
    if (overflows(*this))
        return {0, 0, basyo::kReach, basyo::kReach};
    return ichi.handle(Kado::TopLeft).rect() | ichi.handle(Kado::BottomRight).rect();
}

void Katachi::centreIn(QSize drawing)
{
    constexpr QSize kUsualSize(80, 50);
    const QSize box = pic.isNull() ? kUsualSize : pic.size();
    const QSize spare = drawing - box;
    const QSize size = is(ShapeKind::Text) ? textSize(*this, basyo::kReach) : box;
    ichi = basyo::from(spare.width() / 2.0, spare.height() / 2.0, size.width(), size.height());
}

void Katachi::ChangeStrObjHeight()
{
    ichi = basyo::from(ichi.L, ichi.T, ichi.W, textSize(*this, ichi.W).height());
}

} // namespace drawing
