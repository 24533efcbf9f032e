#include "maker/window/TextPanels.h"

#include "controls/BevelButton.h"
#include "controls/Dialogs.h"
#include "controls/EditFields.h"
#include "helpers/LumoLocalizeModule.h"
#include "maker/window/MakerMail.h"
#include "platform/Literals.h"

namespace maker {

using namespace LumoLocalizeModule;

FreeTextPanel::FreeTextPanel(const Place& place)
    : EditPanel(place)
    , FreeEF(addLines("FreeEF", {20, 120, 360, 314, Follow::Size}))
{}

FreeTextContent FreeTextPanel::content() const
{
    return {FreeEF->text()};
}

void FreeTextPanel::setContent(const FreeTextContent& content)
{
    FreeEF->setText(content.text);
}

AddressPanel::AddressPanel(const Place& place)
    : EditPanel(place)
    , AddressNameEF(addLine("AddressNameEF", fieldPlace(120, 22)))
    , AddressYomiEF(addLine("AddressYomiEF", fieldPlace(148, 22)))
    , AddressTelEF(addLines("AddressTelEF", fieldPlace(176, 60)))
    , AddressMailEF(addLines("AddressMailEF", fieldPlace(243, 60)))
    , AddressAddressEF(addLines("AddressAddressEF", fieldPlace(310, 41)))
    , AddressMemoEF(addLines("AddressMemoEF", fieldPlace(356, 58, Follow::Height)))
{
    addCaption(2, 120, kCap_Name(), AddressNameEF, u'N');
    addCaption(4, 148, kCap_ShowTheReading(), AddressYomiEF, u'K');
    addCaption(8, 176, kCap_Phone(), AddressTelEF, u'P');
    addCaption(9, 243, kCap_MailAddress(), AddressMailEF, u'I');
    addCaption(10, 310, kCap_Address(), AddressAddressEF, u'S');
    addCaption(11, 356, kCap_Memo(), AddressMemoEF, u'O');

    const QString nameHelp = u"苗字と名前の間は、半角カンマで区切ることも可能です。"_s;
    const QString listHelp = u"複数登録する際は、カンマで区切って下さい。スペースは無視されます。"_s;
    AddressNameEF->setToolTip(nameHelp);
    AddressYomiEF->setToolTip(u"半角カタカナまたは英数字で入力して下さい。"_s + nameHelp);
    AddressTelEF->setToolTip(listHelp);
    AddressMailEF->setToolTip(listHelp);

    auto* add =
        addBevelButton("AbAddBB", {254, 420, 116, 28, Follow::Corner}, kCap_AddToAddressbook(), u"addToAddressBook"_s);
    connect(add, &QPushButton::clicked, this, [this] { DoAddressSearch(this); });
}

AddressContent AddressPanel::content() const
{
    return {AddressNameEF->text(), AddressYomiEF->text(),    AddressTelEF->text(),
            AddressMailEF->text(), AddressAddressEF->text(), AddressMemoEF->text()};
}

void AddressPanel::setContent(const AddressContent& content)
{
    AddressNameEF->setText(content.name);
    AddressYomiEF->setText(content.reading);
    AddressTelEF->setText(content.phones);
    AddressMailEF->setText(content.mails);
    AddressAddressEF->setText(content.postalAddress);
    AddressMemoEF->setText(content.memo);
}

BookmarkPanel::BookmarkPanel(const Place& place)
    : EditPanel(place)
    , PageTitleEF(addLines("PageTitleEF", fieldPlace(125, 40)))
    , PageUrlEF(addLines("PageUrlEF", fieldPlace(175, 229, Follow::Height)))
{
    addCaption(12, 125, kCap_Title(), PageTitleEF, u'I');
    addCaption(13, 175, kCap_URL(), PageUrlEF, u'U');

    auto* show = addBevelButton("BookMarkShowURLBB", {271, 420, 100, 28, Follow::Corner}, kCap_ShowURL(), u"safari3"_s);
    connect(show, &QPushButton::clicked, this, [this] { controls::showUrl(PageUrlEF->text()); });
}

BookmarkContent BookmarkPanel::content() const
{
    return {PageTitleEF->text(), PageUrlEF->text()};
}

void BookmarkPanel::setContent(const BookmarkContent& content)
{
    PageTitleEF->setText(content.title);
    PageUrlEF->setText(content.url);
}

MailPanel::MailPanel(const Place& place)
    : EditPanel(place)
    , MailAddressEF(addLine("MailAddressEF", fieldPlace(125, 24)))
    , MailSubjectEF(addLine("MailSubjectEF", fieldPlace(155, 24)))
    , MailBodyEF(addLines("MailBodyEF", fieldPlace(185, 224, Follow::Height)))
    , SendMailBB(addBevelButton("SendMailBB", {264, 421, 107, 28, Follow::Corner}, u"メール送信"_s, u"deliver2"_s))
{
    addCaption(14, 126, kCap_To(), MailAddressEF, u'O');
    addCaption(15, 156, kCap_Subject(), MailSubjectEF, u'S');
    addCaption(16, 185, kCap_MailBody(), MailBodyEF, u'B');

    SendMailBB->setEnabled(false);
    enableSending();
    connect(SendMailBB, &QPushButton::clicked, this, &MailPanel::DoSendMail);
}

MailContent MailPanel::content() const
{
    return {MailAddressEF->text(), MailSubjectEF->text(), MailBodyEF->text()};
}

void MailPanel::setContent(const MailContent& content)
{
    MailAddressEF->setText(content.to);
    MailSubjectEF->setText(content.subject);
    MailBodyEF->setText(content.body);
}

bool MailPanel::canSend() const
{
    return SendMailBB->isEnabled();
}

void MailPanel::enableSending()
{
    if (canSendMail())
        SendMailBB->setEnabled(true);
}

void MailPanel::DoSendMail() const
{
    sendMail({MailAddressEF->text(), MailSubjectEF->text(), MailBodyEF->text()}, window());
}

void DoAddressSearch(QWidget* parent)
{
    controls::beep();
    controls::showMessage(parent, u"このバージョンでは、まだアドレスブックに関連する機能を対応させられていません。"_s);
}

} // namespace maker
