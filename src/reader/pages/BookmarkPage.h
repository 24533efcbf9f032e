#pragma once

#include "controls/Panel.h"
#include "mobile/ZivoriPageClass.h"

namespace reader {

/// A bookmark, whose address can be opened in the browser.
class BookmarkPage : public Panel {
    Q_OBJECT

public:
    explicit BookmarkPage(const Place& place);

    void SetZivoriPage(const ZivoriPageClass& bookmark);

private:
    void BookMarkShowURLBB_Action();

    ExTextAreaClass* PageTitleEF;
    ExTextAreaClass* PageUrlEF;
};

} // namespace reader
