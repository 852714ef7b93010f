// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/card_mail.h"

#include <QUuid>


namespace lumigram {

namespace {

// Writes one greeting mail in two forms, plain text and HTML, from the same letter.
// CardMailMessage is the way in: it makes the content id, has both parts written and fills in the
// names. CardCaption words the card for both parts, and this phrase labels the link in both. The
// letter's words go into the plain text as they are, but pass through HtmlEscaped on their way
// into the HTML. The HTML part's own line ends are CR LF, those added to the text part are LF.
constexpr std::string_view kWatchIt = "Watch it being painted";

// The typed text with its line breaks (CR LF, CR or LF) as <br>.
std::string HtmlLines(std::string_view text) {
  std::string html;
  // Walks by index because a CR has to look at the character after it.
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '\r' || text[k] == '\n') {
      html += "<br>\r\n";
      // Steps over the LF of a CR LF pair, so that "a\r\nb" gets one <br> and not two. The length
      // is tested first, so a CR at the very end reads nothing past the text.
      if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
    } else {
      // Escaping byte by byte keeps UTF-8 whole: the bytes of a multi-byte character are all 0x80
      // or above and match none of the five escaped characters.
      html += HtmlEscaped(text.substr(k, 1));
    }
  }
  return html;
}

}  // namespace

// One pass over the input, so the & of an entity just written is not escaped again. Escaping the
// same text twice does show: "<" becomes "&lt;" and then "&amp;lt;". So escape once, at the point
// where the text enters the HTML. Both kinds of quote are covered, so the result also fits inside
// an attribute value.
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

// The two names are tested apart, so an empty friend's name alone gives "A Christmas card from
// John". The result is not escaped; CardMailHtml does that for itself.
std::string CardCaption(std::string_view friendName, std::string_view ownName) {
  std::string caption = "A Christmas card";
  if (!friendName.empty()) caption.append(" for ").append(friendName);
  if (!ownName.empty()) caption.append(" from ").append(ownName);
  return caption;
}

std::string CardMailText(const CardLetter& letter) {
  std::string text = letter.message;
  // The blank line belongs to the message: without one, the text starts at the caption and not
  // with two empty lines.
  if (!text.empty()) text += "\n\n";
  text += CardCaption(letter.friendName, letter.ownName) + " is attached.\n";
  if (!letter.webLink.empty()) text += "\n" + std::string(kWatchIt) + ": " + letter.webLink + "\n";
  return text;
}

