/*
 * Keeps the canvas centred in the viewport, or scrolled when it is too large. A resize or a change
 * of the document's settings refits the scroll bars, and that and scrolling both end in
 * placeCanvas, which works out the geometry afresh.
 */
#include "drawing/Backdrop.h"

#include "drawing/KatachiCanvas.h"
#include "drawing/model/DrawingDocument.h"
#include "platform/Literals.h"

#include <QScrollBar>

namespace drawing {
namespace {

constexpr QRgb kFill = 0xE3E3E3;

void fit(QScrollBar* bar, int length, int visibleLength)
{
    constexpr int kWheelStep = 20;
    // A length of 500 with 300 visible scrolls from 0 to 200; a shorter one gets an empty range.
    bar->setRange(0, std::max(length - visibleLength, 0));
    bar->setPageStep(visibleLength);
    bar->setSingleStep(kWheelStep);
}

} // namespace

Backdrop::Backdrop(DrawingDocument& document)
    : m_document(document)
    , kc(new KatachiCanvas(document, viewport()))
{
    kc->setObjectName(u"kc"_s);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setFocusPolicy(Qt::NoFocus);
    QPalette grey;
    grey.setColor(QPalette::Base, kFill);
    viewport()->setPalette(grey);
    connect(&document, &DrawingDocument::settingsChanged, this, &Backdrop::fitScrollBars);
}

void Backdrop::resizeEvent(QResizeEvent*)
{
    fitScrollBars();
    emit resized();
}

void Backdrop::scrollContentsBy(int, int)
{
    // The distances are ignored: the bars' values already hold the position.
    placeCanvas();
}

void Backdrop::mousePressEvent(QMouseEvent*)
{
    m_document.SentakuOFF();
}

void Backdrop::fitScrollBars()
{
    const QSize size = m_document.drawing().size;
    // Scroll bars must not stay only because of the room that they take themselves.
    const QSize visible = size.boundedTo(room()) == size ? room() : viewport()->size();
    fit(horizontalScrollBar(), size.width(), visible.width());
    fit(verticalScrollBar(), size.height(), visible.height());
    // New ranges need not move a bar's value, so the canvas is placed here in any case.
    placeCanvas();
}

void Backdrop::placeCanvas()
{
    const QSize size = m_document.drawing().size;
    // Zero where the drawing is larger, which leaves only the scroll offset.
    const QSize spare = (viewport()->size() - size).expandedTo({0, 0});
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    kc->setGeometry({QPoint(spare.width() / 2, spare.height() / 2) - scrolled, size});
}

} // namespace drawing
