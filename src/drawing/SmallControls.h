#pragma once

#include <QAbstractButton>

class QAbstractSlider;

namespace drawing {

/// A button that shows a colour. Tab reaches it, and marks it as the toolbar marks its buttons.
class Swatch : public QAbstractButton {
    Q_OBJECT

public:
    explicit Swatch(const QColor& colour);

    QColor colour() const { return m_colour; }
    void setColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
};

/// Two arrow buttons, "Up" above "Down", that move a slider by one. They repeat while they are held.
class LittleArrows : public QWidget {
public:
    explicit LittleArrows(QAbstractSlider* slider);
};

} // namespace drawing
