#pragma once

#include "controls/Panel.h"
#include "maker/document/DocumentState.h"

class QButtonGroup;

namespace maker {

/// The controls that say how a payload becomes symbols. They lie in two frames of the window.
class SymbolSettingsForm : public QObject {
    Q_OBJECT

public:
    /// The level and the mask go to the foot of `editorFrame`; the version and the division fill `divisionFrame`, which
    /// owns the form.
    SymbolSettingsForm(Panel* editorFrame, Panel* divisionFrame);

    SymbolSettings settings() const;
    void setSettings(const SymbolSettings& settings);

signals:
    void edited();

private:
    void addLevelAndMask(Panel* frame);
    void addDivision(Panel* frame);
    void BunkatsuRB_Action();
    DivisionType divisionType() const;

    QComboBox* ErrCorrPM = nullptr;
    QComboBox* MaskTypePM = nullptr;
    QButtonGroup* BunkatsuRB;
    QComboBox* VerPM = nullptr;
    QComboBox* SepaMaxSizePM = nullptr;
    QComboBox* SepaSuuPM = nullptr;
    QComboBox* SepaSizePM = nullptr;
};

} // namespace maker
