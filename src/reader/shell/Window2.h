#pragma once

#include "controls/Window.h"

namespace reader {

/// The About window. A click anywhere closes it.
class Window2 : public Dialog {
    Q_OBJECT

public:
    explicit Window2(QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace reader
