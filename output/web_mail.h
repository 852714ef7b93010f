// SPDX-License-Identifier: GPL-3.0-or-later
// "send greetings - use GMAIL": opens the web mail inbox in the browser; and
// the card's folder in the file manager, for mail sent by hand.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "output/mail_client.h"

namespace lumigram {

// https://<host>/mail/u/0/#inbox. Throws MailError for a host that is no host
// name.
std::string WebMailInboxUrl(const std::string& host);

// How opening the page ended: nullopt when a browser took it, else the
// failure, worded for the user.
using WebMailOpened = std::function<void(const std::optional<MailError>& failure)>;

// Asks the desktop to open the inbox page in the default browser. Where
// xdg-open is on PATH it runs without being waited for, and opened hears
// whether a browser took the page (xdg-open fails when there is none); else
// the desktop's own opener is asked, and opened hears its answer at once.
// Throws MailError for a host that is no host name.
void OpenWebMail(const std::string& host, WebMailOpened opened);

// Opens the folder that holds file in the desktop's file manager, as
// OpenWebMail opens its page; opened hears how it ended.
void ShowFileInFolder(const std::filesystem::path& file, WebMailOpened opened);

}  // namespace lumigram
