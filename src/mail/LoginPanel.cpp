#include "mail/LoginPanel.h"

#include "controls/EditFields.h"
#include "platform/Literals.h"

#include <QCheckBox>

LoginPanel::LoginPanel()
    : Panel({0, 346, 300, 58, Follow::Width | Follow::Bottom})
{
    AuthCB = addCheckBox("AuthCB", {40, 350, 20, 20}, {});
    SmtpUserNameEF = addEditField("SmtpUserNameEF", {141, 349, 120, 22, Follow::Width});
    addCaption("StaticText5", {57, 350, 82, 20}, u"ユーザー名:"_s, SmtpUserNameEF, u'U', Qt::AlignRight);
    SmtpPassWordEF = addEditField("SmtpPassWordEF", {141, 378, 120, 22, Follow::Width});
    addCaption("StaticText6", {57, 379, 82, 20}, u"パスワード:"_s, SmtpPassWordEF, u'P', Qt::AlignRight);
    SmtpPassWordEF->setEchoMode(QLineEdit::Password);

    connect(AuthCB, &QCheckBox::toggled, this, &LoginPanel::changed);
    connect(SmtpUserNameEF, &QLineEdit::textChanged, this, &LoginPanel::changed);
    connect(SmtpPassWordEF, &QLineEdit::textChanged, this, &LoginPanel::changed);
}

SmtpLogin LoginPanel::login() const
{
    return {AuthCB->isChecked(), SmtpUserNameEF->text(), SmtpPassWordEF->text()};
}

void LoginPanel::setLogin(const SmtpLogin& login)
{
    AuthCB->setChecked(login.authentic);
    SmtpUserNameEF->setText(login.userName);
    SmtpPassWordEF->setText(login.password);
}
