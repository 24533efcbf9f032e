#include "controls/Window.h"

#include "controls/Cascade.h"
#include "controls/Look.h"
#include "platform/Literals.h"

#include <QApplication>
#include <QEvent>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int kMenuBarHeight = 24;
constexpr const char* kFrameProperty = "fixedFrame";

/// Tells the window manager of a fixed frame each time that Qt may have told it otherwise.
class FixedFrame : public QObject {
public:
    using QObject::QObject;

    static void apply(QWidget* window)
    {
        const QVariant buttons = window->property(kFrameProperty);
        if (buttons.isValid() && !window->windowFlags().testFlag(Qt::FramelessWindowHint))
            platform::describeFrame(window->windowHandle(), platform::FrameFeatures::fromInt(buttons.toInt()));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* window = static_cast<QWidget*>(watched);
        apply(window);
        // Qt tells its own hints again as it maps some kinds of window.
        QMetaObject::invokeMethod(
            this, [window] { apply(window); }, Qt::QueuedConnection);
        return false;
    }
};

/// Gives a window its owner each time that it is shown, also after its native window was made again.
class WindowOwner : public QObject {
public:
    static WindowOwner& of(QWidget* window)
    {
        auto* found = window->findChild<QObject*>(QString::fromLatin1(kObjectName), Qt::FindDirectChildrenOnly);
        return found ? *static_cast<WindowOwner*>(found) : *new WindowOwner(window);
    }

    /// Whether `owner` is new.
    bool change(QWindow* owner)
    {
        const bool changed = owner != m_owner;
        m_owner = owner;
        apply();
        return changed;
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // Before the native window is mapped, which is when the window manager reads it.
        if (event->type() == QEvent::Show)
            apply();
        return false;
    }

private:
    static constexpr const char* kObjectName = "windowOwner";

    explicit WindowOwner(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        setObjectName(QString::fromLatin1(kObjectName));
        window->installEventFilter(this);
    }

    void apply() const
    {
        if (QWindow* handle = m_window->windowHandle(); handle && m_owner) {
            handle->setTransientParent(m_owner);
            platform::describeOwner(handle);
        }
    }

    QWidget* m_window;
    QPointer<QWindow> m_owner;
};

/// The frame that the window manager has put around a window, as its native window knows it now: the widget's own
/// account of it may be older.
QRect outerPlace(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameGeometry() : window->frameGeometry();
}

/// The room that a window of that frame has in the work area of its screen.
QSize roomFor(const QWidget* window)
{
    return window->screen()->availableGeometry().size() - (outerPlace(window).size() - window->size());
}

/// Resizes a window towards a size, within bounds, once the window manager has put its frame around it.
class FramedGrowth : public QObject {
public:
    FramedGrowth(QWidget* window, QSize size, QSize least)
        : QObject(window)
        , m_window(window)
        , m_size(size)
        , m_least(least)
    {
        window->windowHandle()->installEventFilter(this);
    }

    /// As far as the frame that the window has now allows.
    static void grow(QWidget* window, QSize size, QSize least)
    {
        window->resize(size.boundedTo(roomFor(window)).expandedTo(least));
        controls::keepOnScreen(window);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            grow(m_window, m_size, m_least);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* m_window;
    QSize m_size;
    QSize m_least;
};

/// Fits a window that is shown, frame and all, into its screen's work area once the window manager has framed it,
/// which may be long after the window was first exposed. Each frame that it learns of is fitted to once, so that it
/// never answers the window manager's own moves.
class FrameFit : public QObject {
public:
    explicit FrameFit(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        setObjectName(QString::fromLatin1(kObjectName));
        window->installEventFilter(this);
        window->windowHandle()->installEventFilter(this);
    }

    static bool wanted(const QWidget* window)
    {
        const Qt::WindowType type = window->windowType();
        return (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool)
               && !window->windowFlags().testFlag(Qt::FramelessWindowHint) && window->windowHandle()
               && !window->findChild<QObject*>(QString::fromLatin1(kObjectName), Qt::FindDirectChildrenOnly);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Hide) {
            deleteLater();
        } else if (type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize) {
            const QWindow* handle = m_window->windowHandle();
            if (!handle)
                return false;
            const QMargins frame = handle->frameMargins();
            if (frame != m_fitted && handle->isExposed()) {
                m_fitted = frame;
                fit();
                if (!frame.isNull())
                    deleteLater();
            }
        }
        return false;
    }

private:
    void fit() const
    {
        if (m_window->isMaximized() || m_window->isFullScreen())
            return;
        if (const QSize fitting = m_window->size().boundedTo(roomFor(m_window)).expandedTo(m_window->minimumSize());
            fitting != m_window->size())
            m_window->resize(fitting);
        controls::keepOnScreen(m_window);
    }

    static constexpr const char* kObjectName = "frameFit";

    QWidget* m_window;
    QMargins m_fitted{-1, -1, -1, -1};
};

