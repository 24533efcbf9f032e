#pragma once

#include "helpers/LocalizedText.h"
#include "mail/MailDraft.h"

#include <functional>

class QWidget;

namespace drawing {

class DrawingDocument;

/// A picture of a drawing that is to be mailed.
struct PictureMail {
    QString file;                                  ///< Made for this mail alone; a cancelled mail deletes it.
    MailDraft previous;                            ///< What the last mail of a drawing said.
    std::function<void(const MailDraft&)> sending; ///< Told the draft when the user sends it.
};

/// The program's command that opens its compose window for `mail` over `owner`, and returns at once.
using MailPicture = std::function<void(QWidget* owner, const PictureMail& mail)>;

/// The three ways in which a drawing leaves as a picture of its output type. Each clears the selection first, and
/// tells the user of a failure.
class PictureOutput {
public:
    LOCALIZED_TEXT(DrawWindow, kUntitled, "Untitled");

    /// `window` is the parent of the dialogs; `mailPicture` must outlive this.
    PictureOutput(DrawingDocument& document, QWidget* window, MailPicture mailPicture)
        : m_document(document)
        , m_window(window)
        , m_mailPicture(std::move(mailPicture))
    {}

    /// Asks for the file if none is given. True if it was written.
    bool ExportDrawPicture(const QString& file = {});

    /// Opens a mail with a picture file of its own.
    void ShowSendMailWindow();

    /// Only GIF, JPEG and PNG go onto the clipboard.
    bool canCopy() const;
    void copy();

private:
    DrawingDocument& m_document;
    QWidget* m_window;
    MailPicture m_mailPicture;
};

} // namespace drawing
