/*
 * Builds two small widgets for picking values: a colour button that paints itself, and a pair of
 * stacked arrows that step a slider. The colour button keeps just its colour and repaints whenever
 * that is set. The arrows keep no number of their own; each click reads the slider's current value
 * and writes it back changed by one, so they stay right when the slider is moved by other means.
 */
#include "drawing/SmallControls.h"

#include "platform/Literals.h"

#include <QAbstractSlider>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <qdrawutil.h>

namespace drawing {
namespace {

QToolButton* newArrow(const QString& name, Qt::ArrowType arrow, QAbstractSlider* slider, int step)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The slider is the connection's context, so the connection ends with it and the pointer is
    // not used afterwards. setValue holds the result within the slider's range, so a held arrow
    // stops at the end.
    QObject::connect(button, &QToolButton::clicked, slider, [=] { slider->setValue(slider->value() + step); });
    return button;
}

} // namespace

Swatch::Swatch(const QColor& colour)
    : m_colour(colour)
{
    setFocusPolicy(Qt::TabFocus);
}

void Swatch::setColour(const QColor& colour)
{
    m_colour = colour;
    update();
}

void Swatch::paintEvent(QPaintEvent*)
{
    constexpr int kBorder = 3;
    constexpr QRgb kTopLeft = 0xB9B9B9;
    constexpr QRgb kBottomRight = 0xD7D7D7;
    constexpr double kDisabledOpacity = 0.4;

    QPalette border;
    border.setColor(QPalette::Dark, kTopLeft);
    border.setColor(QPalette::Light, kBottomRight);
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1 : kDisabledOpacity);
    painter.fillRect(rect().adjusted(kBorder, kBorder, -kBorder, -kBorder), m_colour);
    qDrawShadePanel(&painter, rect(), border, true, kBorder);
    if (hasFocus()) {
        // Over the border, where it hides none of the colour, and shows beside every colour.
        constexpr int kMark = 2;
        painter.setPen(QPen(palette().color(QPalette::Highlight), kMark, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // A pen two pixels wide is centred on its line, so an inset of one makes it cover the
        // outermost two of the three border pixels.
        painter.drawRect(QRectF(rect()).adjusted(kMark / 2.0, kMark / 2.0, -kMark / 2.0, -kMark / 2.0));
    }
}

LittleArrows::LittleArrows(QAbstractSlider* slider)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(newArrow(u"Up"_s, Qt::UpArrow, slider, 1));
    column->addWidget(newArrow(u"Down"_s, Qt::DownArrow, slider, -1));
}

} // namespace drawing
