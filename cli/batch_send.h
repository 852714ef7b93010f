// SPDX-License-Identifier: GPL-3.0-or-later
// lumigram-card --batch FILE --send: every line's card mailed to its address
// through the SMTP server of the mail settings, never twice and none lost.
//
// Each line needs an address (batch_file.h, batch_csv.h) that is one e-mail
// address (mail_address.h); a line without one is reported and not sent. The
// cards are painted as --batch paints them; a card file already there is
// sent as it is (--force paints it again). Each message: subject
// "greetings", the line's message or --message, the card attached.
//
// The journal DIR/.lumigram-sent (send_journal.h) records every message the
// server accepted, with its card's hash and the server's reply, before the
// next one goes: a run again skips what was accepted, and a message whose
// fate is unknown (the connection broke after the whole message went out) is
// listed and not sent again unless resendUnknown. A shard (shard.h) keeps a
// journal of its own, DIR/.lumigram-sent-K-of-N, and heeds every other
// journal there too: what the whole batch or any shard sent goes once.
//
// One connection serves message after message while the server keeps it.
// At most smtp/rate messages a minute; a temporary refusal (4xx) or a
// connection lost before the message went is tried again after 1, 2 and 4
// seconds; a permanent refusal is reported for its line and the others go
// on. A server that cannot be reached or refuses the login stops the batch.
// On a terminal a progress bar shows the messages sent and failed and the
// time left; at the end a summary counts sent, skipped, failed and unknown.
// Ctrl-C finishes the message on its way and stops.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/batch.h"
#include "output/smtp_session.h"

namespace lumigram {

struct SendOptions {
  std::filesystem::path settingsFile;  // the mail settings (MailSettingsPath())
  std::string message;                 // for lines without a message of their own
  bool dryRun = false;                 // say what would be sent, send and paint nothing
  bool resendUnknown = false;          // send again what may have arrived already
  PasswordPrompt askPassword;          // asked once when the settings name a user
};

// Paints and sends the batch's cards. Returns 0 when every line was sent or
// had been; 1 when a line failed or is unknown, the batch file, settings or
// journal could not be used, or no SMTP server is set up; 130 on Ctrl-C.
// Reports go to err; a dry run's list to out.
int RunBatchSend(const BatchOptions& batch, const SendOptions& send, std::FILE* out, std::FILE* err, bool terminal);

}  // namespace lumigram
