#pragma once

#include "maker/document/DocumentState.h"

class QWidget;

namespace maker {

/// Recent copies and presets are opened as copies, so that no save ever writes over them.
enum class Opening { AsOwnFile, AsCopy };

/// The file that a window's document belongs to. A file becomes that only once it has been read or written; a failure
/// is told to the user and changes nothing.
class DocumentFile {
public:
    /// `window` is the parent of the dialogs.
    explicit DocumentFile(QWidget* window)
        : m_window(window)
    {}

    /// Empty for a document without a file.
    const QString& path() const { return mFile; }

    /// `base` with what the document restores.
    std::optional<DocumentState> read(const QString& path, Opening opening, const DocumentState& base);

    /// These give whether the document was written. `icon`, unless it is null, becomes the file's custom icon.
    bool save(const DocumentState& state, const QImage& icon);
    bool saveAs(const DocumentState& state, const QImage& icon);

    /// Lets go of a file that holds a page of another edit type, so that the next save asks for one.
    void forgetUnless(EditType type);

private:
    bool write(const QString& path, const DocumentState& state, const QImage& icon);

    QWidget* m_window;
    QString mFile;
    EditType mSaveType = EditType::FreeText;
};

} // namespace maker
