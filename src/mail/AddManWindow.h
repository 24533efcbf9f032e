#pragma once

#include "controls/Window.h"
#include "mail/MailSettings.h"

/// The modal window in which the user removes addresses from the lists of the mail settings. Only OK changes them.
class AddManWindow : public Window {
    Q_OBJECT

public:
    explicit AddManWindow(QWidget* parent);

signals:
    void listsChanged();

private:
    void addRow(AddressKind kind);
    void MakeAddressPM(AddressKind kind);
    void PushButton4_Action();

    std::array<QComboBox*, kAddressKinds.size()> m_popups{};
    std::array<QStringList, kAddressKinds.size()> m_shown; ///< The lists as they were when the window opened.
};
