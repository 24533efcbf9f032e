#include "controls/Dialogs.h"

#include "controls/Window.h"
#include "platform/Literals.h"
#include "platform/WebAddress.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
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

/// A parent that is not on the screen yet would take its dialog out of sight with it.
QWidget* shownWindowOf(QWidget* widget)
{
    return widget && widget->window()->isVisible() ? widget->window() : nullptr;
}

} // namespace

Desktop::Desktop()
    : m_replaced(std::exchange(currentDesktop, this))
{}

Desktop::~Desktop()
{
    currentDesktop = m_replaced;
}

Desktop& Desktop::current()
{
    if (!currentDesktop) {
        static Desktop real;
    }
    return *currentDesktop;
}

std::optional<QString> Desktop::chooseFileToOpen(QWidget* parent, const QString& filter)
{
    return remember(QFileDialog::getOpenFileName(shownWindowOf(parent), {}, startFolder(), filter));
}

std::optional<QString> Desktop::chooseFileToSave(QWidget* parent, const QString& filter, const QString& proposal)
{
    return remember(
        QFileDialog::getSaveFileName(shownWindowOf(parent), {}, QDir(startFolder()).filePath(proposal), filter));
}

std::optional<QString> Desktop::chooseFolder(QWidget* parent)
{
    return remember(QFileDialog::getExistingDirectory(shownWindowOf(parent), {}, startFolder()));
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

std::optional<QString> Desktop::remember(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    m_lastFolder = QFileInfo(path).path();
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
    return metrics.elidedText(QFileInfo(path).fileName(), Qt::ElideMiddle, kWidest);
}

std::optional<QString> askOpenFile(QWidget* parent, const QList<FileType>& types)
{
    return Desktop::current().chooseFileToOpen(parent, filterFor(types));
}

std::optional<QString> askSaveFile(QWidget* parent, const FileType& type, const QString& proposal)
{
    const auto chosen = Desktop::current().chooseFileToSave(parent, filterFor({type}), type.withExtension(proposal));
    if (!chosen)
        return std::nullopt;
    const QString path = type.withExtension(*chosen);
    return path == *chosen || confirmReplacing(parent, path) ? std::optional(path) : std::nullopt;
}

std::optional<QString> askFolder(QWidget* parent)
{
    return Desktop::current().chooseFolder(parent);
}

std::optional<QColor> askColor(QWidget* parent, const QColor& initial, const QString& prompt)
{
    return Desktop::current().chooseColor(parent, initial, prompt);
}

bool confirmReplacing(QWidget* parent, const QString& path)
{
    const QFileInfo file(path);
    const QString question = u"「%1」はすでに存在します。置き換えますか？"_s.arg(shownFileName(path));
    return !file.exists() || Desktop::current().ask(parent, question, {u"置き換える"_s, u"キャンセル"_s}) == 0;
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
