#pragma once

#include "controls/Panel.h"
#include "mobile/ZivoriMailClass.h"

namespace reader {

/// A mail, which can be handed to the compose window.
class MailPage : public Panel {
    Q_OBJECT

public:
    explicit MailPage(const Place& place);

    void SetZivoriMail(const ZivoriMailClass& mail);

private:
    void BevelButton5_Action();

    ExtEditFieldClass* MailAddressEF;
    ExtEditFieldClass* MailSubjectEF;
    ExTextAreaClass* MailBodyEF;
};

} // namespace reader
