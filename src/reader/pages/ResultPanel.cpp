#include "reader/pages/ResultPanel.h"

#include "reader/pages/AddressPage.h"
#include "reader/pages/AppliPage.h"
#include "reader/pages/BookmarkPage.h"
#include "reader/pages/ContentPage.h"
#include "reader/pages/MailPage.h"
#include "reader/pages/TextPage.h"
#include "reader/pages/VodafonePage.h"

namespace reader {
namespace {

QList<ResultPage> pagesOf(const ZivoriSpecificClass& payloads)
{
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

ResultPanel::ResultPanel(const Place& place)
    : PagePanel(place)
    , m_text(addPage<TextPage>())
    , m_content(addPage<ContentPage>())
    , m_vodafone(addPage<VodafonePage>())
    , m_address(addPage<AddressPage>())
    , m_bookmark(addPage<BookmarkPage>())
    , m_mail(addPage<MailPage>())
    , m_appli(addPage<AppliPage>())
{
    connect(m_text, &TextPage::exportRequested, this, &ResultPanel::textExportRequested);
    connect(m_content, &ContentPage::exportRequested, this, &ResultPanel::contentExportRequested);
    connect(m_vodafone, &VodafonePage::exportRequested, this, &ResultPanel::vodafoneExportRequested);
}

QList<ResultPage> ResultPanel::fill(const ZivoriSpecificClass& payloads)
{
    m_address->SetZivoriAddress(payloads.ka.value_or(ZivoriAddressClass()));
    m_bookmark->SetZivoriPage(payloads.kp.value_or(ZivoriPageClass()));
    m_mail->SetZivoriMail(payloads.km.value_or(ZivoriMailClass()));
    m_content->SetZivoriContent(payloads.kc.value_or(ZivoriContentClass()));
    m_appli->SetZivoriApplication(payloads.ks.value_or(ZivoriAppliClass()));
    m_vodafone->SetZivoriVodafone(payloads.kv);
    return pagesOf(payloads);
}

void ResultPanel::showPage(ResultPage page)
{
    setCurrentIndex(static_cast<int>(page));
    emit pageShown(page);
}

} // namespace reader
