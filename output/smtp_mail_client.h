// Sends mail to an SMTP server through libcurl.
//
// A server other than one on this computer is only spoken to over TLS: smtps,
// or starttls that must succeed; tls = none is refused for it. The message is
// built with libcurl's MIME API: the body as UTF-8 text, each attachment with
// its file name (a .bmp file as image/bmp).
//
// The password is asked for only when the settings name a user: it comes from
// the environment variable LUMIGRAM_SMTP_PASSWORD, else from the prompt. It is
// kept only for the one sending and never written, logged or shown.
//
// The server gets smtp/timeout seconds to connect, for each of its answers,
// and at most that long without progress while the message goes out. With a
// SendProgress the transfer runs in steps, so that the caller's events go on
// meanwhile and the user can cancel it.
#pragma once

#include <functional>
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

class SmtpMailClient : public MailClient {
 public:
  // progress may be null: then Send returns only once the transfer has ended.
  SmtpMailClient(SmtpSettings settings, PasswordPrompt askPassword, SendProgress* progress = nullptr);

  // Delivers the message to its To and cc addresses (a blank cc adds none).
  // Throws MailError: a bad address, a server that cannot be reached or does
  // not answer in time, a refused login, address or message, an unreadable
  // attachment, or a sending that was cancelled.
  void Send(const MailMessage& message) override;

 private:
  std::string Password() const;

  SmtpSettings settings_;
  PasswordPrompt askPassword_;
  SendProgress* progress_;
};

}  // namespace lumigram
