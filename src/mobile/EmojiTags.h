#pragma once

#include "mobile/Carrier.h"

#include <QString>

// Emoji in edited text. Each carrier has a tag and an escape: "[(d)E63E]" and "&#xE63E;" for DoCoMo, "[(v)E001]" and
// "\vE001" for vodafone, "[(a)E481]" and "\uE481" for au.
namespace ZivoriQRCodeUtilities {

/// The tag for the emoji of `owner` (not Mix) with that key.
QString emojiTag(Carrier owner, const QString& key);

/// A Shift_JIS text with every tag and escape replaced: by the emoji's code if `target` is its carrier or Mix, else by
/// its name in square brackets. What names no emoji of the tables stays as it is.
QByteArray ConvertEmojiMoji(const QByteArray& shiftJis, Carrier target);

/// The same for a text that has yet to be put into Shift_JIS. Its wave dashes stay.
QByteArray ConvertEmojiMoji(const QString& text, Carrier target);

} // namespace ZivoriQRCodeUtilities
