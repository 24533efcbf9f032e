#pragma once

#include <QFont>

class QWidget;

namespace controls {

/// Gives the application the one style and typeface that the forms' places are measured for. Colours stay the
/// desktop's.
void applyLook();

/// The font of forms; its size is in pixels.
QFont formFont(int size = 11);

void setTextSize(QWidget* control, int size);

/// The colour of a label's or a field's text; an invalid colour brings the usual one back.
void setTextColor(QWidget* control, const QColor& color);

} // namespace controls
