#pragma once

#include "platform/PictureType.h"
#include "platform/Result.h"

#include <QStringList>

/// A kind of file that a program declares, for its dialogs, its drop targets and the files that it writes.
struct FileType {
    QString Name;
    QStringList Extensions; ///< Each with its point, the usual one first. None: any file.
    QString MacType;        ///< Four characters; empty, or "????", for none.
    QString MacCreator;

    bool hasExtension(const QString& path) const;

    /// `path` itself if it ends in one of the extensions, else with the first of them added.
    QString withExtension(const QString& path) const;
};

namespace platform {

/// A picture type as a dialog needs it, with all its extensions and without a creator code.
FileType declaredType(PictureType type);

/// The first of `types` that has the file's extension, else the first that has its type code, else null.
const FileType* fileTypeOf(const QString& path, const QList<FileType>& types);

/// `writeFile`, after which the file carries the codes of `type`.
Result<> writeFile(const QString& path, QByteArrayView bytes, const FileType& type);

} // namespace platform
