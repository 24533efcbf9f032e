#pragma once

#include "controls/Panel.h"
#include "mobile/ZivoriAppliClass.h"

namespace reader {

/// The data that launch an i-appli.
class AppliPage : public Panel {
    Q_OBJECT

public:
    explicit AppliPage(const Place& place);

    void SetZivoriApplication(const ZivoriAppliClass& appli);

private:
    ExtEditFieldClass* AppliAdfEF;
    ExtEditFieldClass* AppliCmdEF;
    ListBox* AppliParamLB;
};

} // namespace reader
