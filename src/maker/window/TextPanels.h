#pragma once

#include "maker/document/DocumentState.h"
#include "maker/window/EditPanel.h"

// The pages that hold nothing but text fields and a button.
namespace maker {

class FreeTextPanel : public EditPanel {
    Q_OBJECT

public:
    explicit FreeTextPanel(const Place& place);

    FreeTextContent content() const;
    void setContent(const FreeTextContent& content);

private:
    ExTextAreaClass* FreeEF;
};

class AddressPanel : public EditPanel {
    Q_OBJECT

public:
    explicit AddressPanel(const Place& place);

    AddressContent content() const;
    void setContent(const AddressContent& content);

private:
    ExtEditFieldClass* AddressNameEF;
    ExtEditFieldClass* AddressYomiEF;
    ExTextAreaClass* AddressTelEF;
    ExTextAreaClass* AddressMailEF;
    ExTextAreaClass* AddressAddressEF;
    ExTextAreaClass* AddressMemoEF;
};

class BookmarkPanel : public EditPanel {
    Q_OBJECT

public:
    explicit BookmarkPanel(const Place& place);

    BookmarkContent content() const;
    void setContent(const BookmarkContent& content);

private:
    ExTextAreaClass* PageTitleEF;
    ExTextAreaClass* PageUrlEF;
};

class MailPanel : public EditPanel {
    Q_OBJECT

public:
    explicit MailPanel(const Place& place);

    MailContent content() const;
    void setContent(const MailContent& content);

    /// Whether the mail settings named an account and a server when the panel last looked.
    bool canSend() const;
    /// Looks again. The button is only ever enabled, never disabled.
    void enableSending();

    /// Sends the fields as a plain mail, and returns at once.
    void DoSendMail() const;

private:
    ExtEditFieldClass* MailAddressEF;
    ExtEditFieldClass* MailSubjectEF;
    ExTextAreaClass* MailBodyEF;
    BevelButton* SendMailBB;
};

/// The answer to every command that would need the desktop's address book.
void DoAddressSearch(QWidget* parent);

} // namespace maker
