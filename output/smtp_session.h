// SPDX-License-Identifier: GPL-3.0-or-later
// A conversation with the SMTP server of the settings, through libcurl: one
// connection kept open for message after message while the server allows it.
//
// A server other than one on this computer is only spoken to over TLS: smtps,
// or starttls that must succeed; tls = none is refused for it. A message is
// built with libcurl's MIME API: the body as UTF-8 text, each attachment with
// its file name and type.
//
// The password is asked for once, when the session starts and the settings
// name a user: it comes from the environment variable LUMIGRAM_SMTP_PASSWORD,
// else from the prompt. It is kept only while the session lives, and never
// written, logged or shown.
//
// The server gets smtp/timeout seconds to connect, for each of its answers,
// and at most that long without progress while a message goes out. With a
// SendProgress a transfer runs in steps, so that the caller's events go on
// meanwhile and the user can cancel it.
//
// Each delivery says what became of the message: accepted (with the server's
// reply), refused, not sent, or unknown: the connection broke or went silent
// after the whole message was handed over and before the server's answer to
// it, so the server may hold it. Where the system tells (Linux), a message
// whose last bytes the server's system never acknowledged counts as not
// sent: its end, and so the message, never reached the server.
#pragma once

#include <curl/curl.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "output/mail_client.h"
#include "output/mail_settings.h"

namespace lumigram {

inline constexpr std::string_view kSmtpPasswordVariable = "LUMIGRAM_SMTP_PASSWORD";

// Asks the user for a password, showing the question; nullopt on Cancel. The
// typed text must not be echoed.
using PasswordPrompt = std::function<std::optional<std::string>(const std::string& question)>;

// Keeps the caller going while a message is on its way to the server.
class SendProgress {
 public:
  virtual ~SendProgress() = default;

  // Called about every kSendStepMilliseconds until the transfer ends, the
  // first time once it begins; server is "host:port". False cancels it.
  virtual bool Sending(const std::string& server) = 0;

  // The transfer has ended, sent, failed or cancelled; called once.
  virtual void Done() = 0;
};

inline constexpr int kSendStepMilliseconds = 50;

enum class SmtpFate {
  kAccepted,  // the server took the message for delivery
  kRefused,   // the server answered the message with a refusal
  kNotSent,   // the conversation ended before the whole message was handed over
  kUnknown,   // handed over whole, but no answer to it came
  kCancelled,  // the user cancelled the transfer through SendProgress
};

struct SmtpOutcome {
  SmtpFate fate = SmtpFate::kNotSent;
  CURLcode result = CURLE_OK;  // libcurl's result of the transfer
  long code = 0;               // the code of the server's last reply in this delivery; 0 for none
  std::string reply;           // that reply's (last) line, control characters as spaces
  std::string detail;          // what libcurl says went wrong; empty when accepted

  // A refusal or a break that trying again later may overcome: a 4xx reply,
  // or a connection lost or refused before the message went (not a timeout).
  bool Temporary() const;
};

// Checks what the settings need for sending: a host name, encryption for a
// server off this computer, a sender address (smtp/from, else smtp/user when
// that is one address; international as a recipient's). Returns the sender,
// its domain in ASCII form; throws
// MailError naming the setting to correct otherwise.
std::string CheckedSender(const SmtpSettings& settings);

class SmtpSession {
 public:
  // Checks the settings (CheckedSender) and asks for the password once when
  // they name a user; throws MailError when that fails or no password is
  // given. progress may be null: then each delivery returns only once its
  // transfer has ended.
  SmtpSession(const SmtpSettings& settings, const PasswordPrompt& askPassword, SendProgress* progress = nullptr);
  // Says goodbye on the connection that is still open.
  ~SmtpSession();
  SmtpSession(const SmtpSession&) = delete;
  SmtpSession& operator=(const SmtpSession&) = delete;

  // Delivers the message to `to` and, unless empty, `cc`: addresses already
  // checked, their domains in ASCII. The message's attachments must be files.
  // After anything but kAccepted the connection is closed; the next delivery
  // opens a new one.
  SmtpOutcome Deliver(const std::string& to, const std::string& cc, const MailMessage& message);

  const std::string& server() const { return server_; }  // "host:port"
  const SmtpSettings& settings() const { return settings_; }

 private:
  class Connection;

  SmtpSettings settings_;
  std::string from_;
  std::string server_;
  SendProgress* progress_;
  std::unique_ptr<Connection> connection_;
};

}  // namespace lumigram
