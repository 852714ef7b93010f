#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A mail sink for the tests: a real SMTP server (aiosmtpd) on 127.0.0.1.

    smtp_sink.py FOLDER [--user NAME --password SECRET] [--stall]
                 [--refuse-data REPLY] [--stall-after-data] [--faults]

Prints "PORT <n>" once it listens, then serves until its standard input
closes. Each message received is stored in FOLDER as message-<k>.eml (the
bytes as received), message-<k>-attachment-<i> (each attachment, decoded),
message-<k>-part-<i> (each part that is no multipart, decoded) and, last,
message-<k>.json: the envelope, the parsed headers, the text and HTML
bodies, the picture the HTML shows by cid:, the attachments, every part,
the tree of parts and the defects found, as Python's email package (default
policy) reads them. With --user and --password every message needs that login
(AUTH PLAIN or LOGIN, allowed without TLS on loopback). With --stall the
server greets and answers EHLO, then never answers MAIL FROM: a server gone
slow in the middle of a conversation. With --refuse-data the server takes
the whole message and answers REPLY (such as "552 5.3.4 Message too big")
instead of accepting it; with --stall-after-data it takes the whole message
and never answers. Each EHLO or HELO (one a connection) adds a line to
FOLDER/connections.

With --faults the server misbehaves for recipients whose local part starts
with the name of a fault:
  refuse...      RCPT answered 550 (no such mailbox)
  busy...        RCPT answered 451 the first two times, then taken
  stall...       RCPT never answered
  cutdata...     DATA answered 354, then the connection reset while the
                 client is sending the message
  cutafter...    the whole message received and stored, then the connection
                 closed without an answer
  stallafter...  the whole message received and stored, never answered
"""

import argparse
import asyncio
import email
import email.policy
import email.utils
import json
import logging
import os
import re
import socket
import sys
import warnings

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

# How long the server waits when it stalls: longer than any test.
STALL_SECONDS = 3600


def fault_of(address):
    """The fault a recipient asks for, or None."""
    local = address.split("@")[0]
    for fault in ("stallafter", "cutafter", "cutdata", "refuse", "busy", "stall"):
        if local.startswith(fault):
            return fault
    return None


def structure(part):
    """The tree of the parts' types: "multipart/alternative(text/plain,...)"."""
    if not part.is_multipart():
        return part.get_content_type()
    return "%s(%s)" % (part.get_content_type(), ",".join(structure(p) for p in part.iter_parts()))


class Sink:
    def __init__(self, folder, faults=False):
        self.folder = folder
        self.count = 0
        self.faults = faults
        self.refusals = {}

    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        self.greeted(session, hostname)
        return responses

    async def handle_HELO(self, server, session, envelope, hostname):
        self.greeted(session, hostname)
        return "250 %s" % server.hostname

    def greeted(self, session, hostname):
        session.host_name = hostname  # as the server does without these hooks
        with open(os.path.join(self.folder, "connections"), "a", encoding="utf-8") as f:
            f.write(hostname + "\n")

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        fault = fault_of(address) if self.faults else None
        if fault == "refuse":
            return "550 5.1.1 No such mailbox"
        if fault == "busy":
            self.refusals[address] = self.refusals.get(address, 0) + 1
            if self.refusals[address] <= 2:
                return "451 4.3.0 Busy, try again later"
        if fault == "stall":
            await asyncio.sleep(STALL_SECONDS)
        envelope.rcpt_tos.append(address)
        return "250 OK"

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
        parts = []
        for i, part in enumerate(p for p in message.walk() if not p.is_multipart()):
            path = "%s-part-%d" % (base, i)
            with open(path, "wb") as f:
                f.write(part.get_payload(decode=True))
            parts.append({
                "content_type": part.get_content_type(),
                "disposition": part.get_content_disposition(),
                "filename": part.get_filename(),
                "content_id": part.get("Content-ID"),
                "transfer_encoding": part.get("Content-Transfer-Encoding"),
                "file": path,
            })
        html = message.get_body(preferencelist=("html",))
        html = html.get_content() if html is not None else None
        # The picture the HTML shows by cid:, as a mail reader finds it.
        cid = re.search(r'src="cid:([^"]+)"', html) if html is not None else None
        shown = [p for p in parts if cid and p["content_id"] == "<%s>" % cid.group(1)]
        summary = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "from": message.get("From"),
            "to": message.get("To"),
            # parseaddr, not .addresses: that turns raw UTF-8 (RFC 6532) into "?"
            "to_address": email.utils.parseaddr(str(message["To"]))[1] if message["To"] else None,
            "cc": message.get("Cc"),
            "subject": message.get("Subject"),
            "date": message.get("Date"),
            "date_parsed": message["Date"].datetime is not None if message["Date"] else False,
            "message_id": message.get("Message-ID"),
            "mime_version": message.get("MIME-Version"),
            "body": body.get_content() if body is not None else None,
            "html": html,
            "shown": shown[0] if shown else None,
            "attachments": attachments,
            "parts": parts,
            "structure": structure(message),
            "defects": [type(d).__name__ for p in message.walk() for d in p.defects],
            "eml": base + ".eml",
        }
        # Written under another name, then renamed: a reader sees it whole.
        with open(base + ".json.part", "w", encoding="utf-8") as f:
            json.dump(summary, f)
        os.replace(base + ".json.part", base + ".json")
        faults = {fault_of(r) for r in envelope.rcpt_tos} if self.faults else set()
        if "cutafter" in faults:
            server.transport.close()
        elif "stallafter" in faults:
            await asyncio.sleep(STALL_SECONDS)
        return "250 Message accepted"


class FaultySMTP(SMTP):
    """Resets the connection in the middle of a message to a cutdata address."""

    async def smtp_DATA(self, arg):
        if self.envelope is None or not any(fault_of(r) == "cutdata" for r in self.envelope.rcpt_tos):
            return await super().smtp_DATA(arg)
        # Nothing of the message is read, and the reset comes at once: the
        # message's end never reaches this server's system.
        self.transport.pause_reading()
        await self.push("354 End data with <CR><LF>.<CR><LF>")
        await self._writer.drain()
        self.transport.abort()


class FaultyController(Controller):
    def factory(self):
        return FaultySMTP(self.handler, **self.SMTP_kwargs)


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
    parser.add_argument("--faults", action="store_true")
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
        handler = Sink(args.folder, args.faults)
    kind = FaultyController if args.faults else Controller
    controller = kind(handler, hostname="127.0.0.1", port=free_port(), **options)
    controller.start()
    try:
        print("PORT %d" % controller.port, flush=True)
        sys.stdin.read()
    finally:
        controller.stop()


if __name__ == "__main__":
    main()
