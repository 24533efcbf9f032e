/*
 * Owns the stack of result pages, spreads a decoded set of payloads over them and passes their
 * button clicks on. A caller first uses fill, which refreshes every payload page and reports which
 * have data, and then showPage to bring one forward. The text page is not touched by fill; it is
 * reached through textPage().
 */
#include "reader/pages/ResultPanel.h"

#include "reader/pages/CarrierPages.h"
#include "reader/pages/TextPage.h"
#include "reader/pages/VodafonePage.h"

namespace reader {
namespace {

QList<ResultPage> pagesOf(const ZivoriSpecificClass& payloads)
{
    // This order ranks the pages for display and differs from the order of the enum. With both a
    // mail and an address present, the result is Address, then Mail.
    const std::pair<ResultPage, bool> byPriority[] = {
        {ResultPage::Address, payloads.ka.has_value()}, {ResultPage::Bookmark, payloads.kp.has_value()},
        {ResultPage::Content, payloads.kc.has_value()}, {ResultPage::Mail, payloads.km.has_value()},
        {ResultPage::Appli, payloads.ks.has_value()},   {ResultPage::VodafoneData, payloads.kv.has_value()},
    };
    QList<ResultPage> pages;
    for (const auto& [page, present] : byPriority) {
        if (present)
            pages << page;
    }
    return pages;
}

} // namespace

// Pages are added in the order in which the members are declared, and that order must match
// ResultPage, because showPage uses the enum value as the index. Moving a member in the header
// would make showPage open the wrong page.
ResultPanel::ResultPanel(const Place& place)
    : PagePanel(place)
    , m_text(addPage<TextPage>())
    , m_content(addPage<FieldsPage>(kContentForm))
    , m_vodafone(addPage<VodafonePage>())
    , m_address(addPage<FieldsPage>(kAddressForm))
    , m_bookmark(addPage<FieldsPage>(kBookmarkForm))
    , m_mail(addPage<FieldsPage>(kMailForm))
    , m_appli(addPage<FieldsPage>(kAppliForm))
{
    connect(m_text, &TextPage::exportRequested, this, &ResultPanel::textExportRequested);
    connect(m_content, &FieldsPage::buttonClicked, this, &ResultPanel::contentExportRequested);
    // The page is dereferenced at the click, so the handler sees the fields as they are then.
    connect(m_bookmark, &FieldsPage::buttonClicked, this, [this] { BookMarkShowURLBB_Action(*m_bookmark); });
    connect(m_mail, &FieldsPage::buttonClicked, this, [this] { BevelButton5_Action(*m_mail); });
    connect(m_vodafone, &VodafonePage::exportRequested, this, &ResultPanel::vodafoneExportRequested);
}

QList<ResultPage> ResultPanel::fill(const ZivoriSpecificClass& payloads)
{
    // An absent payload is replaced by a default-constructed one, so that a page does not keep the
    // data of the previous symbol.
    SetZivoriAddress(*m_address, payloads.ka.value_or(ZivoriAddressClass()));
    SetZivoriPage(*m_bookmark, payloads.kp.value_or(ZivoriPageClass()));
    SetZivoriMail(*m_mail, payloads.km.value_or(ZivoriMailClass()));
    SetZivoriContent(*m_content, payloads.kc.value_or(ZivoriContentClass()));
    SetZivoriApplication(*m_appli, payloads.ks.value_or(ZivoriAppliClass()));
    // Passed as an optional, because this page treats a missing payload differently from an empty
    // one.
    m_vodafone->SetZivoriVodafone(payloads.kv);
    return pagesOf(payloads);
}

void ResultPanel::showPage(ResultPage page)
{
    // The enum starts at 0 for Text, so Mail, for example, selects index 5.
    setCurrentIndex(static_cast<int>(page));
    emit pageShown(page);
}

} // namespace reader
