/*
 * Shows the preferences with the mail account and server, and stores them on OK. The constructor
 * builds the controls from the current settings and keeps the mail values as shown; `OkBB_Action`
 * copies the controls back, writes the files and gathers the failures. Nothing reaches the
 * settings before OK, so cancelling has nothing to undo. The creator code can be typed, picked
 * from a list or taken from a dropped file.
 */
#include "maker/prefs/PreferWindow.h"

#include "controls/BevelButton.h"
#include "controls/Dialogs.h"
#include "controls/DragAndDrop.h"
#include "controls/EditFields.h"
#include "mail/NetPref.h"
#include "maker/prefs/PreferModule.h"
#include "platform/FileCodes.h"
#include "platform/Files.h"
#include "platform/Literals.h"

#include <QCheckBox>
#include <QComboBox>

namespace maker {

using NetPrefModule::gNetPref;
using PreferModule::gPref;

namespace {

// The popup offers `kRecentRows` counts at this distance, from 5 to 30.
constexpr int kRecentStep = 5;
constexpr int kRecentRows = 6;
constexpr int kCodeSize = 4;

struct KnownCreator {
    QStringView program;
    QStringView code;
};

constexpr KnownCreator kKnownCreators[] = {
    {u"Scanmoor", u"SCMR"},
    {u"Photoshop", u"8BIM"},
    {u"GraphicConverter", u"GCON"},
};

} // namespace

PreferWindow::PreferWindow(QWidget* parent)
    : Dialog({534, 240}, parent)
{
    // Qt deletes the window when it closes, so it must be created with `new` and not touched
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"環境設定"_s);
    setModal(true);

    addMailControls();
    addCreatorControls();
    addOtherControls();
    addButtons();
    // Of several dropped files only the first counts.
    controls::acceptDrops(this, controls::Droppable::Files,
                          [this](const controls::Dropped& dropped) { takeCreatorOf(dropped.files.first()); });
}

void PreferWindow::addMailControls()
{
    // The fields and the two remembered values must come from the same refreshed settings, or
    // `OkBB_Action` would take a difference between them for an edit by the user.
    gNetPref().Refresh();
    m_shownAccount = gNetPref().mCurrentAccount;
    m_shownServer = gNetPref().mCurrentSmtpAddress;
    Panel* form = content();
    form->addLabel("StaticText3", {28, 79, 160, 20}, u"メール送信関連:"_s);
    MailAccountEF = form->addEditField("MailAccountEF", {130, 99, 250, 22}, gNetPref().mCurrentAccount);
    form->addCaption("StaticText1", {60, 100, 60, 20}, u"Account:"_s, MailAccountEF, u'A', Qt::AlignRight);
    MailSMTPEF = form->addEditField("MailSMTPEF", {130, 127, 250, 22}, gNetPref().mCurrentSmtpAddress);
    form->addCaption("StaticText2", {60, 128, 60, 20}, u"SMTP:"_s, MailSMTPEF, u'S', Qt::AlignRight);
}

void PreferWindow::addCreatorControls()
{
    Panel* form = content();
    QRCreatorEF = form->addEditField("QRCreatorEF", {192, 47, 60, 22}, gPref().exportSettings.mQrExpCreator);
    form->addCaption("StaticText5", {28, 48, 160, 20}, u"QRコード画像のクリエータ:"_s, QRCreatorEF, u'C');

    QComboBox* known = form->addPopup("PopupMenu1", {263, 48, 120, 20});
    for (const KnownCreator& creator : kKnownCreators)
        known->addItem(creator.program.toString(), creator.code.toString());
    // With no row selected the popup is a mere list of suggestions, and any row, the first
    // included, counts as a change when it is picked.
    known->setCurrentIndex(-1);
    connect(known, &QComboBox::currentIndexChanged, this, [this, known](int row) {
        if (row < 0)
            return;
        QRCreatorEF->setText(known->itemData(row).toString());
        // Clearing the selection lets the same program be picked twice in a row. It emits the
        // signal again with row -1, which the check at the top ends.
        known->setCurrentIndex(-1);
    });
}

