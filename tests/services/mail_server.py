"""An SMTP server on loopback for the mail tests: mail_server.py FOLDER PASSWORD tls|plain|mute|stall.

It writes its port to FOLDER/port, its certificate to FOLDER/certificate.pem and each mail, decoded, to
FOLDER/mail.json. It ends when its standard input is closed. A mute server takes a connection, writes FOLDER/stalled and never
says a word; a stalling one is a plain server that takes a whole mail, writes FOLDER/stalled, and never answers its
end.
"""

import asyncio
import email
import email.policy
import json
import logging
import ssl
import subprocess
import sys
import warnings
from pathlib import Path

from aiosmtpd.smtp import SMTP, AuthResult

folder, password, mode = Path(sys.argv[1]), sys.argv[2], sys.argv[3]
uses_tls = mode == "tls"


def make_tls_context():
    certificate, key = folder / "certificate.pem", folder / "key.pem"
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                    "-subj", "/CN=Zeb test", "-addext", "subjectAltName=IP:127.0.0.1",
                    "-keyout", key, "-out", certificate], check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    return context


def log_in(server, connection, envelope, mechanism, given):
    return AuthResult(success=given.password.decode() == password, handled=False, auth_data=given.login.decode())


class Mailbox:
    async def handle_DATA(self, server, connection, envelope):
        if mode == "stall":
            (folder / "stalled").write_text("")
            await asyncio.Event().wait()
        mail = email.message_from_bytes(envelope.content, policy=email.policy.default)
        (folder / "mail.json").write_text(json.dumps({
            "encrypted": connection.ssl is not None,
            "login": connection.auth_data,
            "recipients": envelope.rcpt_tos,
            "headers": [f"{name}: {value}" for part in mail.walk() for name, value in part.items()],
            "body": mail.get_body().get_content(),
            "attachments": {part.get_filename(): part.get_content().hex() for part in mail.iter_attachments()},
        }))
        return "250 OK"


class Mute(asyncio.Protocol):
    def connection_made(self, transport):
        (folder / "stalled").write_text("")


async def serve():
    tls = make_tls_context() if uses_tls else None
    speaker = Mute if mode == "mute" else lambda: SMTP(
        Mailbox(), hostname="localhost", tls_context=tls, require_starttls=uses_tls, authenticator=log_in,
        auth_required=True, auth_require_tls=uses_tls)
    server = await asyncio.get_running_loop().create_server(speaker, "127.0.0.1", 0)
    (folder / "port.new").write_text(str(server.sockets[0].getsockname()[1]))
    (folder / "port.new").rename(folder / "port")
    await asyncio.to_thread(sys.stdin.read)


# Refused handshakes and logins in the clear are what the tests are after.
logging.disable()
warnings.simplefilter("ignore")
asyncio.run(serve())
