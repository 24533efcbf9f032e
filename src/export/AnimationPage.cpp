/*
 * Lets the user set the frame time of an animation and plays the cells as a preview. The slider
 * holds the time, and the text field, the preview and the stored settings all take it from there.
 * A timer ticks only while the page is shown, and each tick decides whether the next frame is due.
 */
#include "export/AnimationPage.h"

#include "controls/EditFields.h"
#include "controls/Look.h"
#include "export/ExportTexts.h"
#include "export/Sheet.h"

#include <QLabel>
#include <QSlider>

using namespace std::chrono_literals;
using namespace ExportTexts;

namespace {

constexpr int kLargeTextSize = 12;
constexpr int kLongestFrameTime = 255;
constexpr int kMillisecondsPerUnit = 10;
constexpr QRgb kCounterColor = qRgb(199, 38, 31);

int storedFrameTime(const ExportSettings& settings)
{
    const int time = settings.mQrExpPrevAnimeTime;
    // A stored time outside the slider's range, such as 300, gives way to the default of fresh
    // settings.
    return time >= 0 && time <= kLongestFrameTime ? time : ExportSettings().mQrExpPrevAnimeTime;
}

} // namespace

AnimationPage::AnimationPage(const Place& place, const QList<QImage>& cells, const ExportSettings& settings)
    : ExportPage(place, cells)
{
    AnimeCan = addLabel("AnimeCan", {30, 130, 190, 190});
    AnimeWaiteEF = addEditField("AnimeWaiteEF", {306, 158, 40, 20});
    addLabel("StaticText10", {355, 158, 30, 20}, kCap_Seconds());
    AnimeSlider = addSlider("AnimeSlider", {252, 189, 100, 16}, 0, kLongestFrameTime, storedFrameTime(settings));
    // The field only shows the slider's time.
    addCaption("StaticText9", {244, 137, 100, 20}, kCap_AnimationSpeed(), AnimeSlider, u'S', Qt::AlignRight);
    AnimeImageSizeST = addLabel("AnimeImageSizeST", {237, 267, 160, 20}, kCap_PictureSize());
    AnimeCountEF = addLabel("AnimeCountEF", {237, 296, 143, 20}, u"1/1"_s);

    AnimeWaiteEF->setReadOnly(true);
    AnimeWaiteEF->setAlignment(Qt::AlignRight);
    // A drag reports its value on release, not at each step on the way.
    AnimeSlider->setTracking(false);
    controls::setTextSize(AnimeWaiteEF, kLargeTextSize);
    controls::bold(AnimeCountEF, kLargeTextSize);
    controls::setTextColor(AnimeCountEF, kCounterColor);

    connect(AnimeSlider, &QSlider::valueChanged, this, &AnimationPage::AnimeSlider_ValueChanged);
    connect(&AnimeTimer, &QTimer::timeout, this, &AnimationPage::AnimeTimer_Action);
    // The slider got its value before the connection was made, so the field is filled by hand.
    AnimeSlider_ValueChanged();
}

void AnimationPage::store(ExportSettings& settings) const
{
    settings.mQrExpPrevAnimeTime = frameTime();
}

int AnimationPage::frameTime() const
{
    return AnimeSlider->value();
}

void AnimationPage::showEvent(QShowEvent*)
{
    // Draws the first frame without waiting for a tick.
    AnimeTimer_Action();
    AnimeTimer.start(100ms);
}

void AnimationPage::hideEvent(QHideEvent*)
{
    AnimeTimer.stop();
}

void AnimationPage::CalcExportPicSize()
{
    AnimeImageSizeST->setText(cellSizeText());
}

void AnimationPage::AnimeSlider_ValueChanged()
{
    AnimeWaiteEF->setText(QString::number(frameTime() / 100.0));
}

void AnimationPage::AnimeTimer_Action()
{
    // A time of 25 means 250 ms; with ticks 100 ms apart, the frame changes at about the third.
    if (m_frameShown.isValid() && !m_frameShown.hasExpired(frameTime() * kMillisecondsPerUnit))
        return;
    // Wraps to the first cell after the last; there must be at least one cell. Once advanced,
    // `m_nextFrame` is also the shown frame's number counted from 1.
    const int frame = m_nextFrame % cells().size();
    AnimeCan->setPixmap(exporting::GetFitPicture(cells()[frame], AnimeCan->size(), 0, Qt::white, devicePixelRatio()));
    m_nextFrame = frame + 1;
    AnimeCountEF->setText(u"%1/%2"_s.arg(m_nextFrame).arg(cells().size()));
    m_frameShown.start();
}
