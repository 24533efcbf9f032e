#pragma once

#include "controls/Panel.h"
#include "drawing/model/Katachi.h"

#include <functional>

namespace drawing {

class DrawingDocument;
class Swatch;

/// Shows the selected shape and edits it. Without a selection the controls keep their values, which the next new shape
/// takes its looks from.
class ShapeInspector : public GroupBox {
    Q_OBJECT

public:
    explicit ShapeInspector(DrawingDocument& document);

    /// Clears the selection, sets the controls to what suits a new shape of that kind, and gives such a shape, still
    /// without a name and bounds.
    Katachi presetShape(ShapeKind kind);

private:
    void addShapeMenu();
    void addLineAndFillControls();
    void addOpacityControls();
    void addPictureControls();
    void addTextControls();
    void addCommandButtons();
    /// With a field, the caption is its buddy, reached by Alt and `key`.
    QLabel* addCaption(int index, const Place& place, const QString& text, Qt::Alignment alignment = Qt::AlignLeft,
                       QWidget* field = nullptr, char16_t key = 0);
    void enableFor(const QList<ShapeKind>& kinds, const QList<QWidget*>& controls);

    void editShape(const std::function<void(Katachi&)>& edit);
    void editText(const std::function<void(Katachi&)>& edit);
    void IroErabi_MouseDown(Swatch* swatch, QColor Katachi::*field);
    void EffectPM_Change(int row);

    void EnableControl();
    void showBounds();
    void showLineAndFill();
    void showOpacityAndText();

    struct Enabling {
        QList<ShapeKind> kinds;
        QList<QWidget*> controls;
    };

    DrawingDocument& m_document;
    QList<Enabling> m_enablings;
    bool m_showing = false; ///< The controls are being set from the shape, so their changes are no edits.

    QLabel* StaticText8 = nullptr;
    QComboBox* PopupMenu1 = nullptr;
    Swatch* IroErabi0 = nullptr;
    Swatch* IroErabi1 = nullptr;
    QCheckBox* FillCB = nullptr;
    QSlider* Slider4 = nullptr;
    QCheckBox* WhiteCB = nullptr;
    QComboBox* EffectPM = nullptr;
    QComboBox* PopupMenu4 = nullptr;
    QComboBox* PopupMenu5 = nullptr;
    ExTextAreaClass* EditField1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
};

} // namespace drawing