/// Keeps the sizes that every window tells the window manager within its screen's work area, and every window that
/// it frames within that area too.
class ScreenBounds : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::PlatformSurface && watched->isWindowType()
            && static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType()
                   == QPlatformSurfaceEvent::SurfaceCreated) {
            // Qt tells no base size as the scale times -1, beside an increment of the scale, from which some window
            // managers work out a size of 65534 pixels. A base of nothing is what Qt means.
            auto* window = static_cast<QWindow*>(watched);
            if (!window->baseSize().isValid())
                window->setBaseSize({0, 0});
        }
        if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal)
            bound(widget);
        if (event->type() == QEvent::Show && FrameFit::wanted(widget))
            new FrameFit(widget);
        return false;
    }

private:
    /// A window that the user may resize may grow no larger than the work area, unless its least size is larger.
    static void bound(QWidget* widget)
    {
        if (widget->minimumSize() == widget->maximumSize())
            return;
        const QSize room = widget->screen()->availableGeometry().size();
        const QSize most = room.expandedTo(widget->minimumSize());
        if (widget->maximumSize() != most)
            widget->setMaximumSize(most);
    }
};

/// The rectangle of that size, as near to `wanted` as lies within `room`; its top left corner within, if it is larger.
QRect within(const QRect& room, QRect wanted)
{
    wanted.moveRight(std::min(wanted.right(), room.right()));
    wanted.moveBottom(std::min(wanted.bottom(), room.bottom()));
    wanted.moveLeft(std::max(wanted.left(), room.left()));
    wanted.moveTop(std::max(wanted.top(), room.top()));
    return wanted;
}

/// The frame that the window manager puts around a window, as far as a shown window tells.
QMargins frameOf(const QWidget* window)
{
    const QRect outer = outerPlace(window);
    const QRect inner = window->windowHandle() ? window->windowHandle()->geometry() : window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

/// The frame of `window`, or, until it is shown, that of a shown window of `others`, which the window manager is taken
/// to give it too.
QMargins likelyFrame(const QWidget* window, const QList<QWidget*>& others)
{
    if (window->isVisible())
        return frameOf(window);
    const auto shown = std::ranges::find_if(others, &QWidget::isVisible);
    return shown != others.end() ? frameOf(*shown) : QMargins();
}

/// Where the frame of `window` lies, or, until it is shown, where a frame of `frame` will lie around it.
QRect framedPlace(const QWidget* window, QMargins frame)
{
    return window->isVisible() ? outerPlace(window) : window->geometry().marginsAdded(frame);
}

/// Moves the frame of `window` to `corner`. Once a window is shown, the widget's account of its frame may be older than
/// that of its native window, by which the frame was measured, and the native window's account of its size older than
/// the widget's, which a window manager may take as a size asked for.
void moveFrame(QWidget* window, QPoint corner)
{
    const QWindow* handle = window->windowHandle();
    if (!handle || !window->isVisible()) {
        window->move(corner);
        return;
    }
    const QMargins frame = handle->frameMargins();
    window->setGeometry({corner + QPoint(frame.left(), frame.top()), window->size()});
}

/// Moves `window` so that the middle of its frame, taken to be `frame`, is `middle`, as far as `screen` allows.
void placeFramed(QWidget* window, QPoint middle, QMargins frame, const QScreen& screen)
{
    QRect outer({}, window->size().grownBy(frame));
    outer.moveCenter(middle);
    moveFrame(window, within(screen.availableGeometry(), outer).topLeft());
}

Panel* newContent(QSize size, QWidget* window)
{
    auto* content = new Panel({0, 0, size.width(), size.height()}, window);
    content->setFont(controls::formFont());
    return content;
}

} // namespace

Window::Window(QSize designedSize, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_content(newContent(designedSize, this))
    , m_minimumContentSize(designedSize)
{
    setAttribute(Qt::WA_DeleteOnClose);
    reframe(designedSize);
}

void Window::setMenus(const std::vector<MenuItem>& menus, const Commands* programCommands)
{
    const QSize size = contentSize();
    m_menuBar = new MenuBar(menus, programCommands, this);
    m_menuBar->setFixedHeight(kMenuBarHeight);
    m_menuBar->setAutoFillBackground(true);
    reframe(size);
}

void Window::setTitle(const QString& title)
{
    m_title = title;
    // Qt takes a doubled placeholder as text.
    setWindowTitle(QString(title).replace(u"[*]"_s, u"[*][*]"_s) + u"[*]"_s);
}

QSize Window::contentSize() const
{
    return size() - QSize(0, contentTop());
}

void Window::resizeContent(QSize size)
{
    resize(size + QSize(0, contentTop()));
    placeChildren();
}

void Window::setMinimumContentSize(QSize size)
{
    m_minimumContentSize = size;
    reframe(contentSize());
}

void Window::setTopInset(int pixels)
{
    const QSize size = contentSize();
    m_topInset = pixels;
    reframe(size);
}

void Window::setTopStretch(int pixels)
{
    m_topStretch = pixels;
    placeChildren();
}

bool Window::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Close && event->isAccepted())
        emit closed();
    return handled;
}

void Window::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        emit activated();
}

