#pragma once

#include "mail/MailSettings.h"
#include "platform/ByteStream.h"

// The fields that follow the version number in the mail settings file; see docs/formats/mail-settings.md.
namespace mail {

inline constexpr qint32 kSettingsVersion = 32;

/// Aligned lists, whatever counts the file holds. Worthless if `stream` has failed.
MailSettings readSettingsFields(ByteReader& stream, qint32 version);

/// In the layout of `kSettingsVersion`, with every password field empty. The lists must be aligned.
void writeSettingsFields(ByteWriter& stream, const MailSettings& settings);

} // namespace mail
