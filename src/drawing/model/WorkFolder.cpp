/*
 * Finds free names for scratch files, and clears their folder.
 */
#include "drawing/model/WorkFolder.h"

#include "helpers/FileHelpers.h"
#include "platform/Literals.h"

namespace drawing {

QString unusedPathIn(const QDir& folder, const QString& extension)
{
    folder.mkpath(u"."_s);
    const QString stem = folder.filePath(NivUtil::GetDateFileName());
    QFileInfo file(stem + extension);
    // `exists` follows links, so a dangling one needs its own test. Nothing is created: until the
    // caller writes the file, another call may return the same path.
    for (int number = 2; file.exists() || file.isSymLink(); ++number)
        file.setFile(stem + u'-' + QString::number(number) + extension);
    return file.filePath();
}

void emptyFolder(const QDir& folder)
{
    if (QFileInfo(folder.path()).isSymLink())
        return;
    // `System` also lists dangling links; without `NoDotAndDotDot` the parent folder would be
    // removed too.
    const QDir::Filters everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& entry : folder.entryInfoList(everything)) {
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

} // namespace drawing
