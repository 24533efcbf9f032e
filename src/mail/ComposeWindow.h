#pragma once

#include "controls/Window.h"
#include "mail/MailDraft.h"
#include "mail/MailSettings.h"

/// What the compose windows of the two programs share: the fields of the mail, its sender and its server, the popups
/// that offer the addresses used before, and the buttons.
class ComposeWindow : public Window {
    Q_OBJECT

public:
    MailDraft draft() const;
    /// Empty texts replace what is there, too.
    void setDraft(const MailDraft& draft);

protected:
    /// What differs between the programs. The room between the server's row and the buttons is the subclass's.
    struct Form {
        int height;
        int serverTop;
        QStringView senderCaption;
        char16_t senderKey;
        /// How far the sender's field stands right of the others, to leave a longer caption room for its mnemonic and
        /// as much room from the window's edge as the other captions have.
        int senderIndent = 0;
    };

    explicit ComposeWindow(const Form& form);

    ExtEditFieldClass* field(AddressKind kind) const { return m_rows[qToUnderlying(kind)].field; }
    BevelButton* popup(AddressKind kind) const { return m_rows[qToUnderlying(kind)].popup; }
    /// Fills a popup with the addresses used before, and then `extraRows`.
    void fillPopup(AddressKind kind, const QStringList& extraRows = {});

    /// Whether the fields hold all that sending needs. Call `updateSendButton` when an override's answer may change.
    virtual bool isComplete() const;
    void updateSendButton();

    /// Notes the current values of the mail settings as those that the window shows, so that a send stores only what
    /// the window has changed since. Call it whenever the fields are filled from the settings.
    void noteShownSettings();
    /// The value of the settings that the window showed in that row.
    const QString& shown(AddressKind kind) const { return m_rows[qToUnderlying(kind)].shown; }

    /// The change that makes the fields that differ from what the window showed the current values of the settings,
    /// and leaves the others as they are in the file, which the other program may have changed since. It holds no
    /// window, since it may be applied again after this one has gone.
    virtual std::function<void(MailSettings&)> fieldsChange() const;
    /// The user has pressed Send, and what the window changed is stored in the mail settings. The mail goes from the
    /// sender and through the server in the fields, whatever the settings hold.
    virtual void send() = 0;

    QString mAttachment; ///< The path of a file that Cancel deletes; empty for none.

private:
    struct AddressRow {
        ExtEditFieldClass* field = nullptr;
        BevelButton* popup = nullptr;
        QStringList offered;
        QString shown;
    };

    void addFields(const Form& form);
    void addButtons(int height);
    void addPopups(int serverTop);
    void SendMailBB_Action();
    void CancelBB_Action();

    std::array<AddressRow, kAddressKinds.size()> m_rows;
    ExtEditFieldClass* MailSubjectEF = nullptr;
    ExTextAreaClass* MailBodyEF = nullptr;
    BevelButton* SendMailBB = nullptr;
};
