#pragma once

#include "maker/document/DocumentState.h"
#include "maker/persist/FieldStream.h"

// The records that QR documents and the previous data have in common; see docs/formats/qr-document.md.
namespace maker {

inline constexpr int kCarrierCount = 4;

void transferSettings(FieldStream& stream, SymbolSettings& settings);

/// The fields of the page of that edit type.
void transferPage(FieldStream& stream, EditType type, Contents& contents);

/// A number that is no edit type stands for free text.
EditType editTypeOf(qint32 stored);

} // namespace maker
