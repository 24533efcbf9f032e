/*
 * Shows a title and an address in two text areas and opens the address on a click. The setter
 * fills the areas, and the click handler later reads the address back from its area, not from the
 * payload.
 */
#include "reader/pages/BookmarkPage.h"

#include "controls/BevelButton.h"
#include "controls/Dialogs.h"
#include "controls/EditFields.h"
#include "platform/Literals.h"
#include "reader/payload/KeyedText.h"

namespace reader {

BookmarkPage::BookmarkPage(const Place& place)
    : Panel(place)
{
    addLabel("StaticText12", {250, 86, 58, 20}, u"タイトル:"_s);
    PageTitleEF = addTextArea("PageTitleEF", {310, 85, 280, 60, Follow::Width});
    addLabel("StaticText13", {250, 158, 58, 20}, u"ＵＲＬ:"_s);
    PageUrlEF = addTextArea("PageUrlEF", {310, 157, 280, 266, Follow::Size});
    auto* BookMarkShowURLBB =
        addBevelButton("BookMarkShowURLBB", {460, 435, 120, 30, Follow::Corner}, u"URL表示"_s, u"safari3"_s);

    connect(BookMarkShowURLBB, &BevelButton::clicked, this, &BookmarkPage::BookMarkShowURLBB_Action);
}

void BookmarkPage::SetZivoriPage(const ZivoriPageClass& bookmark)
{
    PageTitleEF->setText(bookmark.Title);
    PageUrlEF->setText(bookmark.URL);
}

void BookmarkPage::BookMarkShowURLBB_Action()
{
    // The text is read at the moment of the click, so the user's edits count, and it passes
    // through unescaped before it is opened.
    controls::showUrl(keyed::unescaped(PageUrlEF->text()));
}

} // namespace reader
