#pragma once

#include "controls/Window.h"

namespace maker {

/// Edits the preferences, and the account and server of the mail settings. It is accepted once OK has stored and
/// written both, and deletes itself when it closes.
class PreferWindow : public Dialog {
    Q_OBJECT

public:
    explicit PreferWindow(QWidget* parent = nullptr);

private:
    void addMailControls();
    void addCreatorControls();
    void addOtherControls();
    void addButtons();

    void takeCreatorOf(const QString& path);
    void OkBB_Action();

    ExtEditFieldClass* MailAccountEF = nullptr;
    ExtEditFieldClass* MailSMTPEF = nullptr;
    /// The account and server of the mail settings as the window showed them: OK stores only what differs, so that
    /// it undoes nothing that the other program has saved since.
    QString m_shownAccount;
    QString m_shownServer;
    ExtEditFieldClass* QRCreatorEF = nullptr;
    QComboBox* RecentPM = nullptr;
    QComboBox* MixTypePM = nullptr;
    QCheckBox* RenderCB = nullptr;
};

} // namespace maker
