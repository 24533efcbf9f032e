#pragma once

#include "maker/document/DocumentState.h"
#include "mobile/ZivoriAddressClass.h"

namespace maker {

/// What the symbols carry.
struct Payload {
    QByteArray bytes;    ///< Empty if there is nothing to encode.
    bool binary = false; ///< The bytes are no Shift_JIS text.
};

/// The payload of the page that is shown, for its carrier. `file` is what the content page has made of its file.
Result<Payload> payloadOf(const DocumentState& state, const ContentFile& file, MixLayout mixLayout);

/// Shift_JIS bytes for the screen: "〓" stands for each emoji, which no font has, and "." for each control character
/// that is no white space.
QString readableText(QByteArrayView bytes);

} // namespace maker
