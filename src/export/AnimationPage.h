#pragma once

#include "export/ExportPage.h"

#include <QElapsedTimer>
#include <QTimer>

/// Saving all symbols as an animated GIF: the frame time, and a preview that plays while the page is shown.
class AnimationPage : public ExportPage {
    Q_OBJECT

public:
    AnimationPage(const Place& place, const QList<QImage>& cells, const ExportSettings& settings);

    void store(ExportSettings& settings) const override;

    /// In hundredths of a second.
    int frameTime() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void CalcExportPicSize() override;
    void AnimeSlider_ValueChanged();
    void AnimeTimer_Action();

    QLabel* AnimeCan;
    ExtEditFieldClass* AnimeWaiteEF;
    QSlider* AnimeSlider;
    QLabel* AnimeImageSizeST;
    QLabel* AnimeCountEF;
    QTimer AnimeTimer;
    QElapsedTimer m_frameShown;
    int m_nextFrame = 0;
};
