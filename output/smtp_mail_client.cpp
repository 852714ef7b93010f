// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/smtp_mail_client.h"

#include <cstring>
#include <optional>
#include <system_error>

#include "output/mail_address.h"

namespace lumigram {

namespace {

constexpr long kNeedsLoginCode = 530;

// The card shown and every attachment must be files before anything is sent.
void CheckAttachments(const MailMessage& message) {
  std::vector<std::filesystem::path> files = message.attachments;
  if (!message.html.empty()) files.push_back(message.shown);
  for (const std::filesystem::path& attachment : files) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(attachment, error)) {
      throw MailError("The card file " + attachment.string() +
                      " is missing, so the card was not sent. Save the card and try again.");
    }
  }
}

// A failure as the command line shows it (the settings file named) and as the
// window does (Preferences, the library's words apart).
MailError Failure(const std::string& reason, const std::string& fileAdvice, const std::string& windowAdvice,
                  const std::string& details, const std::string& setting, bool retry) {
  const std::string notSent = "; the card was not sent. ";
  const std::string shownDetails = details.empty() ? "" : " (" + details + ")";
  return MailError(reason + shownDetails + notSent + fileAdvice,
                   {reason + ". " + windowAdvice, details, setting, retry});
}

// A failure of the connection, the login or the encryption, from libcurl's
// result; nullopt for a failure of another kind.
std::optional<MailError> ConnectionFailure(const SmtpOutcome& outcome, const SmtpSession& session) {
  const SmtpSettings& settings = session.settings();
  const std::string& host = settings.host;
  const std::string& server = session.server();
  const std::string in = " in " + settings.file.string();
  const std::string& detail = outcome.detail;
  const long timeout = settings.timeoutSeconds;
  const std::string network = " and the network connection, then try again.";
  switch (outcome.result) {
    case CURLE_COULDNT_RESOLVE_HOST:
      return Failure("The mail server " + host + " could not be found", "Check smtp/host" + in + network,
                     "Check the mail server's name in Preferences" + network, detail, "smtp/host", true);
    case CURLE_COULDNT_CONNECT:
      return Failure("The mail server " + server + " could not be reached",
                     "Check smtp/host and smtp/port" + in + network,
                     "Check the mail server and its port in Preferences" + network, detail, "smtp/host", true);
    case CURLE_OPERATION_TIMEDOUT: {
      const std::string within =
          " did not answer within " + std::to_string(timeout) + (timeout == 1 ? " second" : " seconds");
      return Failure("The mail server " + server + within,
                     "Check smtp/host and smtp/port" + in + network + " For a slow server, raise smtp/timeout there.",
                     "Check the mail server and its port in Preferences" + network +
                         " For a slow server, wait longer there.",
                     "", "smtp/timeout", true);
    }
    case CURLE_LOGIN_DENIED: {
      const std::string password = " and the password (typed, or in " + std::string(kSmtpPasswordVariable) +
                                   "), then try again.";
      return Failure("The mail server " + host + " refused the login of " + settings.user,
                     "Check smtp/user" + in + password, "Check the login in Preferences" + password, detail,
                     "smtp/user", true);
    }
    case CURLE_USE_SSL_FAILED:
      return Failure("The mail server " + server + " does not offer encryption (STARTTLS)",
                     "Set smtp/tls and smtp/port" + in + " to the secure server your mail provider names.",
                     "Set the encryption and the port in Preferences to the secure server your mail provider names.",
                     "", "smtp/tls", false);
    case CURLE_PEER_FAILED_VERIFICATION:
      return Failure("The mail server " + host + " could not prove its identity",
                     "Check that smtp/host" + in + " is your mail provider's server name.",
                     "Check in Preferences that the mail server is your mail provider's server name.", detail,
                     "smtp/host", false);
    case CURLE_SSL_CONNECT_ERROR:
      return Failure("No secure connection to the mail server " + server + " could be made",
                     "Check smtp/tls and smtp/port" + in + ".", "Check the encryption and the port in Preferences.",
                     detail, "smtp/tls", true);
    case CURLE_READ_ERROR:
    case CURLE_ABORTED_BY_CALLBACK:  // the attachment's reader failed
      return Failure("The card file could not be read while sending", "Save the card and try again.",
                     "Save the card and try again.", detail, "", true);
    default:
      return std::nullopt;
  }
}

// Why the server did not take the card, from its reply.
MailError RefusalFailure(const SmtpOutcome& outcome, const SmtpSession& session, const std::string& to,
                         const std::string& cc) {
  if (std::optional<MailError> connection = ConnectionFailure(outcome, session)) return *connection;
  // The server's own words when it refused, libcurl's otherwise.
  const std::string detail = outcome.code >= 400 ? "it answered \"" + outcome.reply + "\"" : outcome.detail;
  const std::string& host = session.settings().host;
  const std::string in = " in " + session.settings().file.string();
  if (outcome.code == kNeedsLoginCode) {
    return Failure("The mail server " + host + " asks for a login", "Set smtp/user" + in + " to your account name.",
                   "Set the login in Preferences to your account name.", "", "smtp/user", false);
  }
  if (std::strncmp(outcome.detail.c_str(), "RCPT", 4) == 0) {
    return Failure("The mail server " + host + " refused the address " + to + (cc.empty() ? "" : " or " + cc),
                   "Check the address and try again.", "Check the address and try again.", detail, "", false);
  }
  return Failure("The mail server " + host + " did not accept the card", "Check the mail settings" + in +
                 " and try again.", "Check the mail settings in Preferences and try again.", detail, "smtp/host",
                 true);
}

}  // namespace

std::string SmtpFailureMessage(const SmtpOutcome& outcome, const SmtpSession& session, const std::string& to,
                               const std::string& cc) {
  return RefusalFailure(outcome, session, to, cc).what();
}

SmtpMailClient::SmtpMailClient(SmtpSettings settings, PasswordPrompt askPassword, SendProgress* progress)
    : settings_(std::move(settings)), askPassword_(std::move(askPassword)), progress_(progress) {}

void SmtpMailClient::Send(const MailMessage& message) {
  CheckedSender(settings_);
  const std::string to = CheckedAddress(message.to, "friend's e-mail address", false);
  const std::string cc = CheckedAddress(message.cc, "cc address", true);
  CheckAttachments(message);

  SmtpSession session(settings_, askPassword_, progress_);
  const SmtpOutcome outcome = session.Deliver(WithAsciiDomain(to), cc.empty() ? cc : WithAsciiDomain(cc), message);
  switch (outcome.fate) {
    case SmtpFate::kAccepted:
      return;
    case SmtpFate::kUnknown:
      throw MailError("The whole card went out to the mail server " + session.server() + ", but the conversation "
                      "ended (" + outcome.detail + ") before the server confirmed it, so whether it was delivered is "
                      "unknown: it may have arrived. Ask your friend or look in your sent mail before sending it "
                      "again.");
    case SmtpFate::kCancelled:
      throw MailError("The sending to the mail server " + session.server() + " was cancelled; the card was not "
                      "sent. It stays saved; send it again when you like.");
    default:
      throw RefusalFailure(outcome, session, to, cc);
  }
}

}  // namespace lumigram
