#pragma once

#include "maker/document/DocumentState.h"

// The file through which a window hands all its pages on to the next; see docs/formats/maker-settings.md.
namespace maker {

/// The whole state, or nothing. `base` supplies the choices whose stored rows are out of range.
std::optional<DocumentState> parsePreviousData(QByteArrayView bytes, DocumentState base = {});

QByteArray serializePreviousData(DocumentState state);

} // namespace maker
