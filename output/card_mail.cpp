// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/card_mail.h"

#include <QUuid>


namespace lumigram {

namespace {

constexpr std::string_view kWatchIt = "Watch it being painted";

// The typed text with its line breaks (CR LF, CR or LF) as <br>.
std::string HtmlLines(std::string_view text) {
  std::string html;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '\r' || text[k] == '\n') {
      html += "<br>\r\n";
      if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
    } else {
      html += HtmlEscaped(text.substr(k, 1));
    }
  }
  return html;
}

}  // namespace

std::string HtmlEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string CardCaption(std::string_view friendName, std::string_view ownName) {
  std::string caption = "A Christmas card";
  if (!friendName.empty()) caption.append(" for ").append(friendName);
  if (!ownName.empty()) caption.append(" from ").append(ownName);
  return caption;
}

std::string CardMailText(const CardLetter& letter) {
  std::string text = letter.message;
  if (!text.empty()) text += "\n\n";
  text += CardCaption(letter.friendName, letter.ownName) + " is attached.\n";
  if (!letter.webLink.empty()) text += "\n" + std::string(kWatchIt) + ": " + letter.webLink + "\n";
  return text;
}

std::string CardMailHtml(const CardLetter& letter, std::string_view contentId) {
  const std::string caption = HtmlEscaped(CardCaption(letter.friendName, letter.ownName));
  std::string html =
      "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
      "<title>" + std::string(kGreetingsSubject) + "</title>\r\n</head>\r\n<body style=\"margin:0;padding:16px\">\r\n";
  if (!letter.message.empty()) {
    html += "<p style=\"font:16px/1.5 sans-serif;margin:0 0 16px\">" + HtmlLines(letter.message) + "</p>\r\n";
  }
  // The card at its size, never wider than the reader's window.
  html += "<p style=\"margin:0\"><img src=\"cid:" + HtmlEscaped(contentId) + "\" alt=\"" + caption +
          "\" width=\"800\" height=\"600\" style=\"display:block;width:800px;max-width:100%;height:auto;border:0\">"
          "</p>\r\n";
  if (!letter.webLink.empty()) {
    html += "<p style=\"font:16px/1.5 sans-serif;margin:16px 0 0\"><a href=\"" + HtmlEscaped(letter.webLink) + "\">" +
            std::string(kWatchIt) + "</a></p>\r\n";
  }
  return html + "</body>\r\n</html>\r\n";
}

MailMessage CardMailMessage(const CardLetter& letter, const std::filesystem::path& card) {
  MailMessage message;
  message.subject = std::string(kGreetingsSubject);
  message.body = CardMailText(letter);
  message.shown = card;
  message.shownId = "card." + QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString() + "@lumigram";
  message.html = CardMailHtml(letter, message.shownId);
  message.fromName = letter.ownName;
  return message;
}

}  // namespace lumigram
