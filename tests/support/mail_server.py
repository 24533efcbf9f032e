"""A real SMTP server on the loopback interface, for MailServer.cpp.

usage: mail_server.py SECURITY FOLDER [busy]

It writes one JSON object a line: first its port, then what its clients do. Mails are taken apart by Python's own
parser. It ends when its standard input does. A busy server turns every client away in its greeting.
"""

import asyncio
import base64
import email
import email.policy
import json
import logging
import ssl
import subprocess
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult

SECURITY, FOLDER = sys.argv[1:3]
BUSY = sys.argv[3:] == ["busy"]


def report(event, **values):
    print(json.dumps({"event": event, **values}), flush=True)


def tls_context():
    if SECURITY == "none":
        return None
    name = "DNS:elsewhere.example.com" if SECURITY == "wrong-host" else "DNS:localhost,IP:127.0.0.1"
    certificate, key = f"{FOLDER}/certificate.pem", f"{FOLDER}/key.pem"
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
        + ["-subj", "/CN=Test", "-addext", f"subjectAltName={name}", "-keyout", key, "-out", certificate],
        check=True,
        capture_output=True,
    )
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    return context


def authenticate(server, session, envelope, mechanism, login):
    report("login", user=login.login.decode(), password=login.password.decode(), encrypted=session.ssl is not None)
    return AuthResult(success=login.password != b"wrong", handled=False)


def describe(data):
    message = email.message_from_bytes(data, policy=email.policy.default)
    text = message.get_body()
    mail = {
        "data": base64.b64encode(data).decode(),
        "headers": {name: str(value) for name, value in message.items()},
        "charset": text.get_content_charset(),
        "body": text.get_content().replace("\r\n", "\n"),
        "defects": [repr(defect) for part in message.walk() for defect in part.defects],
    }
    for part in message.iter_attachments():
        mail["attachmentName"] = part.get_filename()
        mail["attachmentType"] = part.get_content_type()
        mail["attachment"] = base64.b64encode(part.get_payload(decode=True)).decode()
    return mail


class Handler:
    async def handle_MAIL(self, server, session, envelope, address, options):
        if address.startswith("needs-login@"):
            return "530 5.7.0 Authentication required"
        if address.startswith("needs-tls@"):
            return "530 5.7.0 Must issue a STARTTLS command first"
        if address.startswith("rejected@"):
            return f"550 5.7.1 <{address}>: Sender address rejected: Access denied"
        if address.startswith("closing@"):
            return "421 4.3.2 Service shutting down"
        envelope.mail_from = address
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, options):
        if address.startswith("unknown@"):
            return "550-No such user\r\n550 Try another address"
        if address.startswith("hang-up@"):
            server.transport.abort()
        if address.startswith("stall@"):
            await stall()
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if envelope.rcpt_tos[0].startswith("stall-after-data@"):
            await stall()
        if envelope.rcpt_tos[0].startswith("full@"):
            return "552 Mailbox full"
        if envelope.rcpt_tos[0].startswith("spam@"):
            return "554 5.7.1 Message rejected as spam"
        report("mail", sender=envelope.mail_from, recipients=envelope.rcpt_tos, **describe(envelope.content))
        return "250 OK"


async def stall():
    report("stalled")
    await asyncio.Event().wait()


class Session(SMTP):
    def connection_lost(self, error):
        report("closed")
        super().connection_lost(error)

    async def _handle_client(self):
        if BUSY:
            await self.push("421 4.3.2 mail.example.com is busy, try again later")
            self.transport.close()
        else:
            await super()._handle_client()

    async def smtp_DATA(self, argument):
        if self.envelope.rcpt_tos and self.envelope.rcpt_tos[0].startswith("no-data@"):
            await self.push("554 5.5.1 No valid recipients")
        else:
            await super().smtp_DATA(argument)

    async def smtp_STARTTLS(self, argument):
        if SECURITY == "refused":
            await self.push("454 TLS is out of order")
        elif SECURITY == "ignored":
            await self.push("250 OK")
        elif SECURITY == "pipelined":
            # Plain text behind the go-ahead, as an attacker in the middle would slip in.
            self._writer.write(b"220 Ready\r\n250 injected\r\n")
            await self._writer.drain()
        else:
            await super().smtp_STARTTLS(argument)


async def main():
    options = {
        "hostname": "mail.example.com",
        "ident": "ready",
        "tls_context": tls_context(),
        "authenticator": authenticate,
        "auth_require_tls": False,
    }
    loop = asyncio.get_running_loop()
    server = await loop.create_server(lambda: Session(Handler(), **options), "127.0.0.1", 0)
    report("listening", port=server.sockets[0].getsockname()[1])
    await loop.run_in_executor(None, sys.stdin.read)


warnings.simplefilter("ignore")
logging.disable()
asyncio.run(main())
