#pragma once

#include "platform/RunState.h"

#include <QClipboard>
#include <QStringList>

#include <memory>

class QMimeData;

// Qt asks another program for the clipboard's content and waits for its answer with the event loop half running: an
// owner that is stopped holds the window for many seconds each time, and one that answers late can delete the data
// under the code that reads it. These functions first ask the owner for its formats on a connection of their own,
// and then read through Qt only from an owner that answered within a second. The clipboard and the X selection, which
// a middle click pastes, are asked apart.
namespace platform {

/// What Qt calls a picture that it reads itself; as a format of `clipboardContent`, it copies the image data.
inline constexpr QStringView kImageDataFormat = u"application/x-qt-image";

/// A copy of what the clipboard holds in those of `formats` that it offers, read at once; null when it offers none of
/// them, or while its owner does not answer. A silent owner costs one second once: it is asked again only once it has
/// answered late, or once another program has taken the clipboard.
std::unique_ptr<QMimeData> clipboardContent(const QStringList& formats, QClipboard::Mode mode = QClipboard::Clipboard);

/// The formats that the clipboard offers, in MIME terms; none while its owner does not answer.
QStringList clipboardFormats(QClipboard::Mode mode = QClipboard::Clipboard);

/// Makes this program the owner of the clipboard, with `data`, which it keeps until another copy replaces it.
void setClipboardContent(std::unique_ptr<QMimeData> data, QClipboard::Mode mode = QClipboard::Clipboard);

/// Tells, as it happens, of each ask above that got nothing because the owner of that clipboard does not answer, so
/// that a window can say why its paste does nothing.
class ClipboardSilence : public QObject {
    Q_OBJECT

public:
    /// That of the `ClipboardState` of the run.
    static ClipboardSilence& instance();

signals:
    void ownerSilent(QClipboard::Mode mode);

private:
    friend class ClipboardState;
    ClipboardSilence() = default;
};

class OwnerProbe;

/// What the functions above hold for a run: their connection to the display, the owners that kept silent, and the
/// `ClipboardSilence`. The functions above and `ClipboardSilence::instance()` fault while there is none.
class ClipboardState : public RunState<ClipboardState> {
public:
    ClipboardState();
    ~ClipboardState();

    /// Connects to the display when the clipboard is first asked.
    OwnerProbe& probe();
    ClipboardSilence& silence() { return m_silence; }

private:
    std::unique_ptr<OwnerProbe> m_probe;
    ClipboardSilence m_silence;
};

} // namespace platform
