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

/// Makes a control's text bold, and `size` pixels high if that is given. Gives the control back, for use within a form.
template <typename Control>
Control* bold(Control* control, int size = 0)
{
    QFont font = control->font();
    font.setBold(true);
    if (size > 0)
        font.setPixelSize(size);
    control->setFont(font);
    return control;
}

/// "Courier" is a face of fixed pitch, for hex dumps; "System", like any other name, is that of the forms.
void setTextFont(QWidget* control, QStringView name);

/// The colour of a label's or a field's text; an invalid colour brings the usual one back.
void setTextColor(QWidget* control, const QColor& color);

} // namespace controls
