#pragma once

#include "platform/Result.h"

// What the programs use of the bundle's plug-in "Nivaro Utilities KTRX".
namespace platform {

QString utilityPluginPath();

/// Loads the plug-in and binds the functions below. A program calls this at its start and, on a failure, shows the
/// reason and ends. The functions load the plug-in themselves if need be, but can only abort if that fails.
Result<> loadUtilityPlugin(const QString& path = utilityPluginPath());

/// A hex dump of `sourceData`, in lines of `lineLen` groups of `hexBytes` bytes with CR between the lines. Each text
/// may be empty: `showAddress` is the address column's format ("%05X"), and `showAscii` stands for an unprintable byte
/// in the character column. Empty for no data or a bad format.
QString niv_HexDumpOption(QByteArrayView sourceData, int hexBytes, int lineLen, QByteArrayView linestart,
                          QByteArrayView lineend, QByteArrayView spacer, QByteArrayView filler,
                          QByteArrayView showAddress, QByteArrayView showAscii);

/// The same function, bound under its other declaration.
QString niv_HexDump(QByteArrayView sourceData, int hexBytes, int lineLen, QByteArrayView linestart,
                    QByteArrayView lineend, QByteArrayView spacer, QByteArrayView filler, QByteArrayView showAddress,
                    QByteArrayView showAscii);

/// The value whose two bytes, as they lie in memory, are the first four upper-case hex digits; 0 for a shorter text.
quint16 niv_HexToU16(QByteArrayView sourceData);

} // namespace platform
