#include "drawing/model/ShapeText.h"

#include "drawing/model/Katachi.h"
#include "platform/Text.h"
#include "platform/Wrapping.h"

#include <QPainter>
#include <QTextLayout>
#include <QtMath>

namespace drawing {
namespace {

QFont fontOf(const Katachi& shape)
{
    QFont font({shape.moji_font, kFallbackFont.toString()});
    font.setPixelSize(shape.moji_size);
    font.setBold(shape.moji_bold);
    font.setItalic(shape.moji_italic);
    // The coloured fringes that suit one screen do not belong in a picture file.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

/// Sets the lines that start within `height`, and gives the size that they take.
QSize layOut(QTextLayout& layout, const Katachi& shape, int width, int height)
{
    const QString text = platform::withLineEnds(shape.name, QChar(QChar::LineSeparator));
    QTextOption option;
    option.setWrapMode(platform::wrapModeFor(text));
    layout.setTextOption(option);
    layout.setFont(fontOf(shape));
    layout.setText(text);

    QSize size(0, 0);
    layout.beginLayout();
    while (size.height() <= height) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPoint(0, size.height()));
        size = {std::max(size.width(), qCeil(line.naturalTextWidth())), size.height() + qCeil(line.height())};
    }
    layout.endLayout();
    return size;
}

} // namespace

QSize textSize(const Katachi& shape, int width)
{
    QTextLayout layout;
    return layOut(layout, shape, width, basyo::kReach);
}

void drawText(QPainter& surface, const Katachi& shape, int bottom)
{
    QTextLayout layout;
    layOut(layout, shape, shape.ichi.W, bottom - shape.ichi.T);
    surface.setPen(shape.sen_iro);
    layout.draw(&surface, shape.ichi.rect().topLeft());
}

} // namespace drawing