void PreferWindow::addOtherControls()
{
    QStringList counts;
    // Row and count convert by `count / 5 - 1`: a stored 20 selects row 3, which reads "20". A
    // stored 3 gives -1 and is raised to row 0, and a stored 100 gives 19 and is lowered to row 5.
    // A count between two steps shows the lower one, so 12 appears as 10, and OK then stores 10.
    for (int row = 1; row <= kRecentRows; ++row)
        counts << QString::number(row * kRecentStep);
    // Some row is always shown, so that OK never stores a count that would delete every recent copy.
    const int countRow = std::clamp(gPref().mResentCount / kRecentStep - 1, 0, kRecentRows - 1);

    Panel* form = content();
    RecentPM = form->addPopup("RecentPM", {197, 14, 80, 20}, counts, countRow);
    form->addCaption("StaticText4", {28, 14, 167, 20}, u"最近作成したデータの保存数:"_s, RecentPM, u'R');
    // Nudged to the right, since the caption with its mnemonic is wider than its given place.
    MixTypePM = form->addPopup("MixTypePM", {110, 165, 120, 20}, {u"タイプ１"_s, u"タイプ２"_s});
    form->addCaption("StaticText6", {28, 165, 80, 20}, u"混在モード:"_s, MixTypePM, u'M');
    // The rows stand in the order of the `MixLayout` values, as `OkBB_Action` casts the row
    // straight back.
    controls::selectRow(MixTypePM, int(gPref().mAddMixType));
    RenderCB = form->addCheckBox("RenderCB", {28, 204, 355, 21}, u"QuickDraw (オン) / Quartz (オフ)で描画する"_s,
                                 gPref().mUseOldRenderer);
}

void PreferWindow::addButtons()
{
    Panel* form = content();
    form->addSeparator("Separator1", {398, 8, 8, 220});
    BevelButton* cancel = form->addBevelButton("CancelBB", {430, 13, 80, 22}, LumoLocalizeModule::kCap_Cancel());
    BevelButton* ok = form->addBevelButton("OkBB", {430, 50, 80, 22}, u"OK"_s);
    ok->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &PreferWindow::OkBB_Action);
}

/// A folder has a creator code only if it is an application bundle.
void PreferWindow::takeCreatorOf(const QString& path)
{
    // A plain file is asked for its own code. For a bundle the code is the last four bytes of
    // `PkgInfo`, so "APPLSCMR" gives "SCMR"; a folder without that file leaves the field as it
    // was.
    if (!QFileInfo(path).isDir())
        QRCreatorEF->setText(platform::creatorCode(path));
    else if (const Result<QByteArray> codes = platform::readFile(QDir(path).filePath(u"Contents/PkgInfo"_s)))
        QRCreatorEF->setText(QString::fromLatin1(codes->right(kCodeSize)));
}

void PreferWindow::OkBB_Action()
{
    // A reference to the shared preferences, so the new values hold at once, whether or not the
    // write below succeeds.
    PreferClass& preferences = gPref();
    preferences.mResentCount = RecentPM->currentText().toInt();
    preferences.exportSettings.mQrExpCreator = QRCreatorEF->text();
    preferences.mAddMixType = MixLayout(MixTypePM->currentIndex());
    preferences.mUseOldRenderer = RenderCB->isChecked();

    // `Write` runs right here, so every preference must have been assigned above. Its result waits
    // in the list with the file's name until all writes are done.
    std::vector<std::pair<QString, Result<>>> writes{{PreferModule::gPreferFile(), preferences.Write()}};
    const QString account = MailAccountEF->text();
    const QString server = MailSMTPEF->text();
    const bool accountChanged = account != m_shownAccount;
    const bool serverChanged = server != m_shownServer;
    // If neither field was edited, the mail settings file is not written at all.
    if (accountChanged || serverChanged) {
        writes.emplace_back(NetPrefModule::gNetPrefFile(),
                            gNetPref().Save(NetPrefModule::gNetPrefFile(), [=](MailSettings& settings) {
                                // Each value is set only if it was edited, so changing the account
                                // leaves the server as `Save` passes it in.
                                if (accountChanged)
                                    settings.mCurrentAccount = account;
                                if (serverChanged)
                                    settings.setCurrentServer(server);
                            }));
    }
    QStringList failures;
    // One message covers all failures, with a line for each file.
    for (const auto& [file, written] : writes) {
        if (!written)
            failures << u"「%1」: %2"_s.arg(QFileInfo(file).fileName(), written.reason());
    }
    // The window closes all the same: the settings hold for this run.
    if (!failures.isEmpty())
        controls::showMessage(
            this,
            u"設定を保存できませんでした。\n%1\n\nこの設定はこのまま使えますが、次の起動には引き継がれません。"_s.arg(
                failures.join(u'\n')));
    accept();
}

} // namespace maker
