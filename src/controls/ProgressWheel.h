#pragma once

#include <QBasicTimer>
#include <QWidget>

/// A wheel that turns for as long as it is visible.
class ProgressWheel : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QBasicTimer m_timer;
    int m_step = 0;
};
