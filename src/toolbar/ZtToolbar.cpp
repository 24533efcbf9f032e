/*
 * Lays out the items from left to right, paints them over the skin, and moves them between the bar
 * and its palette of hidden items. Mouse and keyboard events go to the ToolbarInteraction, whose
 * state the painting reads back; the ZtToolbarMover, made in Event_Open, sets the bar's height and
 * slides it. LastVisibleItem decides what fits, and painting, hit testing and the chevron all
 * build on it. Changes to the items or the mode end in Update, which schedules a repaint.
 */
#include "toolbar/ZtToolbar.h"

#include "controls/Window.h"
#include "platform/Bundle.h"
#include "platform/Literals.h"
#include "toolbar/ToolbarInteraction.h"
#include "toolbar/ZtPictureExt.h"
#include "toolbar/ZtToolBarButton.h"
#include "toolbar/ZtToolBarSpaces.h"
#include "toolbar/ZtToolbarMover.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace {

constexpr int kPaletteSpaceWidth = 20;
constexpr int kChevronMargin = 2;
constexpr QRgb kBorder = 0x888888;

bool holds(const QList<ZtToolBarItem*>& items, int index)
{
    return index >= 0 && index < items.size();
}

// Keeps the two halves of the skin at their own width and stretches one middle column between
// them. A skin 20 wide on a bar of 300 gives ends of 10 and a middle of 280. The clamp keeps the
// middle from a negative width on a bar narrower than both ends.
void drawSliced(QPainter& painter, const QImage& skin, QSize area)
{
    const int half = skin.width() / 2;
    const auto stretch = [&](int x, int width, int sourceX, int sourceWidth) {
        painter.drawImage(QRect(x, 0, width, area.height()), skin, QRect(sourceX, 0, sourceWidth, skin.height()));
    };
    stretch(0, half, 0, half);
    stretch(half, std::max(0, area.width() - 2 * half), half, 1);
    stretch(area.width() - half, half, half, half);
}

} // namespace

ZtToolbar::ZtToolbar(QWidget* parent)
    : QWidget(parent)
    , m_hiddenItems{new ZtToolBarSeparator, new ZtToolBarFixedSpace(kPaletteSpaceWidth), new ZtToolBarDynamicSpace}
    , m_chevron(ZtPictureExt::CompositePictureAndMaskImage(platform::sharpBundlePicture(u"TBChevron"_s)))
    , m_interaction(std::make_unique<ToolbarInteraction>(*this))
{
    // As children they are deleted with the bar, and their Parent() finds it.
    for (ZtToolBarItem* prototype : std::as_const(m_hiddenItems))
        prototype->setParent(this);
    setMouseTracking(true);
    // Tab reaches the bar, but a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    SetAquaSkin();
}

ZtToolbar::~ZtToolbar() = default;

// Runs once, since the mover doubles as the mark that it has run, and does nothing outside a
// Window. Open is emitted first, so that its listeners can still fill the bar. The mover must
// exist before setMode, which passes it the bar's height.
void ZtToolbar::Event_Open()
{
    auto* host = qobject_cast<Window*>(window());
    if (m_mover || !host)
        return;
    emit Open();
    if (UseWindowToolbarButton && host->menuBar())
        AddToolbarButton(*host);
    m_mover = std::make_unique<ZtToolbarMover>(*this, *host);
    setMode(m_mode);
}

void ZtToolbar::AddToolbarButton(const Window& window)
{
    auto* button = new QToolButton(window.menuBar());
    button->setObjectName(u"ToolbarButton"_s);
    button->setIcon(platform::bundleIcon(u"ToolbarButton"_s));
    button->setToolTip(u"Hide or show the toolbar"_s);
    button->setAccessibleName(button->toolTip());
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    // With the bar as context, the connection ends when the bar is destroyed, even if the menu bar
    // and its button live on.
    connect(button, &QToolButton::clicked, this,
            [this] { m_interaction->ToolbarClicked(QGuiApplication::keyboardModifiers()); });
    window.menuBar()->setCornerWidget(button);
    button->show();
}

// Ignores case and returns the first match, or -1.
int ZtToolbar::IndexOf(QStringView caption) const
{
    const auto found = std::ranges::find_if(m_items, [caption](const ZtToolBarItem* item) {
        return item->Caption().compare(caption, Qt::CaseInsensitive) == 0;
    });
    return found == m_items.end() ? -1 : found - m_items.begin();
}

