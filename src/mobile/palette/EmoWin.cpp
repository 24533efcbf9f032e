#include "mobile/palette/EmoWin.h"

#include "controls/BevelButton.h"
#include "controls/Look.h"
#include "controls/PagePanel.h"
#include "helpers/AutomaticWrites.h"
#include "mobile/palette/CarrierPage.h"
#include "mobile/palette/PalettePosition.h"
#include "platform/Files.h"
#include "platform/Literals.h"
#include "platform/WindowFrame.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <utility>

namespace {

constexpr QSize kSize(300, 415);
constexpr QRgb kBackground = 0xEDEDED;

} // namespace

EmoWin::EmoWin(const QString& positionFile)
    : Window(kSize)
    , m_positionFile(positionFile)
    , CareerPP(content()->addPanel<PagePanel>("CareerPP", Place{10, 30, 290, 380}))
{
    setWindowFlags(Qt::Tool | Qt::WindowDoesNotAcceptFocus);
    controls::fixFrame(this, platform::FrameFeature::Close | platform::FrameFeature::Minimise);
    // Showing it would take the focus from the field into which its emoji are dragged.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setTitle(u"絵文字"_s);
    setFixedSize(kSize);
    // All colours and not the background alone, which would leave a dark desktop's light text unreadable.
    setPalette(QPalette(QColor(kBackground)));
    controls::setTextSize(content(), CarrierPage::kTextSize);

    addCarrier(Carrier::DoCoMo, u"DoCoMo"_s);
    addCarrier(Carrier::Vodafone, u"SoftBank"_s);
    addCarrier(Carrier::Au, u"au"_s);
    CareerPP->addPage(); // Mix has no emoji of its own, but a position file may name its page.
    ReadWindowPos();
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &EmoWin::serve);
}

void EmoWin::showAbove(QWidget* owner)
{
    // It comes back by itself, and shown before the window manager has let it go, it might stay unmapped.
    if (m_changingOwner || m_awaitedOwner)
        return;
    if (owner && !owner->isVisible() && !isVisible()) {
        m_awaitedOwner = owner;
        owner->installEventFilter(this);
        // A window that is never shown, for a document that could not be read, leaves the palette to the window in
        // front.
        connect(owner, &QObject::destroyed, this, [this] {
            QMetaObject::invokeMethod(
                this, [this] { showAbove(); }, Qt::QueuedConnection);
        });
        return;
    }
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    m_firstOwner = owner ? owner->window()->windowHandle() : nullptr;
    show();
}

bool EmoWin::isOpen() const
{
    return isVisible() || m_changingOwner || m_awaitedOwner;
}

// Before the native window is mapped, so that the window manager has the owner from the first.
void EmoWin::showEvent(QShowEvent*)
{
    QWindow* owner = std::exchange(m_firstOwner, nullptr);
    if (!controls::holdsDocument(owner))
        owner = QGuiApplication::focusWindow();
    if (controls::holdsDocument(owner))
        controls::setOwner(this, owner);
}

bool EmoWin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_awaitedOwner && event->type() == QEvent::Show) {
        watched->removeEventFilter(this);
        disconnect(watched, &QObject::destroyed, this, nullptr);
        // Once the owner's own showing has asked for its native window to be mapped.
        QMetaObject::invokeMethod(
            this,
            [this, owner = m_awaitedOwner] {
                m_awaitedOwner = nullptr;
                if (owner)
                    showAbove(owner);
            },
            Qt::QueuedConnection);
    }
    return Window::eventFilter(watched, event);
}

void EmoWin::closeEvent(QCloseEvent*)
{
    WriteWindowPos();
}

void EmoWin::addCarrier(Carrier carrier, const QString& caption)
{
    const int index = qToUnderlying(carrier);
    CareerPP->addPage<CarrierPage>(carrier);
    auto* button =
        content()->addBevelButton(controls::memberName("CareerBB", index), {30 + 80 * index, 6, 80, 22}, caption);
    connect(button, &BevelButton::clicked, this, [this, index] { CareerBB_Action(index); });
}

void EmoWin::CareerBB_Action(int index)
{
    CareerPP->setCurrentIndex(index);
}

/// Every window manager keeps a window above its owner, but not every one keeps it above the owner's whole group, so
/// the palette follows the document or drawing window in front. A dialog in front, owned by the same window, comes
/// above the palette, and a mail window leaves the palette to the window that it serves.
void EmoWin::serve(QWindow* window)
{
    // Before its first owner is shown the palette has no native window yet.
    const QWindow* handle = windowHandle();
    if (!controls::holdsDocument(window) || (handle && handle->transientParent() == window))
        return;
    // Not yet in sight, the window manager reads the new owner as it frames the palette; hidden and shown again then,
    // the palette may stay unmapped inside its frame.
    if (!isVisible() || isMinimized() || !handle || !handle->isExposed()) {
        controls::setOwner(this, window);
        return;
    }
    // A window manager may leave a shown window where it lay in the stacking as it changes owner, under the window that
    // has just come to the front. Shown afresh, it comes above its new owner.
    m_changingOwner = true;
    const QRect kept = place();
    hide();
    controls::setOwner(this, window);
    platform::afterWithdrawal(windowHandle(), [palette = QPointer(this), kept] {
        if (palette && std::exchange(palette->m_changingOwner, false))
            palette->showAt(kept);
    });
}

/// A window manager places a window that is shown again anew, unless it is told where the window goes, and Qt tells
/// that only of a window that the program has placed. The widget learns the place first, so that it does not take
/// its own account back to the native window as it is shown.
void EmoWin::showAt(const QRect& place)
{
    setGeometry(place);
    windowHandle()->setGeometry(place);
    show();
}

/// Where the palette lies as the window system has it, also after the user has dragged it: the widget's own account
/// may be older.
QRect EmoWin::place() const
{
    const QWindow* handle = windowHandle();
    return handle ? handle->geometry() : geometry();
}

void EmoWin::ReadWindowPos()
{
    const std::optional<PalettePosition> position =
        parsePalettePosition(platform::readFile(m_positionFile).valueOr({}), CareerPP->count(), kSize,
                             QGuiApplication::primaryScreen()->virtualSize());
    if (!position)
        return;
    setFixedSize(position->geometry.size());
    setGeometry(position->geometry);
    CareerPP->setCurrentIndex(position->page);
}

void EmoWin::WriteWindowPos() const
{
    NivUtil::writeAutomatically(m_positionFile, serializePalettePosition({place(), CareerPP->currentIndex()}));
}
