#pragma once

#include "controls/ListBox.h"
#include "mobile/VodafoneClass.h"

namespace maker {

/// The list of vodafone's multi-item data: one row for each item, with the name of its type and its data.
class VfDataClass : public ListBox {
    Q_OBJECT

public:
    explicit VfDataClass(QWidget* parent = nullptr);

    /// After a change, bring the rows up to date.
    VodafoneClass vf;

    /// Builds all rows anew; none is selected afterwards.
    void RefreshList();

    /// Shows the changed data of one item.
    void refreshRow(int row);
};

} // namespace maker
