// SPDX-License-Identifier: GPL-3.0-or-later
// The greeting mail that shows the card: a text part and an HTML part with
// the card inline, written from the names, the message and the web link.
//
//   text:  the message, then "A Christmas card for Mary from John is
//          attached.", then "Watch it being painted: LINK" when there is a link
//   HTML:  the message as typed (escaped, its line breaks kept), the card by
//          cid:, alt "A Christmas card for Mary from John", at most the
//          reader's width, that caption under it, then the link "Watch it
//          being painted"
//
// A name left empty drops its part of the caption ("A Christmas card for
// Mary", "A Christmas card").
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "output/mail_client.h"

namespace lumigram {

// The subject of every greeting sent.
inline constexpr std::string_view kGreetingsSubject = "greetings";

// What the mail is written from.
struct CardLetter {
  std::string friendName;  // as typed
  std::string ownName;     // as typed
  std::string message;     // the typed message, several lines
  std::string webLink;     // the card's web link (web_link.h); empty: no link
};

// "A Christmas card for Mary from John".
std::string CardCaption(std::string_view friendName, std::string_view ownName);

// The text part and the HTML part (which shows the card as cid:contentId).
std::string CardMailText(const CardLetter& letter);
std::string CardMailHtml(const CardLetter& letter, std::string_view contentId);

// The message that mails the card file (shown inline, PNG or made PNG) with
// the letter's words, the subject "greetings", the names beside the sender's
// and the recipient's addresses, and no attachment: add one (the film) to attachments.
MailMessage CardMailMessage(const CardLetter& letter, const std::filesystem::path& card);

// text with & < > " ' as HTML entities.
std::string HtmlEscaped(std::string_view text);

}  // namespace lumigram
