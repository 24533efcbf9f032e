#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QList>

struct EmailAttachment {
    /// The file's content and name, with the MIME type that they suggest.
    static EmailAttachment fromFile(const QString& path);

    Result<QByteArray> content; ///< A failure here keeps the whole message from being sent.
    QString name;
    QString mimeType;
    QString typeCode; ///< Four characters, or empty; likewise the next.
    QString creatorCode;
};

struct EmailHeader {
    QByteArray name;
    QString value;
};

/// One mail. Any of its texts may come from outside: none can add a header or a command.
struct EmailMessage {
    QString sender;             ///< "a@example.com" or "Name <a@example.com>".
    QString recipient;          ///< One such address, or several divided by commas.
    QString subject;            ///< Travels in ISO-2022-JP, as far as that carries it, else in UTF-8.
    QByteArray body;            ///< In the character set that the header "Content-Type" names.
    QList<EmailHeader> headers; ///< "Content-Type" describes the body, also where there is an attachment.
    std::optional<EmailAttachment> attachment;
};

/// A message as SMTP carries it.
struct MailEnvelope {
    QByteArray sender;         ///< A bare address; likewise each of the next.
    QByteArrayList recipients; ///< One at least.
    QByteArray data;           ///< Lines that end in CR LF, without dot-stuffing.
};

namespace platform {

/// The message in the form of RFC 5322 and MIME, or why it cannot be sent.
Result<MailEnvelope> envelopeOf(const EmailMessage& message);

} // namespace platform
