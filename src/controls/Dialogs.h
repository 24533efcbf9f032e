#pragma once

#include "platform/FileType.h"
#include "platform/RunState.h"

#include <QColor>
#include <QMessageBox>
#include <QUrl>

#include <memory>
#include <optional>

class QWidget;

namespace controls {
struct DesktopState;
}

/// The one way from the programs to the desktop's own dialogs, its bell and its browser. While an object of a
/// subclass lives it takes the desktop's place, which is how tests answer for the user.
class Desktop {
public:
    /// The subclass object that was made last, while one lives; else the real desktop of the `controls::DesktopState`,
    /// without which asking is a fault of the program.
    static Desktop& current();

    /// These give nothing when the user cancels. A filter is in Qt's notation; an empty one shows all files.
    virtual std::optional<QString> chooseFileToOpen(QWidget* parent, const QString& filter);
    virtual std::optional<QString> chooseFileToSave(QWidget* parent, const QString& filter, const QString& proposal);
    virtual std::optional<QString> chooseFolder(QWidget* parent);
    virtual std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial, const QString& prompt);

    virtual void showMessage(QWidget* parent, const QString& text);
    /// The index of the chosen button. The first is the default; Escape and the close box choose the last.
    virtual int ask(QWidget* parent, const QString& text, const QStringList& buttons);

    virtual void beep();
    virtual bool openUrl(const QUrl& url);

protected:
    Desktop();
    virtual ~Desktop();
    Q_DISABLE_COPY_MOVE(Desktop)

private:
    friend struct controls::DesktopState;
    struct Real {};
    /// The desktop itself, which takes no other's place.
    explicit Desktop(Real);

    QString startFolder() const;
    std::optional<QString> remember(const std::optional<QString>& path);

    Desktop* m_replaced;
    bool m_real = false;
    QString m_lastFolder;
};

namespace controls {

/// The real desktop of a run; the program makes it with its other states.
struct DesktopState : RunState<DesktopState> {
    Desktop real{Desktop::Real{}};
};

// A name that a dialog gives back with U+FFFD stands for the one name of this system that is shown so, in the form of
// `platform::pathFromBytes`; when several are, the user is told so, and nothing is chosen.

/// An existing file of one of `types`; no types, or one without extensions, stand for any file.
std::optional<QString> askOpenFile(QWidget* parent, const QList<FileType>& types = {});

/// A path to write to, which ends in an extension of `type`. If adding one leads to a file that exists, the user is
/// asked again. `proposal` is a file name, or a whole path. A new name is written as it was typed.
std::optional<QString> askSaveFile(QWidget* parent, const FileType& type, const QString& proposal);

std::optional<QString> askFolder(QWidget* parent);
std::optional<QColor> askColor(QWidget* parent, const QColor& initial, const QString& prompt = {});

/// Whether the file at `path` may be replaced; asks only if there is one.
bool confirmReplacing(QWidget* parent, const QString& path);

/// A box of plain text with the program's name for its title, of its own size, with a frame that has a close box
/// alone.
std::unique_ptr<QMessageBox> newMessageBox(QMessageBox::Icon icon, const QString& text,
                                           QMessageBox::StandardButtons buttons, QWidget* parent = nullptr);

/// The name of the file at `path` as a message shows it, between brackets in a line of the box. A name too wide for
/// the box, which could not wrap for want of places to break it, loses its middle, so that its beginning, its
/// extension and the closing bracket stay in sight.
QString shownFileName(const QString& path);

/// Plain text in a modal box.
void showMessage(QWidget* parent, const QString& text);

/// The one message for a file that the user wanted opened, or written.
void showOpenFailure(QWidget* parent, const QString& path, const QString& reason);
void showSaveFailure(QWidget* parent, const QString& path, const QString& reason);

void beep();

/// Hands an address, which may come from a document or a symbol, to the browser. Anything but a web page's address
/// only beeps.
void showUrl(const QString& address);

} // namespace controls
