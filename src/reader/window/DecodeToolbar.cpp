/*
 * Builds the toolbar of the decode window and links the result pages to its buttons. kPageButtons
 * gives each page a caption and a picture, and the caption is also the key by which a button is
 * found again once InitToolbar has made it. Clicks leave as signals, while the offer methods and
 * pressPage set the state of the buttons from outside.
 */
#include "reader/window/DecodeToolbar.h"

#include "platform/Literals.h"
#include "toolbar/MainToolbar.h"

#include <algorithm>

namespace reader {
namespace {

// Shared by InitToolbar and offerSave, since the button is found by exactly this text.
constexpr QStringView kSaveCaption = u"保存";

struct PageButton {
    ResultPage page;
    QStringView caption;
    QStringView picture;
};

/// In the order of the bar.
constexpr PageButton kPageButtons[] = {
    {ResultPage::Text, u"フリー", u"SystemText"},           {ResultPage::Address, u"アドレス", u"SystemAddressBook"},
    {ResultPage::Bookmark, u"ベージ", u"SystemUrl"},        {ResultPage::Mail, u"メール", u"SystemMail"},
    {ResultPage::Content, u"コンテント", u"SystemPicture"}, {ResultPage::Appli, u"iアプリ", u"iappliPic"},
    {ResultPage::VodafoneData, u"VF専用", u"logo_vf3Pic"},
};

QStringView captionOf(ResultPage page)
{
    // The page must have a row in kPageButtons, as the search result is used without a check for
    // the end.
    return std::ranges::find(kPageButtons, page, &PageButton::page)->caption;
}

} // namespace

void DecodeToolbar::InitToolbar()
{
    using enum toolbar::Kind;
    QList<toolbar::Entry> entries{
        {Button, kSaveCaption.toString(), u"SystemDisk"_s, [this] { emit saveRequested(); }},
        {Separator},
        {Button, u"開く"_s, u"QrCodeIcn"_s, [this] { emit openRequested(); }},
        {Button, u"ショット"_s, u"ShotIcon"_s, [this] { emit shotRequested(); }},
        {DynamicSpace},
        {Separator},
    };
    for (const PageButton& button : kPageButtons) {
        // The page is copied into the handler, which runs on a click, after the loop has ended.
        const auto choose = [this, page = button.page] { emit pageChosen(page); };
        entries.append({Sticky, button.caption.toString(), button.picture.toString(), choose});
    }
    TextSize = 9;
    toolbar::setUp(*this, entries);
}

void DecodeToolbar::SetToolbarButtonEnabled(ResultPage page, bool enabled)
{
    SetToolbarButtonEnabled(captionOf(page), enabled);
}

bool DecodeToolbar::GetToolbarButtonEnabled(ResultPage page) const
{
    return Item(captionOf(page))->Enabled();
}

void DecodeToolbar::SetToolbarButtonEnabled(QStringView caption, bool enabled)
{
    // A caption that no button has is ignored.
    if (ZtToolBarItem* item = Item(caption))
        item->setEnabled(enabled);
}

void DecodeToolbar::offerPages(const QList<ResultPage>& pages)
{
    // The text page is offered even for an empty list. With only Mail in the list, Text and Mail
    // are enabled and the other five are disabled, so nothing stays on from an earlier result.
    for (const PageButton& button : kPageButtons)
        SetToolbarButtonEnabled(button.page, button.page == ResultPage::Text || pages.contains(button.page));
}

void DecodeToolbar::offerSave(bool enabled)
{
    SetToolbarButtonEnabled(kSaveCaption, enabled);
}

void DecodeToolbar::pressPage(ResultPage page)
{
    toolbar::pressOnly(*this, captionOf(page));
}

} // namespace reader
