/*
 * Shows the remembered mail addresses in one popup per kind and lets the user delete some. A
 * delete button only takes the item out of its popup; the stored lists stay untouched until OK,
 * which compares each popup with the list it was filled from and removes what is gone. Cancel just
 * closes the window, which drops the deletions.
 */
#include "mail/AddManWindow.h"

#include "controls/Look.h"
#include "mail/NetPref.h"
#include "platform/Literals.h"

#include <QComboBox>
#include <QPushButton>

using NetPrefModule::gNetPref;

namespace {

struct Row {
    int top;
    const char* label;
    QStringView caption;
    const char* popup;
    const char* deleteButton;
    /// The caption's mnemonic, the same as in the compose windows.
    char16_t key;
};

// A row belongs to its kind by position, so the order here must follow the values of AddressKind.
constexpr std::array<Row, kAddressKinds.size()> kRows{{
    {13, "LabelST", u"宛先:", "ToAddressListPM", "PushButton1", u'T'},
    {43, "StaticText3", u"送信者:", "AccountListPM", "PushButton2", u'F'},
    {73, "StaticText4", u"SMTP:", "SmtpListPM", "PushButton3", u'M'},
}};

} // namespace

AddManWindow::AddManWindow(QWidget* parent)
    : Window({454, 154}, parent)
{
    setTitle(u"アドレス管理"_s);
    setWindowModality(Qt::ApplicationModal);
    controls::setTextSize(content(), 12);

    // Must come before the rows are filled, since they copy the lists as they stand at that
    // moment.
    gNetPref().Refresh();
    for (const AddressKind kind : kAddressKinds) {
        addRow(kind);
        MakeAddressPM(kind);
    }
    QPushButton* cancel = content()->addPushButton("PushButton5", {270, 114, 80, 20}, u"キャンセル"_s);
    QPushButton* ok = content()->addPushButton("PushButton4", {362, 114, 69, 20}, u"OK"_s);
    connect(cancel, &QPushButton::clicked, this, &AddManWindow::close);
    connect(ok, &QPushButton::clicked, this, &AddManWindow::PushButton4_Action);
    controls::addDialogKeys(this, ok, cancel);
    controls::setOwner(this, parent);
}

void AddManWindow::addRow(AddressKind kind)
{
    const Row& row = kRows[qToUnderlying(kind)];
    QComboBox* popup = content()->addPopup(row.popup, {70, row.top, 280, 20});
    content()->addCaption(row.label, {10, row.top, 60, 20}, row.caption.toString(), popup, row.key);
    QPushButton* remove = content()->addPushButton(row.deleteButton, {362, row.top, 69, 20}, u"削除"_s);
    // With an empty popup the current index is -1, which removeItem ignores. The other items keep
    // their data, so they still name their original rows.
    connect(remove, &QPushButton::clicked, popup, [popup] { popup->removeItem(popup->currentIndex()); });
    m_popups[qToUnderlying(kind)] = popup;
}

/// Each row remembers its index in the list, since two rows may have the same text.
void AddManWindow::MakeAddressPM(AddressKind kind)
{
    QComboBox* popup = m_popups[qToUnderlying(kind)];
    m_shown[qToUnderlying(kind)] = gNetPref().history(kind);
    for (const QString& address : gNetPref().history(kind))
        popup->addItem(address, popup->count());
}

/// The other program may have changed the lists since they were shown, so what goes is named by its address: at its
/// shown place if it is still there, or else where it is now.
void AddManWindow::PushButton4_Action()
{
    std::array<QList<std::pair<qsizetype, QString>>, kAddressKinds.size()> deleted;
    for (const AddressKind kind : kAddressKinds) {
        const QStringList& shown = m_shown[qToUnderlying(kind)];
        // Runs from the end so that the removals below do not shift indexes still to come. If A
        // and C go from A, B, C, index 2 is removed first and A is still at 0; the other way
        // round, C would have moved to 1.
        for (qsizetype index = shown.size() - 1; index >= 0; --index) {
            if (m_popups[qToUnderlying(kind)]->findData(int(index)) < 0)
                deleted[qToUnderlying(kind)].append({index, shown[index]});
        }
    }
    gNetPref().Update([deleted](MailSettings& settings) {
        for (const AddressKind kind : kAddressKinds) {
            for (const auto& [index, address] : deleted[qToUnderlying(kind)]) {
                const QStringList& list = settings.history(kind);
                // QList::value gives an empty string past the end, so a list that has become
                // shorter does no harm. An address that is already gone gives -1 and is skipped.
                const qsizetype at = list.value(index) == address ? index : list.indexOf(address);
                if (at >= 0)
                    settings.removeFromHistory(kind, at);
            }
        }
    });
    // Sent after the update, and also when nothing was deleted.
    emit listsChanged();
    close();
}
