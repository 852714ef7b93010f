// SPDX-License-Identifier: GPL-3.0-or-later
// "send greetings": mails the card to a friend.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "output/card_mail.h"
#include "output/desktop_mail_client.h"
#include "output/mail_client.h"
#include "output/mail_settings.h"
#include "output/smtp_mail_client.h"

namespace lumigram {

struct Card;

// What the user wrote in the compose dialog.
struct GreetingsMail {
  std::string to;       // the friend's address as typed
  std::string message;  // the body, several lines
  bool film = false;    // attach the film of the painting (AttachedFilmPath) beside the card
  std::string webLink;  // the card's web link (web_link.h); empty: none
};

// The card as it goes out: the saved card's file with ".png" in place of its
// extension.
std::filesystem::path AttachedCardPath(const std::filesystem::path& saved);
// The film of the card's painting, when that goes out instead: the output
// folder, the picture name, ".mp4".
std::filesystem::path AttachedFilmPath(const Card& card);

// Saves the card exactly as the save button does (the BMP, under the name
// SaveCard chose), writes it as PNG at AttachedCardPath (a quarter of the
// BMP's size), then writes one mail item: To the address, cc " " (no carbon
// copy), subject "greetings", the mail of card_mail.h from the card's names,
// the message and the web link, the PNG shown in it (with mail.film the film
// the caller made at AttachedFilmPath attached too); sends it and releases
// it. Returns the PNG. Throws FileError when a file cannot be written
// (nothing is sent then) and MailError when sending fails; the files written
// stay.
std::filesystem::path SendGreetings(Card& card, MailClient& client, const GreetingsMail& mail);

// The files SendGreetings writes before it sends: the card saved as the save
// button saves it, and its PNG; returns the PNG. Throws FileError.
std::filesystem::path SaveCardForMail(Card& card);

// The client the settings call for: SMTP when a server is set up (sending
// through progress when given), else the desktop's mail composer, which
// reports to composerFinished when it has taken the message or failed.
std::unique_ptr<MailClient> ChooseMailClient(const MailSettings& settings, PasswordPrompt askPassword,
                                             SendProgress* progress = nullptr,
                                             ComposerFinished composerFinished = {});

}  // namespace lumigram