namespace {

// The page around the card: readable in light and dark mail programs, on a
// phone and on a desktop; the card never wider than the reader's window.
constexpr std::string_view kHtmlHead = R"(<!DOCTYPE html>
<html lang="en" xmlns="http://www.w3.org/1999/xhtml">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta http-equiv="X-UA-Compatible" content="IE=edge">
<meta name="color-scheme" content="light dark">
<meta name="supported-color-schemes" content="light dark">
<meta name="format-detection" content="telephone=no, date=no, address=no, email=no">
<title></title>
<style>
  html, body { margin: 0 !important; padding: 0 !important; width: 100% !important; }
  body { background: #ffffff; color: #1f2328; -webkit-text-size-adjust: 100%; -ms-text-size-adjust: 100%; }
  table { border-collapse: collapse; mso-table-lspace: 0pt; mso-table-rspace: 0pt; }
  img { -ms-interpolation-mode: bicubic; outline: none; text-decoration: none; }
  a { color: #0b5394; }
  a[x-apple-data-detectors], u + #body a, #MessageViewBody a {
    color: inherit !important; text-decoration: none !important; font-size: inherit !important;
    font-family: inherit !important; font-weight: inherit !important; line-height: inherit !important;
  }
  .ExternalClass { width: 100%; }
  .ExternalClass, .ExternalClass p, .ExternalClass td, .ExternalClass div { line-height: 100%; }
  .sheet { width: 100%; max-width: 832px; }
  .cell { padding: 16px; font: 16px/1.5 Georgia, "Times New Roman", serif; }
  .message { margin: 0 0 16px; white-space: normal; overflow-wrap: break-word; }
  .card { display: block; width: 800px; max-width: 100%; height: auto; border: 0; }
  .caption { margin: 8px 0 0; font-style: italic; color: #57606a; }
  .watch { margin: 16px 0 0; }
  .watch a { display: inline-block; padding: 10px 18px; border-radius: 6px; background: #0b5394;
             color: #ffffff; text-decoration: none; font-family: Arial, Helvetica, sans-serif; }
  .about { margin: 24px 0 0; padding: 12px 0 0; border-top: 1px solid #d0d7de;
           font: 13px/1.4 Arial, Helvetica, sans-serif; color: #57606a; }
  @media (max-width: 600px) {
    .cell { padding: 8px !important; }
    .watch a { display: block; text-align: center; }
  }
  @media (prefers-color-scheme: dark) {
    body, .sheet { background: #0d1117 !important; color: #e6edf3 !important; }
    .caption, .about { color: #9da7b3 !important; border-color: #30363d !important; }
    .watch a { background: #2f81f7 !important; }
  }
  [data-ogsc] .caption, [data-ogsc] .about { color: #9da7b3 !important; }
  [data-ogsb] .watch a { background: #2f81f7 !important; }
  @media print {
    .watch, .about { display: none !important; }
  }
</style>
</head>
<body id="body">
<!--[if mso]><table role="presentation" width="832" align="left" cellpadding="0" cellspacing="0"><tr><td><![endif]-->
<table class="sheet" role="presentation" cellpadding="0" cellspacing="0">
<tr><td class="cell">
)";

// Shown under every card: what it is, and what the link does with the names.
constexpr std::string_view kHtmlAbout = R"(<p class="about">Lumigram paints a Christmas and New Year card as
generative art from two names, the friend's and the sender's: the same two
names, typed the same way, always give the same card. )";
// Kept apart from kHtmlAbout because it speaks of "the link above", which is there only when the
// letter has one. It carries on the same paragraph, after the space that ends kHtmlAbout.
constexpr std::string_view kHtmlAboutLink = R"(The link above paints this
card again in your browser, as you watch; the names ride in the part of the
link that your browser never sends to the web server.)";
// Closes the paragraph that kHtmlAbout opens and the cell, row and table that kHtmlHead opens, so
// it must follow both, with or without the link's sentence between them.
constexpr std::string_view kHtmlFoot = R"(</p>
</td></tr>
</table>
<!--[if mso]></td></tr></table><![endif]-->
</body>
</html>
)";

// The text with LF line ends as mail's CRLF.
std::string Crlf(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // Puts a CR before each LF without looking at what precedes it: text that already has CR LF
    // would come out as CR CR LF. Hence it is used on the LF-only constants above, not on the
    // finished page.
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace

std::string CardMailHtml(const CardLetter& letter, std::string_view contentId) {
  const std::string caption = HtmlEscaped(CardCaption(letter.friendName, letter.ownName));
  std::string html = Crlf(kHtmlHead);
  // Fills the empty title element of kHtmlHead. That element has to stay there: with no "</title>"
  // to find, the insert would throw std::out_of_range. The subject goes in unescaped, so it must
  // hold no & or <.
  html.insert(html.find("</title>"), kGreetingsSubject);  // as the subject: readers show either
  if (!letter.message.empty()) html += "<p class=\"message\">" + HtmlLines(letter.message) + "</p>\r\n";
  // The caption was escaped once above and serves as both alt text and visible line. The size and
  // the shrinking to the window are repeated in the style attribute, for mail programs that drop
  // the style sheet in the head.
  html += "<img class=\"card\" src=\"cid:" + HtmlEscaped(contentId) + "\" alt=\"" + caption +
          "\" width=\"800\" height=\"600\" style=\"display:block;width:800px;max-width:100%;height:auto;border:0\">"
          "\r\n<p class=\"caption\">" + caption + "</p>\r\n";
  if (!letter.webLink.empty()) {
    html += "<p class=\"watch\"><a href=\"" + HtmlEscaped(letter.webLink) + "\">" + std::string(kWatchIt) +
            "</a></p>\r\n";
  }
  html += Crlf(kHtmlAbout);
  // Needs the same condition as the link itself, or the text would point to a link that is not on
  // the page.
  if (!letter.webLink.empty()) html += Crlf(kHtmlAboutLink);
  return html + Crlf(kHtmlFoot);
}

MailMessage CardMailMessage(const CardLetter& letter, const std::filesystem::path& card) {
  MailMessage message;
  message.subject = std::string(kGreetingsSubject);
  message.body = CardMailText(letter);
  message.shown = card;
  // A new UUID for each message, so that two greetings never share a content id. It is set before
  // the HTML is written, because the image's cid: must name exactly this id; with a different one
  // the reader would find no picture to show.
  message.shownId = "card." + QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString() + "@lumigram";
  message.html = CardMailHtml(letter, message.shownId);
  message.fromName = letter.ownName;
  message.toName = letter.friendName;
  return message;
}

}  // namespace lumigram