void ZtToolbar::InsertItem(int index, ZtToolBarItem* item)
{
    if (!item)
        return;
    // The bar becomes the owner before the index is checked, so an item with an index out of range
    // still belongs to it without being shown. An index equal to Count() appends.
    item->setParent(this);
    if (index < 0 || index > Count())
        return;
    // setMode reaches only the items on the bar, so a newcomer needs the height of the current
    // mode here.
    item->setHeight(toolbar::itemHeight(m_mode));
    m_items.insert(index, item);
    Update();
}

void ZtToolbar::RemoveItem(int index)
{
    if (!holds(m_items, index))
        return;
    // The item remains a child of the bar: it is not deleted, and its Parent() still answers.
    m_items.removeAt(index);
    Update();
}

void ZtToolbar::DeleteAllItems()
{
    m_items.clear();
    Update();
}

void ZtToolbar::SwapItemPositions(int from, int to)
{
    if (!holds(m_items, from))
        return;
    // This is a move, not an exchange: taking A, B, C from 0 to 2 gives B, C, A. The target is
    // clamped because QList::move needs a valid index.
    m_items.move(from, std::clamp(to, 0, Count() - 1));
    m_interaction->noteReordering();
    Update();
}

void ZtToolbar::MoveItems(int delta)
{
    // Goes through a copy, because a slot on Moved may reorder the list.
    for (ZtToolBarItem* item : QList(m_items))
        item->MoveItem(delta);
}

void ZtToolbar::HideItem(int index)
{
    ZtToolBarItem* item = Item(index);
    if (!item)
        return;
    // Fillers are not collected, or the palette would gain one with each removal.
    if (!item->isFiller())
        m_hiddenItems.append(item);
    RemoveItem(index);
    // Comes after the removal, so that listeners to VisibilityChanged find the bar already without
    // the item.
    item->setVisible(false);
}

void ZtToolbar::ShowItem(int index)
{
    // An index out of range gives null here, and nothing happens.
    ZtToolBarItem* item = m_hiddenItems.value(index);
    if (!item)
        return;
    if (!item->isFiller())
        m_hiddenItems.removeAt(index);
    AddItem(item);
    item->setVisible(true);
}

void ZtToolbar::ShowItem(ZtToolBarItem* item)
{
    if (m_hiddenItems.removeOne(item))
        AddItem(item);
}

void ZtToolbar::OpenMenuFor(ZtToolBarItem* item, const QString& rows)
{
    if (item)
        m_interaction->openMenuFor(*item, rows);
}

// Applies a mode to the items first and then to the bar, which is one pixel higher for its border.
// A change begun by the user is refused unless the bar is customizable. ModeChanged goes out last
// and only for the user's change, so code that calls this hears no echo, and a listener finds the
// new heights in place.
void ZtToolbar::setMode(ToolbarMode mode)
{
    if (m_interaction->isUserAction() && !Customizable)
        return;
    m_mode = mode;
    const int itemHeight = toolbar::itemHeight(mode);
    for (ZtToolBarItem* item : std::as_const(m_items))
        item->setHeight(itemHeight);
    if (m_mover)
        m_mover->setBarHeight(itemHeight + 1);
    Update();
    if (m_interaction->takeUserAction())
        emit ModeChanged(mode);
}

// Adds up widths until one item passes the end: three items of 80 on a bar of 200 reach 80, 160
// and 240, so the result is 1. An item that ends exactly at the edge still fits. The result is -1
// for an empty bar or when even the first item is too wide.
int ZtToolbar::LastVisibleItem() const
{
    int right = 0;
    for (int index = 0; index < Count(); ++index) {
        right += m_items[index]->Width(m_mode);
        if (right > BarWidth())
            return index - 1;
    }
    return Count() - 1;
}

// Counted from the first item, without OffsetFromSides, which callers add. For an item behind the
// chevron this is the end of the last one that shows.
int ZtToolbar::ItemX(int index) const
{
    int x = 0;
    const int before = std::min(index, LastVisibleItem() + 1);
    for (int i = 0; i < before; ++i)
        x += m_items[i]->Width(m_mode);
    return x;
}

