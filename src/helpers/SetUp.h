#pragma once

#include <QDir>

// The folders that the programs keep their settings in. A folder that cannot be made is not reported here: the files in
// it are later not found, or not written, and that is told.
namespace NivUtil {

/// Records the program's creator code and makes `gNivaroPreferFolder`.
void InitilizeNivUtil(const QString& creator);

/// Also makes the program's own folder `name` (if empty, the name of the program file), removes what writes cut short
/// left there, and names its settings file: `name`, `number` in at least three digits (none for 1), `extension`. With
/// `migrate`, a missing settings file is copied from the one with the highest lower number, as an automatic write.
void InitilizeNivUtil(const QString& creator, const QString& name, int number, bool migrate, const QString& extension);

/// The same, with the creator code of the program file.
void InitilizeNivUtilEx(const QString& name, int number, bool migrate, const QString& extension);

/// The folder that both programs share.
QDir gNivaroPreferFolder();

/// The program's own folder in it. Before the set-up this is the folder named after the program file.
QDir gNivAppPreferFolder();

/// The path of the numbered settings file; empty before the set-up.
QString gNivAppPreferFile();

QString gMyselfCreator();

} // namespace NivUtil
