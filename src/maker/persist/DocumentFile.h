#pragma once

#include "maker/document/DocumentState.h"
#include "platform/FileType.h"

#include <functional>

namespace maker {

/// Recent copies and presets are opened as copies, so that no save ever writes over them.
enum class Opening { AsOwnFile, AsCopy };

/// What a document's file asks of the window that shows it; each is set.
struct FileDialogs {
    /// Tells why the file at a path cannot be read: the path, then the reason.
    std::function<void(const QString&, const QString&)> openFailed;
    /// The path that the user chooses for a file of a type, offered a name; none if the user cancels.
    std::function<std::optional<QString>(const FileType&, const QString&)> askSavePath;
    /// Tells why the file at a path cannot be written: the path, then the reason.
    std::function<void(const QString&, const QString&)> saveFailed;
};

/// The file that a window's document belongs to. A file becomes that only once it has been read or written; a failure
/// is told to the user and changes nothing.
class DocumentFile {
public:
    explicit DocumentFile(FileDialogs dialogs)
        : m_dialogs(std::move(dialogs))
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

    FileDialogs m_dialogs;
    QString mFile;
    EditType mSaveType = EditType::FreeText;
};

} // namespace maker
