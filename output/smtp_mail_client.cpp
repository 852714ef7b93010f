// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/smtp_mail_client.h"

#include <cstring>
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

// The words for a failure of the connection, the login or the encryption:
// what libcurl's result says; empty for a failure of another kind.
std::string ConnectionFailure(const SmtpOutcome& outcome, const SmtpSession& session) {
  const SmtpSettings& settings = session.settings();
  const std::string& host = settings.host;
  const std::string& server = session.server();
  const std::string file = settings.file.string();
  const std::string notSent = "; the card was not sent. ";
  const long timeout = settings.timeoutSeconds;
  switch (outcome.result) {
    case CURLE_COULDNT_RESOLVE_HOST:
      return "The mail server " + host + " could not be found" + notSent + "Check smtp/host in " + file +
             " and the network connection, then try again.";
    case CURLE_COULDNT_CONNECT:
      return "The mail server " + server + " could not be reached (" + outcome.detail + ")" + notSent +
             "Check smtp/host and smtp/port in " + file + " and the network connection, then try again.";
    case CURLE_OPERATION_TIMEDOUT:
      return "The mail server " + server + " did not answer within " + std::to_string(timeout) +
             (timeout == 1 ? " second" : " seconds") + notSent + "Check smtp/host and smtp/port in " + file +
             " and the network connection, then try again; for a slow server, raise smtp/timeout there.";
    case CURLE_LOGIN_DENIED:
      return "The mail server " + host + " refused the login of " + settings.user + notSent + "Check smtp/user in " +
             file + " and the password (typed, or in " + std::string(kSmtpPasswordVariable) + "), then try again.";
    case CURLE_USE_SSL_FAILED:
      return "The mail server " + server + " does not offer encryption (STARTTLS)" + notSent +
             "Set smtp/tls and smtp/port in " + file + " to the secure server your mail provider names.";
    case CURLE_PEER_FAILED_VERIFICATION:
      return "The mail server " + host + " could not prove its identity (" + outcome.detail + ")" + notSent +
             "Check that smtp/host in " + file + " is your mail provider's server name.";
    case CURLE_SSL_CONNECT_ERROR:
      return "No secure connection to the mail server " + server + " could be made (" + outcome.detail + ")" +
             notSent + "Check smtp/tls and smtp/port in " + file + ".";
    case CURLE_READ_ERROR:
    case CURLE_ABORTED_BY_CALLBACK:  // the attachment's reader failed
      return "The card file could not be read while sending (" + outcome.detail + ")" + notSent +
             "Save the card and try again.";
    default:
      return {};
  }
}

}  // namespace

std::string SmtpFailureMessage(const SmtpOutcome& outcome, const SmtpSession& session, const std::string& to,
                           const std::string& cc) {
  if (std::string connection = ConnectionFailure(outcome, session); !connection.empty()) return connection;
  // The server's own words when it refused, libcurl's otherwise.
  const std::string detail = outcome.code >= 400 ? "it answered \"" + outcome.reply + "\"" : outcome.detail;
  const std::string& host = session.settings().host;
  const std::string file = session.settings().file.string();
  const std::string notSent = "; the card was not sent. ";
  if (outcome.code == kNeedsLoginCode) {
    return "The mail server " + host + " asks for a login" + notSent + "Set smtp/user in " + file +
           " to your account name.";
  }
  if (std::strncmp(outcome.detail.c_str(), "RCPT", 4) == 0) {
    return "The mail server " + host + " refused the address " + to + (cc.empty() ? "" : " or " + cc) + " (" +
           detail + ")" + notSent + "Check the address and try again.";
  }
  return "The mail server " + host + " did not accept the card (" + detail + ")" + notSent +
         "Check the mail settings in " + file + " and try again.";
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
      throw MailError(SmtpFailureMessage(outcome, session, to, cc));
  }
}

}  // namespace lumigram
