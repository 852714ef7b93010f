#!/usr/bin/python3
"""A mail sink for the tests: a real SMTP server (aiosmtpd) on 127.0.0.1.

    smtp_sink.py FOLDER [--user NAME --password SECRET] [--stall]
                 [--refuse-data REPLY] [--stall-after-data]

Prints "PORT <n>" once it listens, then serves until its standard input
closes. Each message received is stored in FOLDER as message-<k>.eml (the
bytes as received), message-<k>-attachment-<i> (each attachment, decoded)
and, last, message-<k>.json: the envelope and the parsed headers, body and
attachments. With --user and --password every message needs that login
(AUTH PLAIN or LOGIN, allowed without TLS on loopback). With --stall the
server greets and answers EHLO, then never answers MAIL FROM: a server gone
slow in the middle of a conversation. With --refuse-data the server takes
the whole message and answers REPLY (such as "552 5.3.4 Message too big")
instead of accepting it; with --stall-after-data it takes the whole message
and never answers.
"""

import argparse
import asyncio
import email
import email.policy
import json
import logging
import os
import socket
import sys
import warnings

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


class Sink:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        base = os.path.join(self.folder, "message-%d" % self.count)
        raw = envelope.original_content
        with open(base + ".eml", "wb") as f:
            f.write(raw)
        message = email.message_from_bytes(raw, policy=email.policy.default)
        body = message.get_body(preferencelist=("plain",))
        attachments = []
        for i, part in enumerate(message.iter_attachments()):
            path = "%s-attachment-%d" % (base, i)
            with open(path, "wb") as f:
                f.write(part.get_payload(decode=True))
            attachments.append({
                "filename": part.get_filename(),
                "content_type": part.get_content_type(),
                "file": path,
            })
        summary = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "from": message.get("From"),
            "to": message.get("To"),
            "cc": message.get("Cc"),
            "subject": message.get("Subject"),
            "body": body.get_content() if body is not None else None,
            "attachments": attachments,
        }
        # Written under another name, then renamed: a reader sees it whole.
        with open(base + ".json.part", "w", encoding="utf-8") as f:
            json.dump(summary, f)
        os.replace(base + ".json.part", base + ".json")
        return "250 Message accepted"


class StallingSink(Sink):
    """Takes MAIL FROM and never answers it."""

    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        await asyncio.sleep(3600)
        return "250 OK"


class RefusingSink(Sink):
    """Takes the whole message, then refuses it with the given reply."""

    def __init__(self, folder, reply):
        super().__init__(folder)
        self.reply = reply

    async def handle_DATA(self, server, session, envelope):
        return self.reply


class SilentAfterDataSink(Sink):
    """Takes the whole message and never answers it."""

    async def handle_DATA(self, server, session, envelope):
        await asyncio.sleep(3600)
        return "250 OK"


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--user")
    parser.add_argument("--password")
    parser.add_argument("--stall", action="store_true")
    parser.add_argument("--refuse-data")
    parser.add_argument("--stall-after-data", action="store_true")
    args = parser.parse_args()
    # Quiet: the warnings about AUTH without TLS are expected on loopback.
    warnings.simplefilter("ignore")
    logging.getLogger("mail.log").setLevel(logging.CRITICAL)

    options = {}
    if args.user is not None:
        def authenticator(server, session, envelope, mechanism, auth_data):
            ok = (isinstance(auth_data, LoginPassword)
                  and auth_data.login == args.user.encode()
                  and auth_data.password == args.password.encode())
            # handled=False: the server answers 535 itself.
            return AuthResult(success=ok, handled=False)
        options = {"authenticator": authenticator, "auth_required": True, "auth_require_tls": False}

    if args.stall:
        handler = StallingSink(args.folder)
    elif args.refuse_data:
        handler = RefusingSink(args.folder, args.refuse_data)
    elif args.stall_after_data:
        handler = SilentAfterDataSink(args.folder)
    else:
        handler = Sink(args.folder)
    controller = Controller(handler, hostname="127.0.0.1", port=free_port(), **options)
    controller.start()
    try:
        print("PORT %d" % controller.port, flush=True)
        sys.stdin.read()
    finally:
        controller.stop()


if __name__ == "__main__":
    main()
