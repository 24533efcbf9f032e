#include "platform/EmailMessage.h"

#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/Literals.h"

#include <QDateTime>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

#include <algorithm>

namespace {

constexpr char kLineEnd[] = "\r\n";
constexpr char kFold[] = "\r\n ";
constexpr qsizetype kLongestLine = 998;       // RFC 5322, 2.1.1
constexpr qsizetype kLongestPlainText = 900;  // Leaves room on that line for the header's name.
constexpr qsizetype kBase64LineLength = 76;   // RFC 2045, 6.8
constexpr qsizetype kBytesInEncodedWord = 36; // Keeps "Subject: " and one word within 76 columns (RFC 2047, 2).

bool isControl(QChar character)
{
    return character.category() == QChar::Other_Control;
}

QString withoutControls(QString text)
{
    std::replace_if(text.begin(), text.end(), isControl, u' ');
    return text;
}

/// Whether a header can carry the text as it is, with no reader taking it for an encoded word.
bool isPlain(const QString& text)
{
    return text.size() <= kLongestPlainText && !text.contains(u"=?"_s)
           && std::all_of(text.begin(), text.end(),
                          [](QChar character) { return character >= u' ' && character <= u'~'; });
}

/// One encoded word: in ISO-2022-JP, which Japanese phones read, where that carries the text, else in UTF-8.
struct EncodedWord {
    explicit EncodedWord(QStringView text)
        : iso2022Jp(platform::toIso2022JpWhole(text))
        , bytes(iso2022Jp ? *iso2022Jp : text.toUtf8())
    {}

    QByteArray word() const { return (iso2022Jp ? "=?ISO-2022-JP?B?"_ba : "=?UTF-8?B?"_ba) + bytes.toBase64() + "?="; }

    std::optional<QByteArray> iso2022Jp;
    QByteArray bytes;
};

qsizetype characterSize(QStringView text)
{
    return text.size() > 1 && text.front().isHighSurrogate() ? 2 : 1;
}

/// Each word holds whole characters of one encoding, and one in ISO-2022-JP ends in the ASCII state, as RFC 1468 asks.
QByteArray encodedWords(const QString& text)
{
    // Widening joins a half-width katakana with its voicing mark, so it has to come before the text is cut.
    const QString wide = platform::withWideKatakana(text);
    QByteArrayList words;
    for (QStringView rest = wide; !rest.isEmpty();) {
        const bool inIso2022Jp = bool(EncodedWord(rest.first(characterSize(rest))).iso2022Jp);
        qsizetype count = characterSize(rest);
        while (count < rest.size()) {
            const qsizetype next = count + characterSize(rest.sliced(count));
            const EncodedWord longer(rest.first(next));
            // Both carry ASCII, and a word of UTF-8 keeps it rather than leave the next word to a reader that may
            // show the blank between the two.
            const QStringView character = rest.sliced(count, next - count);
            const bool same = inIso2022Jp ? bool(EncodedWord(character).iso2022Jp)
                                          : !EncodedWord(character).iso2022Jp || character.front().unicode() < 0x80;
            if (!same || longer.bytes.size() > kBytesInEncodedWord)
                break;
            count = next;
        }
        words << EncodedWord(rest.first(count)).word();
        rest = rest.sliced(count);
    }
    return words.join(kFold);
}

QByteArray headerText(const QString& text)
{
    const QString line = withoutControls(text);
    return isPlain(line) ? line.toLatin1() : encodedWords(line);
}

QByteArray headerLine(const QByteArray& name, const QByteArray& value)
{
    return name + ": " + value + kLineEnd;
}

/// A display name as readers show it: quoted strings lose their quotes, and in them a backslash takes the next
/// character as it is (RFC 5322, 3.2.4). An encoded word has to hold this, since readers show all that it holds.
QString unquoted(const QString& phrase)
{
    QString shown;
    bool quoted = false;
    bool escaped = false;
    for (const QChar character : phrase) {
        if (escaped) {
            escaped = false;
            shown += character;
        } else if (quoted && character == u'\\') {
            escaped = true;
        } else if (character == u'"') {
            quoted = !quoted;
        } else {
            shown += character;
        }
    }
    return shown;
}

/// A plain name goes as it was written, quotes and all. The address of an encoded one goes on a line of its own, which
/// keeps the name's last line within 76 columns.
QByteArray nameBefore(const QString& name, const QByteArray& address)
{
    const QByteArray angleAddress = '<' + address + '>';
    return isPlain(name) ? name.toLatin1() + ' ' + angleAddress : encodedWords(unquoted(name)) + kFold + angleAddress;
}

struct Mailbox {
    QByteArray address;
    QByteArray header;
};

std::optional<Mailbox> parseMailbox(const QString& text)
{
    // An angle bracket inside the address would end it, and pass the rest off as parameters of the SMTP command.
    static const QRegularExpression form(u"^(?|()([^<>]+)|([^<>]*)<([^<>]+)>)$"_s);
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch() || std::any_of(text.begin(), text.end(), isControl))
        return std::nullopt;
    const QString name = match.captured(1).trimmed();
    const QByteArray address = match.captured(2).toUtf8();
    return Mailbox{address, name.isEmpty() ? address : nameBefore(name, address)};
}

