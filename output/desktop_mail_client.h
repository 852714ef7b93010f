// SPDX-License-Identifier: GPL-3.0-or-later
// Hands a message to the desktop's mail composer through xdg-email.
//
// The user's own mail program opens with the address, subject, body and
// attachments filled in; the user sends it from there. An empty address is
// allowed (the user fills it in there); any other address is checked first.
// xdg-email runs without being waited for: some mail programs keep it until
// they close, and the window must not stop meanwhile.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "output/mail_client.h"

namespace lumigram {

// How the hand-over ended: nullopt when the mail program took the message,
// else the failure, worded for the user.
using ComposerFinished = std::function<void(const std::optional<MailError>& failure)>;

// True when the desktop hands mail to a web browser: the handler of mailto:
// links (xdg-mime query default x-scheme-handler/mailto) is a desktop entry
// of the WebBrowser category, or none is set. A browser opens a web mail
// page with the address and the text, and no attachment can reach it. False
// when xdg-mime is missing or fails: then nothing is known.
bool MailProgramIsBrowser();

class DesktopMailClient : public MailClient {
 public:
  // settingsFile is named in messages as the place to set up a server;
  // finished (may be empty) hears how each hand-over ended.
  DesktopMailClient(std::filesystem::path settingsFile, ComposerFinished finished);

  // Checks the addresses, finds xdg-email on PATH and starts it; returns
  // once it is started. Throws MailError when it is missing or for an address
  // of bad form; a failure of xdg-email itself reaches finished. What it said
  // goes to the log (standard error), not into the message.
  void Send(const MailMessage& message) override;

 private:
  std::filesystem::path settingsFile_;
  ComposerFinished finished_;
};

}  // namespace lumigram
