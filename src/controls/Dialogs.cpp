#include "controls/Dialogs.h"

#include "controls/Window.h"
#include "platform/Files.h"
#include "platform/Literals.h"
#include "platform/WebAddress.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

Desktop* currentDesktop = nullptr;

QString filterFor(const QList<FileType>& types)
{
    QStringList patterns;
    for (const FileType& type : types) {
        if (type.Extensions.isEmpty())
            return {};
        for (const QString& extension : type.Extensions)
            patterns << u'*' + extension;
    }
    return patterns.isEmpty() ? QString() : u"対応ファイル (%1)"_s.arg(patterns.join(u' '));
}

enum class Chosen { Existing, MayBeNew };

/// The file on this system that a dialog's answer `chosen` stands for, found by `platform::pathsShownAs`. What matches
/// nothing stays as it is: a name to make, or one that fails to open with its own reason. Names that look alike are
/// refused, since any one of them could be the wrong file.
std::optional<QString> realPath(QWidget* parent, const std::optional<QString>& chosen, Chosen kind)
{
    if (!chosen || !chosen->contains(QChar::ReplacementCharacter))
        return chosen;
    QStringList matches = platform::pathsShownAs(*chosen);
    if (matches.isEmpty() && kind == Chosen::MayBeNew) {
        const QFileInfo file(*chosen);
        matches = platform::pathsShownAs(file.path());
        for (QString& folder : matches)
            folder = QDir(folder).filePath(file.fileName());
    }
    if (matches.size() <= 1)
        return matches.isEmpty() ? chosen : matches.first();
    const QString reason = u"同じ名前に見えるファイルまたはフォルダがほかにもあるため、どれのことか決められません。"_s;
    if (kind == Chosen::MayBeNew)
        controls::showSaveFailure(parent, *chosen, reason);
    else
        controls::showOpenFailure(parent, *chosen, reason);
    return std::nullopt;
}

/// A parent that is not on the screen yet would take its dialog out of sight with it.
QWidget* shownWindowOf(QWidget* widget)
{
    return widget && widget->window()->isVisible() ? widget->window() : nullptr;
}

/// Qt's own file dialog, which also takes a typed path to a name that is not UTF-8, in the form in which such names are
/// shown: Qt lists no such name, and would refuse it as missing.
class FileDialog : public QFileDialog {
public:
    FileDialog(QWidget* parent, const QString& start, const QString& filter)
        : QFileDialog(parent, {}, start, filter)
    {
        // After the dialog's own handler, which finds no such file and disables the button.
        auto* field = findChild<QLineEdit*>(u"fileNameEdit"_s);
        auto* buttons = findChild<QDialogButtonBox*>(u"buttonBox"_s);
        if (!field || !buttons)
            return;
        connect(field, &QLineEdit::textChanged, this, [this, buttons] {
            for (QAbstractButton* button : buttons->buttons()) {
                if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole && choosesShownName())
                    button->setEnabled(true);
            }
        });
    }

protected:
    void accept() override
    {
        if (choosesShownName())
            done(Accepted);
        else
            QFileDialog::accept();
    }

private:
    /// A save takes any name already, and asks about a file that it finds.
    bool choosesShownName() const
    {
        const QStringList files = selectedFiles();
        return acceptMode() == AcceptOpen && files.size() == 1 && files[0].contains(QChar::ReplacementCharacter)
               && !platform::pathsShownAs(files[0]).isEmpty();
    }
};

/// What the user chose in a dialog that starts at `start`, a folder or a proposed file.
std::optional<QString> askInDialog(QWidget* parent, QFileDialog::FileMode mode, QFileDialog::AcceptMode acceptMode,
                                   const QString& start, const QString& filter = {})
{
    FileDialog dialog(shownWindowOf(parent), start, filter);
    dialog.setFileMode(mode);
    dialog.setAcceptMode(acceptMode);
    dialog.setOption(QFileDialog::ShowDirsOnly, mode == QFileDialog::Directory);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

} // namespace

Desktop::Desktop()
    : m_replaced(std::exchange(currentDesktop, this))
{}

Desktop::Desktop(Real)
    : m_replaced(nullptr)
    , m_real(true)
{}

Desktop::~Desktop()
{
    if (!m_real)
        currentDesktop = m_replaced;
}

Desktop& Desktop::current()
{
    return currentDesktop ? *currentDesktop : controls::DesktopState::current().real;
}

std::optional<QString> Desktop::chooseFileToOpen(QWidget* parent, const QString& filter)
{
    return remember(askInDialog(parent, QFileDialog::ExistingFile, QFileDialog::AcceptOpen, startFolder(), filter));
}

