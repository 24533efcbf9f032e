/*
 * Sends mail through the account and server of the shared mail settings, either straight from a
 * draft or after the user has edited it in a window. Both ways turn the draft into a message and
 * end in `startSending`, which hands it to a progress window. The settings are refreshed before a
 * direct sending and whenever the edit window is shown.
 */
#include "maker/prefs/MakerMail.h"

#include "controls/EditFields.h"
#include "mail/EmailWindow.h"
#include "mail/NetPref.h"

using NetPrefModule::gNetPref;

namespace maker {
namespace {

void startSending(const EmailMessage& message, const QWidget* owner)
{
    auto* progress = new EmailWindow(EmailWindow::Variant::Background, owner);
    progress->MessageSend(message);
}

} // namespace

bool canSendMail()
{
    return !gNetPref().mCurrentAccount.isEmpty() && !gNetPref().mCurrentSmtpAddress.isEmpty();
}

void sendMail(const MailDraft& draft, const QWidget* owner)
{
    gNetPref().Refresh();
    startSending(mail::messageOf(draft), owner);
}

MailEditWindow::MailEditWindow()
    : ComposeWindow({.height = 370, .serverTop = 310, .senderCaption = u"アカウント:"})
{
    for (const AddressKind kind : kAddressKinds)
        fillPopup(kind);
}

void MailEditWindow::StartShow(const QString& file)
{
    gNetPref().Refresh();
    // Filled again after the refresh, since the constructor filled them from the settings as they
    // stood then.
    for (const AddressKind kind : kAddressKinds)
        fillPopup(kind);
    field(AddressKind::Sender)->setText(gNetPref().mCurrentAccount);
    field(AddressKind::Server)->setText(gNetPref().mCurrentSmtpAddress);
    mAttachment = file;
    show();
}

void MailEditWindow::send()
{
    EmailMessage message = mail::messageOf(draft());
    // Only the path was kept since `StartShow`, so the attachment is made at the moment of
    // sending.
    message.attachment = EmailAttachment::fromFile(mAttachment);
    emit sending(draft());
    startSending(message, this);
    close();
}

} // namespace maker
