#pragma once

#include "controls/Panel.h"
#include "mail/MailSettings.h"

/// The part of the reader's compose window that holds the login to the server.
class LoginPanel : public Panel {
    Q_OBJECT

public:
    LoginPanel();

    SmtpLogin login() const;
    void setLogin(const SmtpLogin& login);

signals:
    void changed();

private:
    QCheckBox* AuthCB;
    ExtEditFieldClass* SmtpUserNameEF;
    ExtEditFieldClass* SmtpPassWordEF;
};
