#include "toolbar/ZtPictureExt.h"

#include <QPainter>

namespace ZtPictureExt {
namespace {

constexpr int kGhostAlpha = 63;

void composeWithColor(QImage& picture, const QColor& color, QPainter::CompositionMode mode)
{
    if (picture.isNull())
        return;
    picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    painter.setCompositionMode(mode);
    painter.fillRect(picture.rect(), color);
}

QImage drawnOn(const QColor& ground, const QImage& picture, const QImage& sizedLike)
{
    QImage result(sizedLike.size(), QImage::Format_RGB32);
    result.setDevicePixelRatio(sizedLike.devicePixelRatio());
    result.fill(ground);
    QPainter(&result).drawImage(0, 0, picture);
    return result;
}

QStringList brokenAtBlanks(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    for (const QString& word : text.split(u' ')) {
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
    if (picture.isNull())
        return {};
    QImage alpha = drawnOn(Qt::black, mask, picture);
    alpha.invertPixels();
    QImage result = drawnOn(Qt::white, picture, picture);
    result.setAlphaChannel(alpha);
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
    const QSize room = QSize(width, height) * picture.devicePixelRatio();
    if (picture.width() <= room.width() && picture.height() <= room.height())
        return picture;
    return picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void Tint(QImage& picture, const QColor& color, float amount)
{
    QColor veil = color;
    veil.setAlpha(255 - int((1.0 - amount) * 255));
    composeWithColor(picture, veil, QPainter::CompositionMode_SourceAtop);
}

QImage Ghost(const QImage& picture)
{
    QImage ghost = picture;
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
