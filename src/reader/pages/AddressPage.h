/*
 * Keeps pointers to six text controls, two edit fields and four text areas, so that one setter can
 * show an address-book entry in them after construction.
 */
#pragma once

#include "controls/Panel.h"
#include "mobile/ZivoriAddressClass.h"

namespace reader {

/// An address-book entry.
class AddressPage : public Panel {
    Q_OBJECT

public:
    explicit AddressPage(const Place& place);

    void SetZivoriAddress(const ZivoriAddressClass& entry);

private:
    ExtEditFieldClass* AddressNameEF;
    ExtEditFieldClass* AddressYomiEF;
    ExTextAreaClass* AddressTelEF;
    ExTextAreaClass* AddressMailEF;
    ExTextAreaClass* AddressAddressEF;
    ExTextAreaClass* AddressMemoEF;
};

} // namespace reader
