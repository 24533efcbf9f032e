/*
 * Lays out a form for one address entry and fills it. The constructor creates the fields and keeps
 * pointers to them, which SetZivoriAddress then uses; it writes all six fields, so nothing of an
 * earlier entry remains.
 */
#include "reader/pages/AddressPage.h"

#include "controls/EditFields.h"
#include "platform/Literals.h"

namespace reader {

AddressPage::AddressPage(const Place& place)
    : Panel(place)
{
    // Labels end at 308 and fields begin at 310, so a longer label needs both columns moved.
    addLabel("StaticText6", {250, 83, 58, 20}, u"名前:"_s);
    AddressNameEF = addEditField("AddressNameEF", {310, 82, 280, 22, Follow::Width});
    addLabel("StaticText7", {250, 109, 58, 20}, u"よみ:"_s);
    AddressYomiEF = addEditField("AddressYomiEF", {310, 108, 280, 22, Follow::Width});
    addLabel("StaticText8", {250, 137, 58, 20}, u"電話番号:"_s);
    // At 60 high against 22 for the name, this has room for more than one line.
    AddressTelEF = addTextArea("AddressTelEF", {310, 136, 280, 60, Follow::Width});
    addLabel("StaticText9", {250, 204, 58, 20}, u"メール:"_s);
    AddressMailEF = addTextArea("AddressMailEF", {310, 204, 280, 60, Follow::Width});
    addLabel("StaticText11", {250, 272, 58, 20}, u"住所:"_s);
    AddressAddressEF = addTextArea("AddressAddressEF", {310, 270, 280, 62, Follow::Width});
    addLabel("StaticText10", {250, 339, 58, 20}, u"メモ:"_s);
    AddressMemoEF = addTextArea("AddressMemoEF", {310, 339, 280, 83, Follow::Size});
    // There is no address book to hand the entry to, so this button has no handler.
    addBevelButton("AbAddBB", {460, 435, 120, 30, Follow::Corner}, u"アドレス登録"_s, u"addToAddressBook"_s);
}

void AddressPage::SetZivoriAddress(const ZivoriAddressClass& entry)
{
    AddressNameEF->setText(entry.Name);
    AddressYomiEF->setText(entry.NameSound);
    AddressTelEF->setText(entry.getTel());
    AddressMailEF->setText(entry.getMail());
    AddressAddressEF->setText(entry.Jyusyo);
    AddressMemoEF->setText(entry.Note);
}

} // namespace reader
