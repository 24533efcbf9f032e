#include "mobile/palette/EmoWin.h"

#include "controls/BevelButton.h"
#include "controls/Look.h"
#include "controls/PagePanel.h"
#include "helpers/AutomaticWrites.h"
#include "mobile/palette/CarrierPage.h"
#include "mobile/palette/PalettePosition.h"
#include "platform/Files.h"
#include "platform/Literals.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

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
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &EmoWin::floatAbove);
}

void EmoWin::showEvent(QShowEvent*)
{
    floatAbove(QGuiApplication::focusWindow());
}

void EmoWin::closeEvent(QCloseEvent*)
{
    emit closed();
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

/// Not every window manager keeps a tool window above all of its program's windows. Staying on top does, but must not
/// last while a modal dialog or another program is in use.
void EmoWin::floatAbove(const QWindow* focusWindow)
{
    // The widget's own setWindowFlag would hide it.
    if (QWindow* window = windowHandle()) {
        window->setFlag(Qt::WindowStaysOnTopHint, focusWindow && !focusWindow->isModal());
        controls::refreshFrame(this);
    }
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
    NivUtil::writeAutomatically(m_positionFile, serializePalettePosition({geometry(), CareerPP->currentIndex()}));
}
