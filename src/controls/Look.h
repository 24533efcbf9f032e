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

/// "Courier" is a face of fixed pitch, for hex dumps; "System", like any other name, is that of the forms.
void setTextFont(QWidget* control, QStringView name);

/// The colour of a label's or a field's text; an invalid colour brings the usual one back.
void setTextColor(QWidget* control, const QColor& color);

} // namespace controls
