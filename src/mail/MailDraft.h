#pragma once

#include "platform/EmailMessage.h"

/// What the user writes of a mail.
struct MailDraft {
    QString to;
    QString subject;
    QString body;

    bool operator==(const MailDraft&) const = default;
};

namespace mail {

/// The draft as plain text in ISO-2022-JP, from `sender` and with this program's name and version.
EmailMessage messageOf(const MailDraft& draft, const QString& sender);

} // namespace mail
