/*
 * Stacks two buttons without a gap and turns a click on either into one signal that carries its
 * step, 1 or -1.
 */
#include "controls/UpDownArrows.h"

#include "platform/Literals.h"

#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

/// Draws its own arrow: the style's shrinks to a dot at this size.
class ArrowButton : public QToolButton {
public:
    explicit ArrowButton(int step)
        : m_step(step)
    {
        setObjectName(step > 0 ? u"Up"_s : u"Down"_s);
        setAccessibleName(objectName());
        // Qt emits `clicked` again at each repeat, so a held button keeps stepping.
        setAutoRepeat(true);
        setFocusPolicy(Qt::NoFocus);
        // With its size hint ignored, a button can shrink to whatever half of the height the
        // layout gives it.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QToolButton::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().buttonText());
        painter.translate(QRectF(rect()).center());
        // A step of -1 mirrors the triangle: its tip goes from y = -2 to 2, and points down.
        painter.scale(1, m_step);
        painter.drawPolygon(QPolygonF({{-3, 1.5}, {3, 1.5}, {0, -2}}));
    }

private:
    int m_step;
};

} // namespace

UpDownArrows::UpDownArrows(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    for (const int step : {1, -1}) {
        auto* button = new ArrowButton(step);
        layout->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, step] { emit stepped(step); });
    }
}
