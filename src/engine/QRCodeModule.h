#pragma once

// The engine as its users see it: the maker's shared object, and the functions on modes and pictures.

#include "engine/Modes.h"
#include "engine/QRCodeClass.h"
#include "engine/SymbolPictures.h"

#include <memory>

namespace QRCodeModule {

/// Creates `shared`, an engine that its users share for a run, with the bundle as its source of tables, unless it
/// exists. Reads no file. What one user sets on it stays for the next, so each sets what it needs before use.
void InitEngine(std::unique_ptr<QRCodeClass>& shared);

/// The level index of "L", "Q" or "H" in either case; that of level M for any other text.
int GetErrorCorrectNumber(QStringView letter);

} // namespace QRCodeModule
