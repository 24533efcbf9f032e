#pragma once

#include "helpers/LocalizedText.h"

class QWidget;

namespace drawing {

class DrawingDocument;

/// The three ways in which a drawing leaves as a picture of its output type. Each clears the selection first, and
/// tells the user of a failure.
class PictureOutput {
public:
    LOCALIZED_TEXT(DrawWindow, kUntitled, "Untitled");

    /// `window` is the parent of the dialogs.
    PictureOutput(DrawingDocument& document, QWidget* window)
        : m_document(document)
        , m_window(window)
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
};

} // namespace drawing
