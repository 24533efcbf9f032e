#pragma once

#include "controls/Window.h"

namespace maker {

/// The About box, which is also the splash at start-up. A click closes it, and it deletes itself when it has closed.
class AboutWindow : public Dialog {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent = nullptr);

    /// Shows the window modally and returns. The splash is shorter, and closes by itself.
    void ShowStart(bool startup);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace maker
