/*
 * Describes five result pages as constant tables and moves payload data in and out of them. A
 * FieldsPage builds its controls from one of the forms; the setters then hand it texts keyed by
 * control name, and the two action functions read those texts back by the same names. The
 * functions keep no state of their own: the page passed in holds it all. A page must therefore
 * have been built from the form that matches the function called on it.
 */
#include "reader/pages/CarrierPages.h"

#include "controls/Dialogs.h"
#include "platform/Literals.h"
#include "reader/compose/ReaderMail.h"
#include "reader/payload/KeyedText.h"

namespace reader {
namespace {

using enum PageField::Kind;
using enum Follow;

// The null caption name makes FieldsPage::addField skip the caption, so the unused caption, key
// and caption place of the picture entry can stay empty.
constexpr PageField kContentFields[] = {
    {"StaticText20", u"タイプ:", u'T', {245, 81, 62, 20}, Line, "ContentTypeEF", {310, 80, 280, 22, Width}},
    {"StaticText21", u"サイズ:", u'S', {245, 106, 62, 20}, Line, "ContentSizeEF", {310, 105, 280, 22, Width}},
    {nullptr, {}, {}, {}, Picture, "ResultCan", {245, 137, 350, 290, Size}},
};

// The control names double as keys: SetZivoriAddress must use exactly these strings. A key that no
// field has trips the assertion in FieldsPage::setContent in debug builds; in release builds its
// text is dropped and the field concerned stays empty.
constexpr PageField kAddressFields[] = {
    {"StaticText6", u"名前:", u'N', {244, 83, 64, 20}, Line, "AddressNameEF", {310, 82, 280, 22, Width}},
    {"StaticText7", u"よみ:", u'Y', {244, 109, 64, 20}, Line, "AddressYomiEF", {310, 108, 280, 22, Width}},
    {"StaticText8", u"電話番号:", u'P', {244, 137, 64, 20}, Lines, "AddressTelEF", {310, 136, 280, 60, Width}},
    {"StaticText9", u"メール:", u'M', {244, 204, 64, 20}, Lines, "AddressMailEF", {310, 204, 280, 60, Width}},
    {"StaticText11", u"住所:", u'A', {244, 272, 64, 20}, Lines, "AddressAddressEF", {310, 270, 280, 62, Width}},
    {"StaticText10", u"メモ:", u'O', {244, 339, 64, 20}, Lines, "AddressMemoEF", {310, 339, 280, 83, Size}},
};

constexpr PageField kBookmarkFields[] = {
    {"StaticText12", u"タイトル:", u'T', {244, 86, 64, 20}, Lines, "PageTitleEF", {310, 85, 280, 60, Width}},
    {"StaticText13", u"ＵＲＬ:", u'U', {244, 158, 64, 20}, Lines, "PageUrlEF", {310, 157, 280, 266, Size}},
};

// Rows are listed from the top down, and only the last one follows the panel's full size, so extra
// height goes to the body while the fields above it just widen.
constexpr PageField kMailFields[] = {
    {"StaticText14", u"宛先:", u'T', {250, 86, 58, 20}, Line, "MailAddressEF", {310, 85, 280, 22, Width}},
    {"StaticText15", u"表題:", u'S', {250, 116, 58, 20}, Line, "MailSubjectEF", {310, 115, 280, 22, Width}},
    {"StaticText16", u"本文:", u'B', {250, 146, 58, 20}, Lines, "MailBodyEF", {310, 145, 280, 278, Size}},
};

constexpr PageField kAppliFields[] = {
    {"StaticText17", u"ADF URL:", u'A', {241, 86, 74, 20}, Line, "AppliAdfEF", {316, 85, 274, 22, Width}},
    {"StaticText18", u"コマンド:", u'C', {241, 116, 74, 20}, Line, "AppliCmdEF", {316, 115, 274, 22, Width}},
    {"StaticText19", u"パラメータ:", u'P', {241, 151, 74, 20}, List, "AppliParamLB", {316, 149, 274, 281, Size}},
};

} // namespace

// The button only makes the page emit buttonClicked; what a click does is decided by whoever
// connects to that signal, as ResultPanel does.
const PageForm kContentForm{
    kContentFields, PageButton{"BevelButton6", u"コンテント出力", u'C', u"ContentExport", {450, 435, 130, 30, Corner}}};
// There is no address book to hand the entry to, so this button has no handler.
const PageForm kAddressForm{
    kAddressFields, PageButton{"AbAddBB", u"アドレス登録", u'R', u"addToAddressBook", {460, 435, 120, 30, Corner}}};
const PageForm kBookmarkForm{
    kBookmarkFields, PageButton{"BookMarkShowURLBB", u"URL表示", u'V', u"safari3", {460, 435, 120, 30, Corner}}};
const PageForm kMailForm{kMailFields,
                         PageButton{"BevelButton5", u"メール送信", u'M', u"deliver2", {460, 435, 120, 30, Corner}}};
// No button is created for this form. It is the one form with a List field, so it also supplies
// the two column headings that FieldsPage::addControl reads.
const PageForm kAppliForm{kAppliFields, std::nullopt, {u"Name", u"Value"}};

void SetZivoriContent(FieldsPage& page, const ZivoriContentClass& content)
{
    QString size = content.Size;
    // A null picture means the content is no image, and the size stays as it came. With Size
    // "2048" and a picture of 120 by 160 the field reads "2048 bytes / 120x160 pixels".
    if (!content.Pic.isNull())
        size += u" bytes / %1x%2 pixels"_s.arg(content.Pic.width()).arg(content.Pic.height());
    page.setContent(
        {.texts = {{u"ContentTypeEF"_s, content.Type}, {u"ContentSizeEF"_s, size}}, .picture = content.Pic});
}

void SetZivoriAddress(FieldsPage& page, const ZivoriAddressClass& entry)
{
    page.setContent({{
        {u"AddressNameEF"_s, entry.Name},
        {u"AddressYomiEF"_s, entry.NameSound},
        {u"AddressTelEF"_s, entry.getTel()},
        {u"AddressMailEF"_s, entry.getMail()},
        {u"AddressAddressEF"_s, entry.Jyusyo},
        {u"AddressMemoEF"_s, entry.Note},
    }});
}

void SetZivoriPage(FieldsPage& page, const ZivoriPageClass& bookmark)
{
    page.setContent({{{u"PageTitleEF"_s, bookmark.Title}, {u"PageUrlEF"_s, bookmark.URL}}});
}

void SetZivoriMail(FieldsPage& page, const ZivoriMailClass& mail)
{
    page.setContent(
        {{{u"MailAddressEF"_s, mail.Address}, {u"MailSubjectEF"_s, mail.Subject}, {u"MailBodyEF"_s, mail.body}}});
}

// Builds the content in two steps, the texts first and the rows after, because the number of rows
// depends on the payload.
void SetZivoriApplication(FieldsPage& page, const ZivoriAppliClass& appli)
{
    PageContent content{{{u"AppliAdfEF"_s, appli.ADF}, {u"AppliCmdEF"_s, appli.Cmd}}};
    // Rows follow ParamName; a name without a matching value gets an empty second cell, since
    // value(i) does not fail on an index past the end.
    for (qsizetype i = 0; i < appli.ParamName.size(); ++i)
        content.rows.append({appli.ParamName[i], appli.ParamValue.value(i)});
    page.setContent(content);
}

// Needs a page built from kBookmarkForm, the form that has the field read here.
void BookMarkShowURLBB_Action(const FieldsPage& page)
{
    controls::showUrl(keyed::unescaped(page.text(u"PageUrlEF"_s)));
}

// Needs a page built from kMailForm. Each field is unescaped on its own, so the draft receives
// plain text while the page keeps showing the escaped form.
void BevelButton5_Action(const FieldsPage& page)
{
    using keyed::unescaped;
    // The page's top-level window is passed, not the page itself.
    MailEditWindow* window = MailEditWindow::instance(page.window());
    window->StartShow();
    window->setDraft({unescaped(page.text(u"MailAddressEF"_s)), unescaped(page.text(u"MailSubjectEF"_s)),
                      unescaped(page.text(u"MailBodyEF"_s))});
}

} // namespace reader
