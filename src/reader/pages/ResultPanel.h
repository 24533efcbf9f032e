#pragma once

#include "controls/PagePanel.h"
#include "reader/pages/ResultPage.h"
#include "reader/payload/ZivoriDecodeModule.h"

namespace reader {

class FieldsPage;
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
    FieldsPage* m_content;
    VodafonePage* m_vodafone;
    FieldsPage* m_address;
    FieldsPage* m_bookmark;
    FieldsPage* m_mail;
    FieldsPage* m_appli;
};

} // namespace reader