/// The addresses of a list such as "a@example.com, Name <b@example.com>"; a comma in quotes or brackets divides
/// nothing, and in quotes a backslash takes the next character as it is (RFC 5322, 3.2.4). Nothing if any of them is
/// malformed, or if there is none.
std::optional<QList<Mailbox>> parseMailboxList(const QString& text)
{
    QStringList pieces{QString()};
    bool quoted = false;
    bool escaped = false;
    int brackets = 0;
    for (const QChar character : text) {
        if (escaped)
            escaped = false;
        else if (quoted && character == u'\\')
            escaped = true;
        else if (character == u'"')
            quoted = !quoted;
        else if (!quoted)
            brackets += int(character == u'<') - int(character == u'>');
        if (character == u',' && !quoted && brackets == 0)
            pieces.append(QString());
        else
            pieces.last() += character;
    }
    QList<Mailbox> mailboxes;
    for (const QString& piece : pieces) {
        if (piece.trimmed().isEmpty())
            continue;
        const std::optional<Mailbox> mailbox = parseMailbox(piece);
        if (!mailbox)
            return std::nullopt;
        mailboxes << *mailbox;
    }
    return mailboxes.isEmpty() ? std::nullopt : std::optional(mailboxes);
}

QByteArray uniqueToken()
{
    return QUuid::createUuid().toByteArray(QUuid::Id128);
}

QByteArray newMessageId(const Mailbox& sender)
{
    const QByteArray domain = QUrl::toAce(QString::fromUtf8(sender.address).section(u'@', 1));
    return '<' + uniqueToken() + '@' + (domain.isEmpty() ? "localhost"_ba : domain) + '>';
}

/// The last header of a part, and its content.
QByteArray base64Content(const QByteArray& bytes)
{
    QByteArray content = headerLine("Content-Transfer-Encoding", "base64") + kLineEnd;
    const QByteArray digits = bytes.toBase64();
    for (qsizetype start = 0; start < digits.size(); start += kBase64LineLength)
        content += digits.mid(start, kBase64LineLength) + kLineEnd;
    return content;
}

bool isSevenBitLine(const QByteArray& line)
{
    return line.size() <= kLongestLine
           && std::all_of(line.begin(), line.end(), [](uchar byte) { return byte != 0 && byte < 0x80; });
}

QByteArray textContent(QByteArray body)
{
    const QByteArrayList lines = body.replace(kLineEnd, "\n").replace('\r', '\n').split('\n');
    const QByteArray text = lines.join(kLineEnd);
    if (!std::all_of(lines.begin(), lines.end(), isSevenBitLine))
        return base64Content(text);
    return headerLine("Content-Transfer-Encoding", "7bit") + kLineEnd + text + (lines.last().isEmpty() ? "" : kLineEnd);
}