std::optional<QString> Desktop::chooseFileToSave(QWidget* parent, const QString& filter, const QString& proposal)
{
    // A proposal made from a name that is not UTF-8 shows U+FFFD for each byte that is no text, as the windows do.
    const QString start = QDir(startFolder()).filePath(platform::shownPath(proposal));
    return remember(askInDialog(parent, QFileDialog::AnyFile, QFileDialog::AcceptSave, start, filter));
}

std::optional<QString> Desktop::chooseFolder(QWidget* parent)
{
    return remember(askInDialog(parent, QFileDialog::Directory, QFileDialog::AcceptOpen, startFolder()));
}

std::optional<QColor> Desktop::chooseColor(QWidget* parent, const QColor& initial, const QString& prompt)
{
    const QColor color = QColorDialog::getColor(initial, shownWindowOf(parent), prompt);
    return color.isValid() ? std::optional(color) : std::nullopt;
}

void Desktop::showMessage(QWidget* parent, const QString& text)
{
    const std::unique_ptr<QMessageBox> box =
        controls::newMessageBox(QMessageBox::Warning, text, QMessageBox::Ok, shownWindowOf(parent));
    box->exec();
}

int Desktop::ask(QWidget* parent, const QString& text, const QStringList& buttons)
{
    const std::unique_ptr<QMessageBox> box =
        controls::newMessageBox(QMessageBox::Question, text, {}, shownWindowOf(parent));
    QList<QPushButton*> added;
    for (const QString& caption : buttons)
        added << box->addButton(caption, caption == buttons.last() ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
    box->setDefaultButton(added.first());
    box->setEscapeButton(added.last());
    box->exec();
    const qsizetype chosen = added.indexOf(box->clickedButton());
    return chosen < 0 ? buttons.size() - 1 : chosen;
}

void Desktop::beep()
{
    QApplication::beep();
}

bool Desktop::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

QString Desktop::startFolder() const
{
    return m_lastFolder.isEmpty() ? QDir::homePath() : m_lastFolder;
}

std::optional<QString> Desktop::remember(const std::optional<QString>& path)
{
    if (!path || path->isEmpty())
        return std::nullopt;
    m_lastFolder = QFileInfo(*path).path();
    return path;
}

namespace controls {

std::unique_ptr<QMessageBox> newMessageBox(QMessageBox::Icon icon, const QString& text,
                                           QMessageBox::StandardButtons buttons, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(icon, QApplication::applicationName(), text, buttons, parent);
    box->setTextFormat(Qt::PlainText);
    fixFrame(box.get(), platform::FrameFeature::Close);
    return box;
}

QString shownFileName(const QString& path)
{
    constexpr int kWidest = 300;
    const QFontMetrics metrics(QApplication::font("QMessageBox"));
    return metrics.elidedText(platform::shownPath(QFileInfo(path).fileName()), Qt::ElideMiddle, kWidest);
}

std::optional<QString> askOpenFile(QWidget* parent, const QList<FileType>& types)
{
    return realPath(parent, Desktop::current().chooseFileToOpen(parent, filterFor(types)), Chosen::Existing);
}

std::optional<QString> askSaveFile(QWidget* parent, const FileType& type, const QString& proposal)
{
    const auto chosen = Desktop::current().chooseFileToSave(parent, filterFor({type}), type.withExtension(proposal));
    if (!chosen)
        return std::nullopt;
    // The dialog has asked already about the file that it names, and only about that one.
    const std::optional<QString> path = realPath(parent, type.withExtension(*chosen), Chosen::MayBeNew);
    return path && (*path == *chosen || confirmReplacing(parent, *path)) ? path : std::nullopt;
}

std::optional<QString> askFolder(QWidget* parent)
{
    return realPath(parent, Desktop::current().chooseFolder(parent), Chosen::Existing);
}

std::optional<QColor> askColor(QWidget* parent, const QColor& initial, const QString& prompt)
{
    return Desktop::current().chooseColor(parent, initial, prompt);
}

bool confirmReplacing(QWidget* parent, const QString& path)
{
    const QString question = u"「%1」はすでに存在します。置き換えますか？"_s.arg(shownFileName(path));
    return !platform::exists(path) || Desktop::current().ask(parent, question, {u"置き換える"_s, u"キャンセル"_s}) == 0;
}

void showMessage(QWidget* parent, const QString& text)
{
    Desktop::current().showMessage(parent, text);
}

void showOpenFailure(QWidget* parent, const QString& path, const QString& reason)
{
    showMessage(parent, u"「%1」を開けませんでした。\n%2"_s.arg(shownFileName(path), reason));
}

void showSaveFailure(QWidget* parent, const QString& path, const QString& reason)
{
    showMessage(parent, u"「%1」を保存できませんでした。\n%2"_s.arg(shownFileName(path), reason));
}

void beep()
{
    Desktop::current().beep();
}

void showUrl(const QString& address)
{
    const std::optional<QUrl> url = platform::webAddress(address);
    if (!url || !Desktop::current().openUrl(*url))
        beep();
}

} // namespace controls
