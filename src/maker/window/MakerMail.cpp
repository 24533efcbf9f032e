#include "maker/window/MakerMail.h"

#include "controls/EditFields.h"
#include "mail/EmailWindow.h"
#include "mail/NetPref.h"

using NetPrefModule::gNetPref;

namespace maker {
namespace {

void startSending(const EmailMessage& message, const QString& server, const QWidget* owner)
{
    auto* progress = new EmailWindow(EmailWindow::Variant::Background, owner);
    progress->MessageSend(message, server, {});
}

} // namespace

bool canSendMail()
{
    return !gNetPref().mCurrentAccount.isEmpty() && !gNetPref().mCurrentSmtpAddress.isEmpty();
}

void sendMail(const MailDraft& draft, const QWidget* owner)
{
    gNetPref().Refresh();
    startSending(mail::messageOf(draft, gNetPref().mCurrentAccount), gNetPref().mCurrentSmtpAddress, owner);
}

MailEditWindow::MailEditWindow()
    : ComposeWindow(
        {.height = 370, .serverTop = 310, .senderCaption = u"アカウント:", .senderKey = u'A', .senderIndent = 24})
{
    for (const AddressKind kind : kAddressKinds)
        fillPopup(kind);
}

void MailEditWindow::StartShow(const QString& file)
{
    gNetPref().Refresh();
    for (const AddressKind kind : kAddressKinds)
        fillPopup(kind);
    field(AddressKind::Sender)->setText(gNetPref().mCurrentAccount);
    field(AddressKind::Server)->setText(gNetPref().mCurrentSmtpAddress);
    noteShownSettings();
    mAttachment = file;
    show();
}

void MailEditWindow::send()
{
    EmailMessage message = mail::messageOf(draft(), field(AddressKind::Sender)->text());
    message.attachment = EmailAttachment::fromFile(mAttachment);
    emit sending(draft());
    const QString server = field(AddressKind::Server)->text();
    // Made while this window is shown, so that it opens over it; shown once this one has gone, so that it is owned by
    // the drawing.
    auto* progress = new EmailWindow(EmailWindow::Variant::Background, this);
    close();
    progress->MessageSend(message, server, {});
}

} // namespace maker
