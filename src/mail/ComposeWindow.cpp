#include "mail/ComposeWindow.h"

#include "controls/BevelButton.h"
#include "controls/EditFields.h"
#include "controls/Look.h"
#include "mail/NetPref.h"
#include "platform/Literals.h"

#include <QFile>
#include <QShortcut>

namespace {

constexpr int kWidth = 300;
constexpr int kLargeText = 12;

} // namespace

ComposeWindow::ComposeWindow(const Form& form)
    : Window({kWidth, form.height})
{
    setTitle(u"メール送信"_s);
    addButtons(form.height);
    addPopups(form.serverTop);
    addFields(form);

    for (AddressRow& row : m_rows) {
        connect(row.field, &QLineEdit::textChanged, this, &ComposeWindow::updateSendButton);
        connect(row.popup, &BevelButton::rowChosen, this, [&row](int index) {
            if (index < row.offered.size())
                row.field->setText(row.offered[index]);
        });
    }
    field(AddressKind::Recipient)->setFocus();
}

void ComposeWindow::addButtons(int height)
{
    const int top = height - 28;
    SendMailBB = content()->addBevelButton("SendMailBB", {206, top, 80, 22, Follow::Corner}, u"メール送信"_s);
    BevelButton* cancel = content()->addBevelButton("CancelBB", {10, top, 80, 22, Follow::Corner}, u"キャンセル"_s);
    for (BevelButton* button : {SendMailBB, cancel})
        controls::setTextSize(button, kLargeText);
    SendMailBB->setEnabled(false);
    connect(SendMailBB, &BevelButton::clicked, this, &ComposeWindow::SendMailBB_Action);
    connect(cancel, &BevelButton::clicked, this, &ComposeWindow::CancelBB_Action);
    // Return belongs to the mail's text. Ctrl+W closes, as the close item of the other windows' menus does.
    controls::addDialogKeys(this, nullptr, cancel);
    connect(new QShortcut(QKeySequence(u"Ctrl+W"_s), this), &QShortcut::activated, this, &ComposeWindow::close);
}

void ComposeWindow::addPopups(int serverTop)
{
    auto& [recipient, sender, server] = m_rows;
    recipient.popup = content()->addBevelButton("ToAddressListPM", {270, 6, 20, 20, Follow::Right}, {});
    sender.popup = content()->addBevelButton("AccountListPM", {270, 66, 20, 20, Follow::Right}, {});
    server.popup = content()->addBevelButton("SmtpListPM", {270, serverTop + 1, 20, 20, Follow::Corner}, {});
}

void ComposeWindow::addFields(const Form& form)
{
    auto& [recipient, sender, server] = m_rows;
    Panel* panel = content();
    recipient.field = panel->addEditField("MailAddressEF", {66, 5, 195, 22, Follow::Width});
    panel->addCaption("LabelST", {2, 6, 60, 20}, u"宛先:"_s, recipient.field, u'T', Qt::AlignRight);
    MailSubjectEF = panel->addEditField("MailSubjectEF", {66, 35, 220, 22, Follow::Width});
    panel->addCaption("StaticText1", {2, 36, 60, 20}, u"表題:"_s, MailSubjectEF, u'S', Qt::AlignRight);
    const int indent = form.senderIndent;
    sender.field = panel->addEditField("MailAccountEF", {66 + indent, 65, 195 - indent, 22, Follow::Width});
    panel->addCaption("StaticText3", {2, 66, 60 + indent, 20}, form.senderCaption.toString(), sender.field,
                      form.senderKey, Qt::AlignRight);
    MailBodyEF = panel->addTextArea("MailBodyEF", {66, 100, 220, 200, Follow::Size});
    panel->addCaption("StaticText2", {2, 98, 60, 20}, u"本文:"_s, MailBodyEF, u'B', Qt::AlignRight);
    server.field = panel->addEditField("MailSMTPEF", {66, form.serverTop, 195, 22, Follow::Width | Follow::Bottom});
    panel->addCaption("StaticText4", {2, form.serverTop + 1, 60, 20, Follow::Bottom}, u"SMTP:"_s, server.field, u'M',
                      Qt::AlignRight);
    controls::setTextSize(MailBodyEF, kLargeText);
}

MailDraft ComposeWindow::draft() const
{
    return {field(AddressKind::Recipient)->text(), MailSubjectEF->text(), MailBodyEF->text()};
}

void ComposeWindow::setDraft(const MailDraft& draft)
{
    field(AddressKind::Recipient)->setText(draft.to);
    MailSubjectEF->setText(draft.subject);
    MailBodyEF->setText(draft.body);
}

void ComposeWindow::fillPopup(AddressKind kind, const QStringList& extraRows)
{
    AddressRow& row = m_rows[qToUnderlying(kind)];
    row.offered = NetPrefModule::gNetPref().history(kind);
    const QStringList rows = row.offered + extraRows;
    row.popup->setMenuRows(rows);
    row.popup->setEnabled(!rows.isEmpty());
}

bool ComposeWindow::isComplete() const
{
    return std::none_of(m_rows.begin(), m_rows.end(),
                        [](const AddressRow& row) { return row.field->text().isEmpty(); });
}

void ComposeWindow::updateSendButton()
{
    SendMailBB->setEnabled(isComplete());
}

void ComposeWindow::SendMailBB_Action()
{
    if (!isComplete())
        return;
    NetPrefModule::gNetPref().Update(fieldsChange());
    send();
}

void ComposeWindow::noteShownSettings()
{
    for (const AddressKind kind : kAddressKinds)
        m_rows[qToUnderlying(kind)].shown = NetPrefModule::gNetPref().current(kind);
}

std::function<void(MailSettings&)> ComposeWindow::fieldsChange() const
{
    std::vector<std::pair<AddressKind, QString>> changed;
    for (const AddressKind kind : kAddressKinds) {
        if (const QString text = field(kind)->text(); text != shown(kind))
            changed.emplace_back(kind, text);
    }
    return [changed](MailSettings& settings) {
        for (const auto& [kind, text] : changed)
            settings.setCurrent(kind, text);
    };
}

void ComposeWindow::CancelBB_Action()
{
    if (!mAttachment.isEmpty())
        QFile::remove(mAttachment);
    close();
}
