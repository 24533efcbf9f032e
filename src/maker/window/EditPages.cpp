/*
 * Gathers the pages' values into one `Contents` and hands such a value back out to them. The
 * `edited` signals of the pages are joined into one, so a listener need not know which page
 * changed. Pasting goes to the shown page, which decides by MIME type whether it takes a picture.
 */
#include "maker/window/EditPages.h"

#include "maker/persist/FileTypes.h"
#include "maker/window/AppliPanel.h"
#include "maker/window/ContentPanel.h"
#include "maker/window/TextPanels.h"
#include "maker/window/VodafonePanel.h"
#include "platform/Clipboard.h"

#include <QMimeData>

#include <algorithm>

namespace maker {
namespace {

/// The MIME types of the picture files on the clipboard, the preferred one first.
QStringList clipboardPictureTypes()
{
    const QStringList offered = platform::clipboardFormats();
    QStringList types{FileTypes::pImageJpeg.Name, FileTypes::pImageGif.Name, FileTypes::pImagePng.Name};
    // Removing keeps the order. With PNG and GIF on offer the result is GIF, then PNG.
    types.removeIf([&offered](const QString& type) { return !offered.contains(type); });
    return types;
}

} // namespace

// The pages are created in the order in which the header declares the members, and that order
// gives their indexes. It must match `EditType`, because the editor selects a page by the number
// of its type.
EditPages::EditPages(const Place& place)
    : PagePanel(place)
    , m_freeText(addPage<FreeTextPanel>())
    , m_address(addPage<AddressPanel>())
    , m_bookmark(addPage<BookmarkPanel>())
    , m_mail(addPage<MailPanel>())
    , m_file(addPage<ContentPanel>())
    , m_appli(addPage<AppliPanel>())
    , m_vodafone(addPage<VodafonePanel>())
{
    // Must run after the pages are added, since it connects those that exist now.
    for (const EditPanel* page : findChildren<EditPanel*>())
        connect(page, &EditPanel::edited, this, &EditPages::edited);
}

Contents EditPages::contents() const
{
    // The values are matched by position, so they must follow the member order of `Contents`.
    return {m_freeText->content(), m_address->content(), m_bookmark->content(), m_mail->content(),
            m_file->content(),     m_appli->content(),   m_vodafone->content()};
}

// One call can emit `edited` several times, as each page reports its own change.
void EditPages::setContents(const Contents& contents)
{
    m_freeText->setContent(contents.freeText);
    m_address->setContent(contents.address);
    m_bookmark->setContent(contents.bookmark);
    m_mail->setContent(contents.mail);
    m_file->setContent(contents.file);
    m_appli->setContent(contents.appli);
    m_vodafone->setContent(contents.vodafone);
}

const ContentFile& EditPages::payloadFile() const
{
    return m_file->payloadFile();
}

void EditPages::focusShownPage()
{
    // Controls nested deeper are not considered. If none qualifies, the focus stays where it was.
    for (QWidget* control : shownPage()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isEnabled() && control->focusPolicy() != Qt::NoFocus)
            return control->setFocus();
    }
}

bool EditPages::canPaste() const
{
    return std::ranges::any_of(clipboardPictureTypes(),
                               [this](const QString& type) { return shownPage()->takesPicture(type); });
}

void EditPages::paste()
{
    // Only the preferred type is tried, even if the page would have taken another.
    const QString type = clipboardPictureTypes().value(0);
    if (!shownPage()->takesPicture(type))
        return;
    const std::unique_ptr<QMimeData> content = platform::clipboardContent({type});
    // Missing content and empty data both end the paste, because the page may only be given data
    // that are not empty.
    if (const QByteArray data = content ? content->data(type) : QByteArray(); !data.isEmpty())
        shownPage()->PictureDataPasteToContent(type, data);
}

EditPanel* EditPages::shownPage() const
{
    // The cast is unchecked, so each page added must be an `EditPanel`.
    return static_cast<EditPanel*>(currentWidget());
}

} // namespace maker
