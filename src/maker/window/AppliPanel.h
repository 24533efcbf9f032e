#pragma once

#include "maker/document/DocumentState.h"
#include "maker/window/EditPanel.h"

namespace maker {

/// The page of the data that launch an i-appli.
class AppliPanel : public EditPanel {
    Q_OBJECT

public:
    explicit AppliPanel(const Place& place);

    AppliContent content() const;
    void setContent(const AppliContent& content);

private:
    void AppliParamLB_Open();

    ExtEditFieldClass* AppliAdfEF;
    ExtEditFieldClass* AppliCmdEF;
    ListBox* AppliParamLB;
};

} // namespace maker
