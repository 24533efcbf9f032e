/*
 * Paints the drawing from a cached picture and turns mouse and key input into calls on the
 * document, which holds the shapes and the selection. An edit goes out through the document, whose
 * change signal drops the cached picture and asks for a repaint; the next paint or export then
 * composes it anew. A press picks a corner or a shape, the moves after it edit the selected shape
 * step by step, and a move outside the widget ends the press and starts a picture drag.
 */
#include "drawing/KatachiCanvas.h"

#include "controls/Dialogs.h"
#include "controls/DragAndDrop.h"
#include "drawing/model/DrawingDocument.h"
#include "platform/Literals.h"

#include <QKeyEvent>
#include <QPainter>

namespace drawing {
namespace {

// One pixel for an arrow key and a null step for other keys, which dragTarget() ignores.
QPoint nudgeOf(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return {-1, 0};
    case Qt::Key_Right:
        return {1, 0};
    case Qt::Key_Up:
        return {0, -1};
    case Qt::Key_Down:
        return {0, 1};
    default:
        return {};
    }
}

bool isTab(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}

bool isForward(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier);
}

} // namespace

KatachiCanvas::KatachiCanvas(DrawingDocument& document, QWidget* parent)
    : QWidget(parent)
    , m_document(document)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(&document, &DrawingDocument::changed, this, &KatachiCanvas::Update);
    // The inspector is about to be disabled, and its focus would pass to a slider that the arrow keys then move.
    connect(&document, &DrawingDocument::targetChanged, this, [this] {
        if (!m_document.FocusObj())
            setFocus();
    });
}

void KatachiCanvas::Haikei()
{
    if (const auto colour = controls::askColor(this, m_document.drawing().Haikei_iro, u"背景色"_s))
        m_document.setBackground(*colour);
}

QImage KatachiCanvas::MakeResultPicture()
{
    if (offscreen().isNull())
        controls::beep();
    return m_document.drawing().output.zoomed(offscreen());
}

bool KatachiCanvas::event(QEvent* event)
{
    // A dialog that comes up during a press takes the release away.
    if (event->type() == QEvent::WindowBlocked)
        setDown(false);
    // Before Qt takes Tab and Shift+Tab to the next control.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        // When selectNext() gives false, the event goes on to QWidget, which moves the focus.
        if (plain && isTab(*key) && selectNext(isForward(*key)))
            return true;
    }
    return QWidget::event(event);
}

void KatachiCanvas::paintEvent(QPaintEvent* event)
{
    QPainter(this).drawImage(event->rect(), offscreen(), event->rect());
}

void KatachiCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setFocus();
    setDown(true);
    mDrag = false;
    m_pointer = event->pos();

    // The selected shape's corners come before the search for shapes, so a corner can be grabbed
    // even where another shape lies over it.
    const Katachi* selected = m_document.FocusObj();
    m_corner = selected ? selected->ichi.FindKado(m_pointer.x(), m_pointer.y()) : Kado::None;
    if (m_corner == Kado::None)
        m_document.Sentaku(m_document.drawing().Find(m_pointer.x(), m_pointer.y()));
}

void KatachiCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!mDown)
        return;
    if (rect().contains(event->pos())) {
        // The step runs from the last position to this one, which is stored in the same
        // expression: from (10, 10) to (13, 9) it is (3, -1).
        dragTarget(m_corner, event->pos() - std::exchange(m_pointer, event->pos()));
        return;
    }
    // The press ends before the drag starts, and mDrag is set by then, so refusesDrops() stays
    // true throughout the drag.
    setDown(false);
    mDrag = true;
    controls::dragPicture(this, MakeResultPicture());
}

void KatachiCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        setDown(false);
}

void KatachiCanvas::keyPressEvent(QKeyEvent* event)
{
    // QWidget moves the focus for Tab only without Ctrl, so that case is handled here.
    if (isTab(*event) && event->modifiers().testFlag(Qt::ControlModifier))
        focusNextPrevChild(isForward(*event));
    else if (!m_document.FocusObj())
        event->ignore();
    else if (event->key() == Qt::Key_Escape)
        m_document.SentakuOFF();
    else if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
        m_document.DeleteObject();
    else
        dragTarget(Kado::None, nudgeOf(event->key()));
}

void KatachiCanvas::Update(const QRect& area)
{
    m_offscreen.reset();
    update(area);
}

const QImage& KatachiCanvas::offscreen()
{
    if (!m_offscreen)
        m_offscreen = m_document.drawing().compose(m_document.target());
    return *m_offscreen;
}

void KatachiCanvas::setDown(bool down)
{
    mDown = down;
    m_document.holdCheck(down);
}

bool KatachiCanvas::selectNext(bool forward)
{
    const int count = static_cast<int>(m_document.drawing().obj.size());
    const int target = m_document.target();
    // Targets count from 1, and 0 is no selection. With three shapes, 0 leads to 1 forward or 3
    // backward; stepping on from 3 asks for 4, and back from 1 for 0.
    const int next = target == 0 ? (forward ? 1 : count) : target + (forward ? 1 : -1);
    m_document.Sentaku(next);
    return m_document.target() > 0;
}

void KatachiCanvas::dragTarget(Kado corner, QPoint step)
{
    if (!step.isNull())
        m_document.editTarget([&](Katachi& shape) { shape.ichi = shape.ichi.dragged(corner, step); });
}

} // namespace drawing