// Walks the same widths as drawItems. With an offset of 5 and items of 60 and 40, x = 70 gives 1
// and x = 110 gives -1. A point left of the offset counts as the first item.
int ZtToolbar::ItemAtX(int x) const
{
    int right = Options.OffsetFromSides;
    for (int index = 0, last = LastVisibleItem(); index <= last; ++index) {
        right += m_items[index]->Width(m_mode);
        if (right >= x)
            return index;
    }
    return -1;
}

QRect ZtToolbar::chevronRect() const
{
    const QSize size = m_chevron.deviceIndependentSize().toSize();
    return {QPoint(width() - size.width() - kChevronMargin, (height() - size.height()) / 2), size};
}

const ZtToolBarItem* ZtToolbar::stuckBehindChevron() const
{
    // The slice starts at most at the end of the list, so it is empty when everything fits.
    for (const ZtToolBarItem* item : m_items.sliced(LastVisibleItem() + 1)) {
        if (const auto* sticky = qobject_cast<const ZtToolBarStickyButton*>(item); sticky && sticky->Value())
            return item;
    }
    return nullptr;
}

QFont ZtToolbar::captionFont() const
{
    QFont result = font();
    // The name "System" keeps the widget's own family.
    if (TextFont.compare(u"System", Qt::CaseInsensitive) != 0)
        result.setFamilies({TextFont});
    // QFont refuses a pixel size of zero or less.
    result.setPixelSize(std::max(1, TextSize));
    result.setBold(TextBold);
    return result;
}

QColor ZtToolbar::captionColor() const
{
    return TextColor.isValid() ? TextColor : palette().color(QPalette::WindowText);
}

void ZtToolbar::SetAquaSkin()
{
    // Must come first, because it clears the skin along with the caption's colour and weight.
    MakeTransparent();
    Skin = platform::bundlePicture(u"TBBaseAquaSkin"_s);
}

void ZtToolbar::MakeTransparent()
{
    Skin = {};
    TileSkin = false;
    TextColor = Qt::black;
    TextBold = false;
}

void ZtToolbar::Update()
{
    // While this flag is set, paintEvent draws nothing, so it has to be cleared for the requested
    // repaint to show.
    SkipUpdate = false;
    update();
}

// Paints from back to front, with the keyboard mark last so that nothing covers it. The painter's
// state is restored, since the steps change its font, pen and render hints.
void ZtToolbar::DrawTo(QPainter& painter) const
{
    painter.save();
    drawBackground(painter);
    drawItems(painter);
    if (hasChevron())
        drawChevron(painter);
    if (hasFocus())
        drawKeyboardMark(painter);
    painter.restore();
}

void ZtToolbar::drawKeyboardMark(QPainter& painter) const
{
    // The style's focus frame is a faint line that vanishes on the grey of a pressed sticky button, so the mark is a
    // thicker frame in the highlight colour, which shows on every state of a button and on every skin.
    constexpr qreal kWidth = 2;
    constexpr qreal kRounding = 3;
    const QRect area = keyboardMarkRect();
    if (area.isEmpty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Highlight), kWidth));
    painter.setBrush(Qt::NoBrush);
    // The stroke is centred on its path, so the frame moves in by half its width to stay inside
    // the area.
    painter.drawRoundedRect(QRectF(area).adjusted(kWidth / 2, kWidth / 2, -kWidth / 2, -kWidth / 2), kRounding,
                            kRounding);
}

QRect ZtToolbar::keyboardMarkRect() const
{
    // Along the edges of the stop, where it covers no icon in any mode.
    if (m_interaction->keyOnChevron()) {
        const int left = chevronRect().x() - kChevronMargin;
        return {left, 0, width() - left, height() - 1};
    }
    // With no item under the keyboard the result is an empty rectangle, and no mark is drawn.
    const int index = m_interaction->keyItem();
    const ZtToolBarItem* item = Item(index);
    if (!item)
        return {};
    return {Options.OffsetFromSides + ItemX(index) + Options.ItemsLeftMargin, 0,
            item->Width(m_mode) - Options.ItemsLeftMargin - Options.ItemsRightMargin, height() - 1};
}

