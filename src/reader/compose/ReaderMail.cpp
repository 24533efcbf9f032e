/*
 * Fills a compose window from the mail settings, then either sends its mail or hands it back to a
 * waiting caller. Both ways of showing the window load the settings first and lay the given texts
 * over them, while the login follows the server field through its textChanged signal. mSendAfter
 * tells the two ways of sending apart: if it is set, the mail is stored and the caller's event
 * loop ends; otherwise an EmailWindow sends it. Passwords may arrive late, so m_shownLogin is
 * updated with them, to tell an edit from a fetched value.
 */
#include "reader/compose/ReaderMail.h"

#include "controls/BevelButton.h"
#include "controls/Dialogs.h"
#include "controls/EditFields.h"
#include "mail/AddManWindow.h"
#include "mail/EmailWindow.h"
#include "mail/LoginPanel.h"
#include "mail/NetPref.h"
#include "platform/FileCodes.h"
#include "platform/Literals.h"

#include <QEventLoop>
#include <QMenu>

using NetPrefModule::gNetPref;

namespace reader {
namespace {

QStringList managerRows()
{
    // The row that opens the address manager must stay last, because the constructor's handler
    // recognizes it by position.
    return {u"-"_s, u"アドレス管理..."_s};
}

/// These rows of a popup are no addresses, whatever a file may hold.
void removeManagerRows(MailSettings& settings, AddressKind kind)
{
    // Runs from the end, so that a removal does not shift the rows still to be visited.
    for (qsizetype index = settings.history(kind).size() - 1; index >= 0; --index) {
        if (managerRows().contains(settings.history(kind)[index]))
            settings.removeFromHistory(kind, index);
    }
}

/// Once a run: the keyring stays refused for the rest of it. Over `owner`, if that is shown.
void tellPasswordLastsForTheRun(const QWidget* owner)
{
    // `exchange` sets the flag and returns its old value, so the first call goes on and later ones
    // leave here.
    if (std::exchange(MailEditState::current().toldPasswordLastsForTheRun, true))
        return;
    QMessageBox* box =
        controls::newMessageBox(QMessageBox::Information,
                                u"パスワードをキーリングに保存できないため、このパスワードはScanmoorを終了するまでしか"
                                u"覚えていません。次に起動したときは、もう一度入力してください。"_s,
                                QMessageBox::Ok)
            .release();
    // The box was released from its owning pointer and nothing waits for it, so it has to delete
    // itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_QuitOnClose, false);
    box->setWindowModality(Qt::NonModal);
    if (owner && owner->isVisible())
        controls::setOwner(box, owner);
    box->show();
}

QString unlessEmpty(const QString& text, const QString& fallback)
{
    return text.isEmpty() ? fallback : text;
}

} // namespace

MailEditWindow* MailEditWindow::instance(const QWidget* owner)
{
    QPointer<MailEditWindow>& window = MailEditState::current().window;
    // Null before first use, after closeEvent has cleared it, and after the window was destroyed,
    // since a QPointer notices that by itself.
    if (!window) {
        window = new MailEditWindow;
        controls::setOwner(window, owner);
        controls::placeOver(window, owner);
    }
    return window;
}

MailEditWindow::MailEditWindow()
    : ComposeWindow({.height = 440, .serverTop = 320, .senderCaption = u"送信者:", .senderKey = u'F'})
    , m_login(content()->addPanel<LoginPanel>("LoginPanel"))
{
    content()->addSeparator("Separator1", {5, 307, 290, 4, Follow::Width | Follow::Bottom});
    setDraft({.subject = u"QRGlyphwell"_s, .body = u"QRGlyphwellについて"_s});

    makeAllPopups();
    for (const AddressKind kind : kAddressKinds) {
        connect(popup(kind), &BevelButton::rowChosen, this, [this, kind](int row) {
            if (row == popup(kind)->menu()->actions().size() - 1)
                DoAddressManage();
            else if (kind == AddressKind::Server)
                showLoginOfServer();
        });
    }
    // A login must never stay behind for another server to receive.
    connect(field(AddressKind::Server), &QLineEdit::textChanged, this, &MailEditWindow::showLoginOfServer);
    connect(m_login, &LoginPanel::changed, this, &MailEditWindow::updateSendButton);
}

void MailEditWindow::StartShow(const QString& file, const QString& mime, const Texts& texts)
{
    showSettings();
    field(AddressKind::Recipient)->setText(gNetPref().mCurrentToAddress);
    showTexts(texts);
    mAttachment = file;
    mMIME = mime;
    controls::bringToFront(this);
}

std::optional<EmailMessage> MailEditWindow::StartShowSendAfter(const QString& file, const QString& mime,
                                                               const Texts& texts)
{
    // Settings go in before the texts, which would otherwise be overwritten by the stored sender
    // and server.
    showSettings();
    showTexts(texts);
    if (!file.isEmpty()) {
        mAttachment = file;
        mMIME = mime;
    }

    // A window's modality can change only while it is hidden.
    hide();
    setWindowModality(Qt::ApplicationModal);
    controls::bringToFront(this);

    // The window can be destroyed while the loop runs. After that no member may be touched, so the
    // check of `self` comes before anything else.
    const QPointer<MailEditWindow> self(this);
    QEventLoop loop;
    mSendAfter = &loop;
    loop.exec(QEventLoop::DialogExec);
    if (!self)
        return std::nullopt;
    // The loop lives on this stack frame. Were the pointer kept, a later close or send would call
    // quit on a loop that is gone.
    mSendAfter = nullptr;
    setWindowModality(Qt::NonModal);
    // Holds a mail if send ended the loop, and nothing if closeEvent did. Emptying the member
    // keeps this mail from being returned again by a later call that the user gives up.
    return std::exchange(mEmailMessage, std::nullopt);
}

void MailEditWindow::closeEvent(QCloseEvent*)
{
    // Forgets the window as soon as it closes, even if the object lives on for a while, so the
    // next call of instance makes a new one. The comparison spares a successor that is already
    // registered.
    if (QPointer<MailEditWindow>& window = MailEditState::current().window; window == this)
        window.clear();
    if (mSendAfter)
        mSendAfter->quit();
}

void MailEditWindow::showSettings()
{
    gNetPref().Refresh();
    makeAllPopups();
    field(AddressKind::Sender)->setText(gNetPref().mCurrentAccount);
    field(AddressKind::Server)->setText(gNetPref().mCurrentSmtpAddress);
    // Needed besides the textChanged connection: setting the text that the field already has emits
    // no signal, and the login would stay as it was.
    showLoginOfServer();
    noteShownSettings();
    // The baseline against which fieldsChange finds edits. It is taken before the passwords are
    // asked for, because showFetchedPassword completes it.
    m_shownLogin = m_login->login();
    gNetPref().fetchPasswords(this, [this] { showFetchedPassword(); });
}

void MailEditWindow::showTexts(const Texts& texts)
{
    const MailDraft shown = draft();
    setDraft({unlessEmpty(texts.to, shown.to), unlessEmpty(texts.subject, shown.subject),
              unlessEmpty(texts.body, shown.body)});
    // Empty texts are skipped, which leaves the sender and server that showSettings has just
    // filled in. A new server also brings its own login, through textChanged.
    if (!texts.from.isEmpty())
        field(AddressKind::Sender)->setText(texts.from);
    if (!texts.smtp.isEmpty())
        field(AddressKind::Server)->setText(texts.smtp);
}

void MailEditWindow::showLoginOfServer()
{
    m_login->setLogin(gNetPref().loginOf(field(AddressKind::Server)->text()));
}

/// The keyring may answer long after the window has opened; what the user has typed since then stays.
void MailEditWindow::showFetchedPassword()
{
    const SmtpLogin stored = gNetPref().loginOf(field(AddressKind::Server)->text());
    const SmtpLogin shown = m_login->login();
    // Fills in the password only beside the stored user name and where none has been typed. The
    // check box keeps the state that the user sees.
    if (shown.password.isEmpty() && shown.userName == stored.userName)
        m_login->setLogin({shown.authentic, shown.userName, stored.password});
    // The baseline belongs to the server first shown, which may no longer be the one in the field.
    // Without this step, a password that went from empty to its fetched value would look like an
    // edit in fieldsChange.
    if (const SmtpLogin first = gNetPref().loginOf(this->shown(AddressKind::Server));
        m_shownLogin.password.isEmpty() && m_shownLogin.userName == first.userName)
        m_shownLogin.password = first.password;
}

void MailEditWindow::MakeAddressPM(AddressKind kind)
{
    removeManagerRows(gNetPref(), kind);
    fillPopup(kind, managerRows());
}

void MailEditWindow::makeAllPopups()
{
    for (const AddressKind kind : kAddressKinds)
        MakeAddressPM(kind);
}

void MailEditWindow::DoAddressManage()
{
    auto* manager = new AddManWindow(this);
    connect(manager, &AddManWindow::listsChanged, this, &MailEditWindow::makeAllPopups);
    controls::placeOver(manager, this);
    manager->show();
}

bool MailEditWindow::isComplete() const
{
    const SmtpLogin login = m_login->login();
    // Without authentication the login does not matter; with it, both user name and password must
    // be filled in.
    return ComposeWindow::isComplete()
           && (!login.authentic || (!login.userName.isEmpty() && !login.password.isEmpty()));
}

std::function<void(MailSettings&)> MailEditWindow::fieldsChange() const
{
    const QString server = field(AddressKind::Server)->text();
    const SmtpLogin login = m_login->login();
    // Compares with what was shown at the start, so that a login left untouched is not written
    // back over the stored one. A different server counts as a change even if the login is equal.
    const bool loginChanged = server != shown(AddressKind::Server) || login != m_shownLogin;
    // Server, login and flag are captured by value, so later typing does not alter what this
    // change stores.
    return [fields = ComposeWindow::fieldsChange(), server, login, loginChanged](MailSettings& settings) {
        fields(settings);
        if (loginChanged)
            settings.setLoginOf(server, login);
        for (const AddressKind kind : kAddressKinds)
            removeManagerRows(settings, kind);
    };
}

void MailEditWindow::send()
{
    makeAllPopups();
    // StartShowSendAfter is waiting: the mail has to be stored before quit, as the caller picks it
    // up once its loop returns.
    if (mSendAfter) {
        hide();
        mEmailMessage = message();
        mSendAfter->quit();
        return;
    }
    auto* progress = new EmailWindow(EmailWindow::Variant::Modal, this);
    hide();
    // Connected before MessageSend, so that no closing is missed. Whether a login was used is
    // recorded now, since the panel may differ by the time the progress window closes.
    connect(progress, &EmailWindow::closing, this, [this, login = m_login->login().authentic](bool sent) {
        if (sent)
            close();
        else
            controls::bringToFront(this);
        // The callback may run after this window is gone; the QPointer is then null, and the
        // message appears without an owner.
        if (login)
            gNetPref().whenPasswordsLastForTheRun([self = QPointer(this)] { tellPasswordLastsForTheRun(self); });
    });
    progress->MessageSend(message(), field(AddressKind::Server)->text(), m_login->login());
}

EmailMessage MailEditWindow::message() const
{
    EmailMessage message = mail::messageOf(draft(), field(AddressKind::Sender)->text());
    if (!mAttachment.isEmpty()) {
        EmailAttachment& attachment = message.attachment.emplace(EmailAttachment::fromFile(mAttachment));
        // A type given by the caller wins over the one that fromFile has set.
        attachment.mimeType = unlessEmpty(mMIME, attachment.mimeType);
        attachment.typeCode = platform::typeCode(mAttachment);
        attachment.creatorCode = platform::creatorCode(mAttachment);
    }
    return message;
}

} // namespace reader
