#pragma once

#include <QDir>

// The maker's settings folder and the files in it.
namespace maker::PreferModule {

QDir gThisPreferFolder();
QDir gRecentFolder();
QDir gSignatureFolder();

QString gPreferFile();
QString gPreviousDataFile2();
QString gMainWinPosFile();
QString gEmoWinPosFile();

/// `slot` counts from 0.
QString presetFile(int slot);
bool hasPreset(int slot);

/// The user never asked for a state file, so one that cannot be read leaves the defaults: it is empty then. They are
/// written through `NivUtil::writeAutomatically`.
QByteArray readStateFile(const QString& path);

} // namespace maker::PreferModule
