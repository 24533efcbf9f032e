/*
 * Builds, shrinks and recolours pictures, and draws captions of several lines. Tint and Ghost
 * share one helper that fills the whole picture with a colour; the composition mode decides what
 * the fill does to colour and alpha.
 */
#include "toolbar/ZtPictureExt.h"

#include "platform/Picture.h"

#include <QPainter>

namespace ZtPictureExt {
namespace {

constexpr int kGhostAlpha = 63;

void composeWithColor(QImage& picture, const QColor& color, QPainter::CompositionMode mode)
{
    if (picture.isNull())
        return;
    // The blend needs an alpha channel and a format that QPainter can paint on, which indexed
    // pictures lack.
    picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    painter.setCompositionMode(mode);
    painter.fillRect(picture.rect(), color);
}

QStringList brokenAtBlanks(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    for (const QString& word : text.split(u' ')) {
        // A word wider than `width` is not split; it gets a line of its own.
        if (lines.isEmpty() || metrics.horizontalAdvance(lines.last() + word) > width)
            lines.append(word);
        else
            lines.last() += u' ' + word;
    }
    return lines;
}

} // namespace

QImage WithMask(const QImage& picture, const QImage& mask)
{
    QImage result = platform::withMask(picture, mask);
    result.setDevicePixelRatio(picture.devicePixelRatio());
    return result;
}

QImage CompositePictureAndMaskImage(const QImage& picture)
{
    const int half = picture.width() / 2;
    if (half == 0)
        return {};
    return WithMask(picture.copy(0, 0, half, picture.height()), picture.copy(half, 0, half, picture.height()));
}

QImage ResizeTo(const QImage& picture, int width, int height)
{
    // The limits become device pixels here, the unit of the picture's own size: 16 x 16 at ratio 2
    // leaves room for 32 x 32.
    const QSize room = QSize(width, height) * picture.devicePixelRatio();
    if (picture.width() <= room.width() && picture.height() <= room.height())
        return picture;
    return picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void Tint(QImage& picture, const QColor& color, float amount)
{
    QColor veil = color;
    // An amount of 0.465 gives 255 - int(136.4) = 119. SourceAtop then keeps the picture's alpha,
    // so clear pixels stay clear.
    veil.setAlpha(255 - int((1.0 - amount) * 255));
    composeWithColor(picture, veil, QPainter::CompositionMode_SourceAtop);
}

QImage Ghost(const QImage& picture)
{
    QImage ghost = picture;
    // DestinationIn keeps the colours and scales each alpha by 63/255. The source stays untouched,
    // because the shared copy detaches when it is changed.
    composeWithColor(ghost, QColor(0, 0, 0, kGhostAlpha), QPainter::CompositionMode_DestinationIn);
    return ghost;
}

void DrawCenteredString(QPainter& painter, const QString& text, int x, int y, int width)
{
    const QFontMetrics metrics = painter.fontMetrics();
    for (const QString& line : brokenAtBlanks(text, metrics, width)) {
        painter.drawText(x + (width - metrics.horizontalAdvance(line)) / 2, y, line);
        y += metrics.height();
    }
}

} // namespace ZtPictureExt