QByteArray parameter(const QByteArray& name, QByteArray value)
{
    return ';' + QByteArray(kFold) + name + "=\"" + value.replace('\\', "\\\\").replace('"', "\\\"") + '"';
}

QByteArray codeParameter(const QByteArray& name, const QString& code)
{
    return code.isEmpty() ? QByteArray() : parameter(name, code.toLatin1().toHex().toUpper());
}

/// The name goes twice: as encoded words, which Japanese phones read, and in the standard form of RFC 2231.
QByteArray attachmentPart(const EmailAttachment& attachment)
{
    static const QRegularExpression typeForm(uR"(\A[\w.+-]+/[\w.+-]+\z)"_s);
    const QByteArray type =
        typeForm.match(attachment.mimeType).hasMatch() ? attachment.mimeType.toLatin1() : "application/octet-stream"_ba;
    const QString name = withoutControls(attachment.name);
    const QByteArray fileName = isPlain(name)
                                    ? parameter("filename", name.toLatin1())
                                    : ';' + QByteArray(kFold) + "filename*=UTF-8''" + QUrl::toPercentEncoding(name);
    return headerLine("Content-Type", type + parameter("name", headerText(name))
                                          + codeParameter("x-mac-type", attachment.typeCode)
                                          + codeParameter("x-mac-creator", attachment.creatorCode))
           + headerLine("Content-Disposition", "attachment" + fileName) + base64Content(*attachment.content);
}

QByteArray multipart(const QByteArrayList& parts)
{
    const QByteArray boundary = "=_" + uniqueToken();
    const QByteArray delimiter = kLineEnd + ("--" + boundary);
    QByteArray whole = headerLine("Content-Type", "multipart/mixed" + parameter("boundary", boundary));
    for (const QByteArray& part : parts)
        whole += delimiter + kLineEnd + part;
    return whole + delimiter + "--" + kLineEnd;
}

} // namespace

EmailAttachment EmailAttachment::fromFile(const QString& path)
{
    EmailAttachment attachment{.content = platform::readFile(path), .name = QFileInfo(path).fileName()};
    attachment.mimeType =
        QMimeDatabase().mimeTypeForFileNameAndData(attachment.name, attachment.content.valueOr({})).name();
    return attachment;
}

Result<MailEnvelope> platform::envelopeOf(const EmailMessage& message)
{
    const std::optional<Mailbox> sender = parseMailbox(message.sender);
    if (!sender)
        return Failure{u"送信者のアドレスが正しくありません"_s};
    const std::optional<QList<Mailbox>> recipients = parseMailboxList(message.recipient);
    if (!recipients)
        return Failure{u"宛先のアドレスが正しくありません"_s};
    QByteArrayList addresses;
    QByteArrayList headers;
    for (const Mailbox& recipient : *recipients) {
        addresses << recipient.address;
        headers << recipient.header;
    }
    if (message.attachment && !message.attachment->content)
        return Failure{u"添付ファイル「%1」を読み込めません"_s.arg(message.attachment->name)};

    QByteArray head = headerLine("Date", QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1())
                      + headerLine("From", sender->header) + headerLine("To", headers.join(',' + QByteArray(kFold)))
                      + headerLine("Subject", headerText(message.subject))
                      + headerLine("Message-ID", newMessageId(*sender)) + headerLine("MIME-Version", "1.0");
    QByteArray textPart;
    for (const EmailHeader& header : message.headers)
        (header.name == "Content-Type" ? textPart : head) += headerLine(header.name, headerText(header.value));
    textPart += textContent(message.body);

    const QByteArray rest = message.attachment ? multipart({textPart, attachmentPart(*message.attachment)}) : textPart;
    return MailEnvelope{sender->address, addresses, head + rest};
}
