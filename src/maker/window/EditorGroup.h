#pragma once

#include "controls/Panel.h"
#include "maker/document/DocumentState.h"

class Commands;
class ProgressWheel;

namespace maker {

class EditPages;

/// The window's left frame: the pages, and above them the carrier and the controls that start a making.
class EditorGroup : public GroupBox {
    Q_OBJECT

public:
    EditorGroup();

    EditPages* pages() const { return ResultPP; }

    const Mode& mode() const { return m_mode; }
    void setMode(const Mode& mode);

    /// Shows a page with the carrier that it had last, or with `carrier`.
    void SetEditTypePanel(EditType type, std::optional<Carrier> carrier = std::nullopt);

    /// The picture that stands for the shown edit type.
    void setIcon(const QImage& icon);

    /// Every edit has the symbols made again.
    bool mLiveUpdate() const;
    void setLiveUpdate(bool on);

    /// Shows or hides the progress wheel.
    void setBusy(bool busy);

    /// The Mode menu, the Data menu's two items about making, sending the mail and pasting pictures.
    void addCommands(Commands& commands);

signals:
    /// The content, the edit type or the carrier has changed.
    void edited();
    void editTypeChanged();
    void makingRequested();

private:
    void addModeCommands(Commands& commands);
    void KisyuPM_Change(int row);

    Mode m_mode;
    QLabel* ResultCV;
    QComboBox* KisyuPM;
    ProgressWheel* LiveUpdateCA;
    QCheckBox* AutoUpdateCB;
    BevelButton* MakeQRcodeBB;
    EditPages* ResultPP;
};

} // namespace maker
