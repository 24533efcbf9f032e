#pragma once

// The engine as its users see it: the maker's shared object, and the functions on modes and pictures.

#include "engine/Modes.h"
#include "engine/QRCodeClass.h"
#include "engine/SymbolPictures.h"

#include <memory>

namespace QRCodeModule {

/// The maker's one encoder and decoder: made by its start-up, before any window opens, and kept for the run; null
/// before `InitEngine`. What one user sets on it stays for the next, so each sets what it needs before use. The reader
/// never makes it: each of its readings decodes with an engine of its own, on the reading's worker thread.
extern std::unique_ptr<QRCodeClass> gQr;

/// Creates `gQr`, with the bundle as its source of tables, unless it exists. Reads no file.
void InitEngine();

/// The level index of "L", "Q" or "H" in either case; that of level M for any other text.
int GetErrorCorrectNumber(QStringView letter);

} // namespace QRCodeModule
