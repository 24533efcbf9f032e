/*
 * Presents one VodafoneClass as a page of the editor and gives it back: setContent takes a whole
 * value, content returns one. Picture data comes in through the two public overrides, together
 * with its MIME type.
 */
#pragma once

#include "maker/window/EditPanel.h"
#include "mobile/VodafoneClass.h"

namespace maker {

// Only a pointer to it is kept here, so a source that works with VfLb needs the full definition.
class VfDataClass;

/// The page of vodafone's multi-item data: the permissions, the list of items, and the selected item.
class VodafonePanel : public EditPanel {
    Q_OBJECT

public:
    explicit VodafonePanel(const Place& place);

    VodafoneClass content() const;
    void setContent(const VodafoneClass& content);

    bool takesPicture(const QString& mimeType) const override;
    void PictureDataPasteToContent(const QString& mimeType, const QByteArray& data) override;

private:
    void addPermissionRows();
    void addListButtons();

    void VfLb_Change();
    void SetVfData();
    void VfEdit_TextChange();
    void VfAddBB_Action(VodafoneItemType type);
    void VfLbDelBB_Action();
    void VfLbUpDwBB_Action(bool up);
    void append(VodafoneItemType type, const QByteArray& data);
    void itemsChanged(int selectedRow);

    // Null until assigned, so the widgets have to exist before a method uses them.
    QComboBox* VfDataSavePM = nullptr;
    QComboBox* VfDataTransPM = nullptr;
    QComboBox* VfMediaSavePM = nullptr;
    QComboBox* VfMediaTransPM = nullptr;
    ExTextAreaClass* VfEdit = nullptr;
    QLabel* VfCan = nullptr;
    VfDataClass* VfLb = nullptr;
    BevelButton* VfLbDelBB = nullptr;
    BevelButton* m_upButton = nullptr;
    BevelButton* m_downButton = nullptr;
};

} // namespace maker
