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

class SmtpMailClient : public MailClient {
 public:
  SmtpMailClient(SmtpSettings settings, PasswordPrompt askPassword);

  // Delivers the message to its To and cc addresses (a blank cc adds none).
  // Throws MailError: a bad address, a server that cannot be reached, a refused
  // login, address or message, or an unreadable attachment.
  void Send(const MailMessage& message) override;

 private:
  std::string Password() const;

  SmtpSettings settings_;
  PasswordPrompt askPassword_;
};

}  // namespace lumigram
