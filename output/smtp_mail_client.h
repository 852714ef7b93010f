// SPDX-License-Identifier: GPL-3.0-or-later
// Sends one message at a time to the SMTP server of the settings (see
// smtp_session.h for how the server is spoken to and the password asked for).
// A failure is a MailError that names what failed and what to check.
#pragma once

#include <string>

#include "output/mail_client.h"
#include "output/mail_settings.h"
#include "output/smtp_session.h"

namespace lumigram {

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
  SmtpSettings settings_;
  PasswordPrompt askPassword_;
  SendProgress* progress_;
};

// What the user is told of a message that did not go (not kAccepted or
// kCancelled): what failed and what to check.
std::string SmtpFailureMessage(const SmtpOutcome& outcome, const SmtpSession& session, const std::string& to,
                               const std::string& cc);

}  // namespace lumigram
