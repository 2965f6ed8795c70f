"""A real SMTP server (aiosmtpd) for Felgrin's tests.

Listens on 127.0.0.1 on a free port and prints "PORT <number>" once it accepts
connections. Each mail it takes is parsed with the email package and written to
the folder as mail-<n>.json, a summary of its headers, text and attachments;
each QUIT it receives adds a line to quit.log, and a stalled server leaves the
file "stalled". The mode decides how it treats a client:
  accept             takes every mail
  refuse-recipient   answers 550 to every RCPT
  drop-in-data       closes the connection after the first line of DATA
  stall              never answers the end of DATA
  silent             accepts connections and never greets
"""

import argparse
import asyncio
import base64
import json
import os
import sys
from email import policy
from email.parser import BytesParser

from aiosmtpd.smtp import SMTP


def header(message, name):
    value = message.get(name)
    return None if value is None else str(value)


def summary(envelope):
    raw = envelope.original_content or envelope.content
    message = BytesParser(policy=policy.default).parsebytes(raw)
    body = message.get_body(preferencelist=("plain",))
    attachments = [
        {
            "filename": part.get_filename(),
            "content_type": part.get("Content-Type"),
            "charset": part.get_content_charset(),
            "transfer_encoding": part.get("Content-Transfer-Encoding"),
            "data_base64": base64.b64encode(part.get_payload(decode=True)).decode(),
        }
        for part in message.iter_attachments()
    ]
    return {
        "envelope_from": envelope.mail_from,
        "envelope_to": envelope.rcpt_tos,
        "seven_bit": all(byte < 128 for byte in raw),
        "content_type": message.get_content_type(),
        "subject": header(message, "Subject"),
        "raw_subject": dict(message.raw_items()).get("Subject"),
        "from": header(message, "From"),
        "to": header(message, "To"),
        "cc": header(message, "Cc"),
        "bcc": header(message, "Bcc"),
        "read_receipt": header(message, "Disposition-Notification-To"),
        "date": header(message, "Date"),
        "message_id": header(message, "Message-ID"),
        "x_priority": header(message, "X-Priority"),
        "text": None if body is None else body.get_content(),
        "text_charset": None if body is None else body.get_content_charset(),
        "attachments": attachments,
    }


class Mailbox:
    def __init__(self, folder, mode, on_mail):
        self.folder = folder
        self.mode = mode
        self.on_mail = on_mail
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if self.mode == "refuse-recipient":
            return "550 5.1.1 <%s>: Recipient address rejected" % address
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if self.mode == "stall":
            open(os.path.join(self.folder, "stalled"), "w").close()
            await asyncio.Event().wait()
        self.count += 1
        mail = summary(envelope)
        path = os.path.join(self.folder, "mail-%d.json" % self.count)
        with open(path + ".part", "w", encoding="utf-8") as file:
            json.dump(mail, file, ensure_ascii=False)
        os.replace(path + ".part", path)
        self.on_mail(mail)
        return "250 OK: queued"


class TestSmtp(SMTP):
    def __init__(self, mailbox):
        super().__init__(mailbox, decode_data=False, hostname="peer.test")
        self.mailbox = mailbox

    async def smtp_DATA(self, arg):
        if self.mailbox.mode != "drop-in-data":
            return await super().smtp_DATA(arg)
        await self.push("354 End data with <CR><LF>.<CR><LF>")
        await self._reader.readuntil(b"\r\n")
        self.transport.close()
        # Reading no further commands; the closed connection cancels this.
        await asyncio.Event().wait()

    async def smtp_QUIT(self, arg):
        with open(os.path.join(self.mailbox.folder, "quit.log"), "a", encoding="utf-8") as file:
            file.write("QUIT\n")
        return await super().smtp_QUIT(arg)


async def serve(folder, mode, on_listening, on_mail=lambda mail: None):
    """Runs the server until cancelled; `on_listening` gets the port once it
    accepts connections, `on_mail` the summary of each mail it took."""
    mailbox = Mailbox(folder, mode, on_mail)
    loop = asyncio.get_running_loop()
    protocol = asyncio.Protocol if mode == "silent" else lambda: TestSmtp(mailbox)
    server = await loop.create_server(protocol, "127.0.0.1", 0)
    on_listening(server.sockets[0].getsockname()[1])
    async with server:
        await server.serve_forever()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--folder", required=True)
    parser.add_argument(
        "--mode", default="accept", choices=["accept", "refuse-recipient", "drop-in-data", "stall", "silent"]
    )
    arguments = parser.parse_args()
    def announce(port):
        print("PORT %d" % port, flush=True)

    asyncio.run(serve(arguments.folder, arguments.mode, announce))


if __name__ == "__main__":
    sys.exit(main())
