// SPDX-License-Identifier: GPL-3.0-or-later
// A mail client: writes one message and hands it on for sending.
//
// USAGE
//   MailItem item = client.CreateItem();
//   item.SetTo("mary@example.com");
//   item.SetCc(" ");                     // blank: no carbon copy
//   item.SetSubject("greetings");
//   item.SetBody("Merry Christmas!");
//   item.AddAttachment(cardFile);
//   item.Send();                         // throws MailError
//
// What "send" means is the client's: the SMTP client delivers the message,
// the desktop client opens the user's mail composer with it filled in. A
// client checks the addresses it is given; a failure is a MailError whose
// text tells the user what failed and what to do.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "output/output_error.h"

namespace lumigram {

// A message could not be sent. what() is written for the user.
class MailError : public OutputError {
 public:
  using OutputError::OutputError;
};

// The fields of a message as the caller set them, unchecked.
struct MailMessage {
  std::string to;
  std::string cc;
  std::string subject;
  std::string body;  // plain text
  // An HTML form of body that shows the picture `shown` by "cid:" + shownId;
  // empty: the body alone. A client that cannot send HTML sends body and
  // attaches `shown`.
  std::string html;
  std::filesystem::path shown;  // PNG, or another picture made PNG on the way
  std::string shownId;          // its Content-ID, without angle brackets
  std::string fromName;         // the sender's name shown beside the address; empty: none
  std::string toName;           // the recipient's name shown beside To's address; empty: none
  std::vector<std::filesystem::path> attachments;
};

class MailItem;

class MailClient {
 public:
  virtual ~MailClient() = default;

  // A new, empty message that Send hands to this client.
  MailItem CreateItem();

  // Sends the message or throws MailError.
  virtual void Send(const MailMessage& message) = 0;
};

class MailItem {
 public:
  explicit MailItem(MailClient& client) : client_(client) {}

  void SetTo(std::string to) { message_.to = std::move(to); }
  void SetCc(std::string cc) { message_.cc = std::move(cc); }
  void SetSubject(std::string subject) { message_.subject = std::move(subject); }
  void SetBody(std::string body) { message_.body = std::move(body); }
  // Attaches the file as it is at the time of sending.
  void AddAttachment(std::filesystem::path file) { message_.attachments.push_back(std::move(file)); }
  // An HTML form of the body that shows picture as "cid:" + id.
  void SetHtmlBody(std::string html, std::filesystem::path picture, std::string id) {
    message_.html = std::move(html);
    message_.shown = std::move(picture);
    message_.shownId = std::move(id);
  }

  // The names shown beside the sender's and the recipient's addresses.
  void SetNames(std::string from, std::string to) {
    message_.fromName = std::move(from);
    message_.toName = std::move(to);
  }

  void Send() { client_.Send(message_); }

  const MailMessage& message() const { return message_; }

 private:
  MailClient& client_;
  MailMessage message_;
};

inline MailItem MailClient::CreateItem() { return MailItem(*this); }

// True when the field holds no address: empty or only spaces and tabs. A cc of
// one space, as the greetings button sets it, adds no recipient.
bool IsBlankAddress(std::string_view field);

// The address with surrounding spaces and tabs removed.
std::string TrimAddress(std::string_view field);

// True for one plain address, local@domain: printable ASCII without spaces,
// quotes, angle brackets, separators or control characters (so no CR or LF can
// reach a mail header or command), a domain of letters, digits, '-' and dots.
bool IsPlainAddress(std::string_view address);

// The recipient fields of a message, as CheckedAddress names them.
enum class AddressField { kFriend, kCc };

// Checks a recipient field and returns the address in it, trimmed. Throws
// MailError naming the field ("friend's e-mail address", "cc address"), in the
// desktop's language, when it is blank (unless allowBlank) or not one mail
// address (IsOneMailAddress); returns "" for a blank field that is allowed.
std::string CheckedAddress(std::string_view field, AddressField which, bool allowBlank);

// Text from outside (a name, a server's reply) made one line for a header, a
// report or a journal record: control characters, CR, LF and TAB among them,
// become spaces.
std::string OneLine(std::string text);

}  // namespace lumigram
