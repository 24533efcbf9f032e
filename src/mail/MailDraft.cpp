#include "mail/MailDraft.h"

#include "platform/Encoding.h"
#include "platform/Literals.h"

#include <QCoreApplication>

EmailMessage mail::messageOf(const MailDraft& draft, const QString& sender)
{
    // Japanese phones read ISO-2022-JP; a body that it cannot carry whole goes in UTF-8 rather than with gaps.
    const std::optional<QByteArray> iso2022Jp = platform::toIso2022JpWhole(draft.body);
    return {
        .sender = sender,
        .recipient = draft.to,
        .subject = draft.subject,
        .body = iso2022Jp ? *iso2022Jp : draft.body.toUtf8(),
        .headers = {{"X-Mailer", QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion()},
                    {"Content-Type",
                     iso2022Jp ? uR"(text/plain; charset="ISO-2022-JP")"_s : uR"(text/plain; charset="UTF-8")"_s}},
    };
}