void Window::resizeEvent(QResizeEvent*)
{
    placeChildren();
}

int Window::contentTop() const
{
    return (m_menuBar ? kMenuBarHeight : 0) + m_topInset;
}

/// Fits the window around content of that size, after what lies above the content has changed.
void Window::reframe(QSize size)
{
    setMinimumSize(m_minimumContentSize + QSize(0, contentTop()));
    if (isMaximized() || isFullScreen())
        placeChildren();
    else
        resizeContent(size);
}

void Window::placeChildren()
{
    if (m_menuBar)
        m_menuBar->setGeometry(0, 0, width(), kMenuBarHeight);
    m_content->setGeometry(QRect({0, contentTop()}, contentSize()).adjusted(0, m_topStretch, 0, 0));
}

Dialog::Dialog(QSize size, QWidget* parent)
    : QDialog(parent)
    , m_content(newContent(size, this))
{
    setFixedSize(size);
    controls::fixFrame(this, platform::FrameFeature::Close);
}

void controls::bringToFront(QWidget* window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

bool controls::holdsDocument(const QWindow* window)
{
    const auto* shown = window ? qobject_cast<const Window*>(QWidget::find(window->winId())) : nullptr;
    return shown && shown->menuBar();
}

void controls::fixFrame(QWidget* window, platform::FrameFeatures buttons)
{
    constexpr Qt::WindowFlags kKept =
        Qt::WindowType_Mask | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowStaysOnTopHint;
    Qt::WindowFlags flags = (window->windowFlags() & kKept) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags.setFlag(Qt::WindowCloseButtonHint, buttons.testFlag(platform::FrameFeature::Close));
    flags.setFlag(Qt::WindowSystemMenuHint, buttons.testFlag(platform::FrameFeature::Close));
    flags.setFlag(Qt::WindowMinimizeButtonHint, buttons.testFlag(platform::FrameFeature::Minimise));
    window->setWindowFlags(flags);
    if (!window->property(kFrameProperty).isValid())
        window->installEventFilter(new FixedFrame(window));
    window->setProperty(kFrameProperty, buttons.toInt());
}

void controls::setOwner(QWidget* window, QWindow* owner)
{
    // Qt tells the window manager of an owner only for these kinds of window, and takes it back from the others.
    if (window->windowType() == Qt::Window)
        window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    if (owner && WindowOwner::of(window).change(owner) && window->isVisible())
        window->raise();
}

void controls::setOwner(QWidget* window, const QWidget* owner)
{
    setOwner(window, owner ? owner->window()->windowHandle() : nullptr);
}

void controls::addDialogKeys(QWidget* window, QPushButton* defaultButton, QAbstractButton* cancelButton)
{
    if (defaultButton) {
        defaultButton->setDefault(true);
        for (const QKeySequence key : {Qt::Key_Return, Qt::Key_Enter})
            QObject::connect(new QShortcut(key, window), &QShortcut::activated, defaultButton, &QPushButton::click);
    }
    QObject::connect(new QShortcut(Qt::Key_Escape, window), &QShortcut::activated, cancelButton,
                     &QAbstractButton::click);
}

void controls::placeOver(QWidget* window, const QWidget* owner)
{
    const QWidget* frameSource = owner && owner->isVisible() ? owner : window;
    const QScreen* screen = owner ? owner->screen() : window->screen();
    placeFramed(window, owner ? owner->frameGeometry().center() : screen->availableGeometry().center(),
                frameOf(frameSource), *screen);
}

void controls::placeAround(QWidget* window, QPoint middle)
{
    placeFramed(window, middle, frameOf(window), *window->screen());
}

QPoint controls::cascadePlace(const QWidget* previous, QSize size, const QList<QWidget*>& others)
{
    const QMargins frame = likelyFrame(previous, others);
    QList<QPoint> taken;
    for (const QWidget* other : others) {
        if (other->isVisible() || other == previous)
            taken << framedPlace(other, frame).topLeft();
    }
    const QRect room = previous->screen()->availableGeometry();
    const QRect outer(framedPlace(previous, frame).topLeft(), size.grownBy(frame));
    return nextInCascade(outer, room, taken) + QPoint(frame.left(), frame.top());
}

void controls::cascade(QWidget* window, const QWidget* previous, const QList<QWidget*>& others)
{
    if (previous && previous->isVisible())
        window->setGeometry({cascadePlace(previous, window->size(), others), window->size()});
}

void controls::keepOnScreen(QWidget* window)
{
    const QRect outer = outerPlace(window);
    const QRect kept = within(window->screen()->availableGeometry(), outer);
    if (kept != outer)
        moveFrame(window, kept.topLeft());
}

void controls::growOnScreen(QWidget* window, QSize size)
{
    const QSize least = window->size();
    FramedGrowth::grow(window, size, least);
    window->winId();
    if (window->windowHandle() && !window->windowHandle()->isExposed())
        new FramedGrowth(window, size, least);
}

void controls::keepWindowsWithinTheirScreens()
{
    qApp->installEventFilter(new ScreenBounds(qApp));
}
