#include "mail/MailDraft.h"

#include "helpers/TextConversions.h"
#include "mail/NetPref.h"

#include <QCoreApplication>

EmailMessage mail::messageOf(const MailDraft& draft)
{
    return {
        .sender = NetPrefModule::gNetPref().mCurrentAccount,
        .recipient = draft.to,
        .subject = draft.subject,
        .body = NivUtil::NivUTF8ToISO2022JP(draft.body),
        .headers = {{"X-Mailer", QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion()},
                    {"Content-Type", uR"(text/plain; charset="ISO-2022-JP")"_s}},
    };
}
