/*
 * Shows a mail's address, subject and body, and passes them to the compose window on a click.
 * SetZivoriMail writes the three controls, and the click handler reads them back, so whatever the
 * user edited in between goes into the draft.
 */
#include "reader/pages/MailPage.h"

#include "controls/BevelButton.h"
#include "controls/EditFields.h"
#include "mail/ReaderMail.h"
#include "platform/Literals.h"
#include "reader/payload/KeyedText.h"

namespace reader {

MailPage::MailPage(const Place& place)
    : Panel(place)
{
    addLabel("StaticText14", {250, 86, 58, 20}, u"宛先:"_s);
    MailAddressEF = addEditField("MailAddressEF", {310, 85, 280, 22, Follow::Width});
    addLabel("StaticText15", {250, 116, 58, 20}, u"表題:"_s);
    MailSubjectEF = addEditField("MailSubjectEF", {310, 115, 280, 22, Follow::Width});
    addLabel("StaticText16", {250, 146, 58, 20}, u"本文:"_s);
    MailBodyEF = addTextArea("MailBodyEF", {310, 145, 280, 278, Follow::Size});
    auto* BevelButton5 =
        addBevelButton("BevelButton5", {460, 435, 120, 30, Follow::Corner}, u"メール送信"_s, u"deliver2"_s);

    connect(BevelButton5, &BevelButton::clicked, this, &MailPage::BevelButton5_Action);
}

void MailPage::SetZivoriMail(const ZivoriMailClass& mail)
{
    MailAddressEF->setText(mail.Address);
    MailSubjectEF->setText(mail.Subject);
    MailBodyEF->setText(mail.body);
}

void MailPage::BevelButton5_Action()
{
    using keyed::unescaped;
    // The explicit this-> is needed: the local variable being declared is already in scope here
    // and hides QWidget::window().
    MailEditWindow* window = MailEditWindow::instance(this->window());
    window->StartShow();
    // The three texts are unescaped only at this point, so the page itself keeps the form in which
    // the payload delivered them. Their order is address, subject, body.
    window->setDraft(
        {unescaped(MailAddressEF->text()), unescaped(MailSubjectEF->text()), unescaped(MailBodyEF->text())});
}

} // namespace reader
