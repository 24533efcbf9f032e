#pragma once

#include "controls/PagePanel.h"
#include "maker/document/DocumentState.h"

namespace maker {

class AddressPanel;
class AppliPanel;
class BookmarkPanel;
class ContentPanel;
class EditPanel;
class FreeTextPanel;
class MailPanel;
class VodafonePanel;

/// The seven pages, each at the index of its edit type.
class EditPages : public PagePanel {
    Q_OBJECT

public:
    explicit EditPages(const Place& place);

    Contents contents() const;
    void setContents(const Contents& contents);

    /// What the content page has made of its file.
    const ContentFile& payloadFile() const;

    MailPanel* mailPanel() const { return m_mail; }

    /// Gives the keyboard to the first control of the shown page. From then on it follows the pages by itself.
    void focusShownPage();

    /// Whether the clipboard holds a picture file of a type that the shown page takes.
    bool canPaste() const;
    void paste();

signals:
    void edited();

private:
    EditPanel* shownPage() const;

    FreeTextPanel* m_freeText;
    AddressPanel* m_address;
    BookmarkPanel* m_bookmark;
    MailPanel* m_mail;
    ContentPanel* m_file;
    AppliPanel* m_appli;
    VodafonePanel* m_vodafone;
};

} // namespace maker
