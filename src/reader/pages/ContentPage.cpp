/*
 * Shows a content's type, size and picture, and turns a click on its button into the
 * exportRequested signal. The page does no exporting itself; it leaves that to the receiver of the
 * signal.
 */
#include "reader/pages/ContentPage.h"

#include "controls/BevelButton.h"
#include "controls/EditFields.h"
#include "platform/Literals.h"
#include "reader/pages/PictureCanvas.h"

namespace reader {

ContentPage::ContentPage(const Place& place)
    : Panel(place)
{
    addLabel("StaticText20", {245, 81, 62, 20}, u"タイプ:"_s);
    ContentTypeEF = addEditField("ContentTypeEF", {310, 80, 280, 22, Follow::Width});
    addLabel("StaticText21", {245, 106, 62, 20}, u"サイズ:"_s);
    ContentSizeEF = addEditField("ContentSizeEF", {310, 105, 280, 22, Follow::Width});
    ResultCan = add<PictureCanvas>("ResultCan", {245, 137, 350, 290, Follow::Size});
    auto* BevelButton6 =
        addBevelButton("BevelButton6", {460, 435, 120, 30, Follow::Corner}, u"コンテント出力"_s, u"ContentExport"_s);

    connect(BevelButton6, &BevelButton::clicked, this, &ContentPage::exportRequested);
}

void ContentPage::SetZivoriContent(const ZivoriContentClass& content)
{
    // A copy, so that the picture's dimensions can be appended without changing the payload: "900"
    // with a picture of 64 by 48 becomes "900 bytes / 64x48 pixels".
    QString size = content.Size;
    if (!content.Pic.isNull())
        size += u" bytes / %1x%2 pixels"_s.arg(content.Pic.width()).arg(content.Pic.height());
    ContentTypeEF->setText(content.Type);
    ContentSizeEF->setText(size);
    // Set even when the picture is null, which removes the one shown for the previous content.
    ResultCan->setBackdrop(content.Pic);
}

} // namespace reader
