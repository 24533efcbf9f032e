#pragma once

#include "controls/Panel.h"
#include "mobile/VodafoneClass.h"

#include <optional>

namespace reader {

class PictureCanvas;

/// vodafone's multi-item data: the permissions, the list of items, and the item that is selected there.
class VodafonePage : public Panel {
    Q_OBJECT

public:
    explicit VodafonePage(const Place& place);

    /// Selects the first item. Without data the page is empty.
    void SetZivoriVodafone(const std::optional<VodafoneClass>& payload);

signals:
    void exportRequested();

private:
    void VfLb_Change();

    QLabel* VfRightAll;
    QLabel* VfRightMedia;
    ExTextAreaClass* VfEdit;
    PictureCanvas* VfCan;
    ListBox* VfLb;

    VodafoneClass m_payload;
};

} // namespace reader
