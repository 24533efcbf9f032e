#pragma once

#include "controls/Window.h"

class ZtToolbar;

/// The sheet in which the user chooses a toolbar's items, their order and the display mode. Every change goes to the
/// bar at once; there is no cancelling.
class ZtToolbarSupportCustomizeWindow : public Dialog {
    Q_OBJECT

public:
    /// The sheet is modal to the bar's window, and ends with the bar at the latest.
    explicit ZtToolbarSupportCustomizeWindow(ZtToolbar& bar);

    /// Whether the items were changed. A change of the mode does not count.
    bool Modified() const { return m_modified; }

private:
    void buildForm();
    void LoadToolbar();
    void enableButtons();
    void AddButton_Action();
    void RemoveButton_Action();
    void moveSelectedRowTo(int row);

    ZtToolbar& m_bar;
    bool m_modified = false;

    ListBox* HiddenToolList = nullptr;
    ListBox* ToolList = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* RemoveButton = nullptr;
    QPushButton* UpPb = nullptr;
    QPushButton* DwPb = nullptr;
    QComboBox* ModePopup = nullptr;
    QPushButton* SaveButton = nullptr;
};
