#pragma once

#include "platform/ScreenCapture.h"
#include "reader/capture/AreaChoice.h"

#include <QTimer>

#include <functional>
#include <vector>

namespace reader {

class MyOverlayWindowMBS;

/// Runs the capture of a screen area: takes a picture of the displays, veils them, and cuts out what the user chooses.
/// The picture comes first, so the result is exactly what showed through the veil.
class ShotWin : public QObject {
    Q_OBJECT

public:
    using Receiver = std::function<void(const QImage&)>;

    explicit ShotWin(std::unique_ptr<ScreenCapture> screen);
    ~ShotWin() override;

    /// Starts a capture, in place of any that still runs. `receiver` is called only if an area is confirmed.
    void Shot(Receiver receiver);

private:
    void raiseVeils(const QList<ScreenPicture>& displays);
    void draw();
    void GetShot();
    void end();

    std::unique_ptr<ScreenCapture> m_screen;
    QTimer m_settling;
    Receiver m_receiver; ///< Empty while no capture runs.
    QList<ScreenPicture> m_displays;
    std::vector<std::unique_ptr<MyOverlayWindowMBS>> m_veils;
    AreaChoice m_choice{{}};
};

} // namespace reader