void ZtToolbar::drawChevron(QPainter& painter) const
{
    const QRect chevron = chevronRect();
    if (stuckBehindChevron()) {
        const int left = chevron.x() - kChevronMargin;
        // paintStuck puts its right edge at x + width. On a bar of 400 the width passed here
        // brings it to column 399, the last one.
        ZtToolBarStickyButton::paintStuck(painter, {left, 0, width() - 1 - left, height() - 1}, *this);
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(chevron, m_chevron);
}

// A back colour wins over the skin, and a tiled skin over a stretched one. The border follows, so
// no background hides it.
void ZtToolbar::drawBackground(QPainter& painter) const
{
    if (HasBackColor)
        painter.fillRect(rect(), BackColor);
    else if (!Skin.isNull() && TileSkin)
        painter.fillRect(rect(), QBrush(Skin));
    else if (!Skin.isNull())
        drawSliced(painter, Skin, size());
    if (HasBorder)
        painter.fillRect(0, height() - 1, width(), 1, QColor(kBorder));
}

void ZtToolbar::drawItems(QPainter& painter) const
{
    // The moving item waits, pressed, in the place that it would take if dropped now, which is the place under the
    // mouse; drawn at the mouse, it would cover a neighbour and leave an empty gap.
    const int carried = m_interaction->carriedItem();
    int x = Options.OffsetFromSides;
    for (int index = 0, last = LastVisibleItem(); index <= last; ++index) {
        const ZtToolBarItem* item = m_items[index];
        const bool pressed = index == m_interaction->pressedItem() || index == carried;
        // Every item learns whether one is being carried, not just the carried one.
        item->Draw(painter, {x, 0}, pressed, m_mode, carried != -1);
        x += item->Width(m_mode);
    }
}

void ZtToolbar::setIsVisible(bool visible)
{
    // Without the mover there is nothing to slide, so calls before Event_Open has no effect, nor
    // do calls during customizing.
    if (!m_mover || !CanBeHidden || visible == IsVisible() || m_interaction->isCustomizing())
        return;
    // A bar out of view is no stop of the tab order.
    setFocusPolicy(visible ? Qt::TabFocus : Qt::NoFocus);
    if (!visible && hasFocus())
        focusNextChild();
    if (visible) {
        m_savedMode.reset();
        m_mover->SlideDown();
    } else {
        // Holds the mode the bar had when it was hidden; showing the bar again clears it.
        m_savedMode = m_mode;
        m_mover->SlideUp();
    }
}

void ZtToolbar::paintEvent(QPaintEvent* /*event*/)
{
    if (SkipUpdate)
        return;
    QPainter painter(this);
    DrawTo(painter);
}

void ZtToolbar::mousePressEvent(QMouseEvent* event)
{
    m_interaction->press(*event);
}

void ZtToolbar::mouseMoveEvent(QMouseEvent* event)
{
    m_interaction->move(*event);
}

void ZtToolbar::mouseReleaseEvent(QMouseEvent* event)
{
    m_interaction->release(*event);
}

void ZtToolbar::leaveEvent(QEvent* /*event*/)
{
    m_interaction->leave();
}

void ZtToolbar::focusInEvent(QFocusEvent* event)
{
    m_interaction->enterKeyboard(event->reason());
    emit GotFocus();
}

void ZtToolbar::focusOutEvent(QFocusEvent* /*event*/)
{
    Update();
    emit LostFocus();
}

// Tab first walks the stops inside the bar, and leaves for the next widget once stepKeyboard finds
// no further one.
bool ZtToolbar::focusNextPrevChild(bool next)
{
    return (hasFocus() && m_interaction->stepKeyboard(next)) || QWidget::focusNextPrevChild(next);
}

void ZtToolbar::keyPressEvent(QKeyEvent* event)
{
    // Keys of the number pad carry a modifier of their own, which is ignored here. With any other
    // modifier the key becomes unknown and goes to the base class.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (plain ? event->key() : Qt::Key_unknown) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A key held down clicks once; its repeats are swallowed.
        if (!event->isAutoRepeat())
            m_interaction->clickKeyItem();
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // The result is ignored, so unlike Tab an arrow key does not leave the bar at its end.
        m_interaction->stepKeyboard(event->key() == Qt::Key_Right);
        break;
    case Qt::Key_Down:
        if (m_interaction->keyOnChevron())
            m_interaction->openKeyMenu();
        else
            QWidget::keyPressEvent(event);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
