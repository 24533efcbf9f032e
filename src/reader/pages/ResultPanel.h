#pragma once

#include "controls/PagePanel.h"
#include "reader/pages/ResultPage.h"
#include "reader/payload/ZivoriDecodeModule.h"

namespace reader {

class AddressPage;
class AppliPage;
class BookmarkPage;
class ContentPage;
class MailPage;
class TextPage;
class VodafonePage;

/// The seven result pages, of which one shows.
class ResultPanel : public PagePanel {
    Q_OBJECT

public:
    explicit ResultPanel(const Place& place);

    TextPage& textPage() const { return *m_text; }

    /// Fills the page of each payload and empties the others. Gives the filled pages, the foremost first.
    QList<ResultPage> fill(const ZivoriSpecificClass& payloads);

    void showPage(ResultPage page);

signals:
    /// At every `showPage`, also of the page that shows already.
    void pageShown(reader::ResultPage page);

    void textExportRequested();
    void contentExportRequested();
    void vodafoneExportRequested();

private:
    // In the order of the pages.
    TextPage* m_text;
    ContentPage* m_content;
    VodafonePage* m_vodafone;
    AddressPage* m_address;
    BookmarkPage* m_bookmark;
    MailPage* m_mail;
    AppliPage* m_appli;
};

} // namespace reader
