// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/smtp_mail_client.h"

#include <cstring>
#include <optional>
#include <system_error>

#include <QCoreApplication>
#include <QString>

#include "output/mail_address.h"

namespace lumigram {

namespace {

// Sends one card by SMTP and turns a failed delivery into a MailError with advice. Send checks the
// sender, the addresses and the files, then has an SmtpSession deliver and acts on the fate it
// reports; only an accepted card returns normally. For a refusal the cause is sought from the
// particular to the general: first libcurl's result code, then the server's reply code, then
// libcurl's error text, and last a general sentence. Failure builds both wordings of such an
// error, one for the settings file and one for Preferences.
constexpr long kNeedsLoginCode = 530;

// Qt's words as the errors carry them, and back.
std::string Text(const QString& text) { return text.toStdString(); }
QString Words(const std::string& text) { return QString::fromStdString(text); }

// The card shown and every attachment must be files before anything is sent.
void CheckAttachments(const MailMessage& message) {
  std::vector<std::filesystem::path> files = message.attachments;
  if (!message.html.empty()) files.push_back(message.shown);
  for (const std::filesystem::path& attachment : files) {
    std::error_code error;
    // With the error_code overload a path that cannot be examined gives false instead of a
    // filesystem exception, so it ends in the same MailError as a missing file. Folders are
    // refused here too.
    if (!std::filesystem::is_regular_file(attachment, error)) {
      throw MailError(Text(QCoreApplication::translate(
                               "SmtpMailClient",
                               "The card file %1 is missing, so the card was not sent. Save the card and try again.")
                               .arg(Words(attachment.string()))));
    }
  }
}

// A failure as the command line shows it (the settings file named) and as the
// window does (Preferences, the library's words apart).
MailError Failure(const QString& reason, const QString& fileAdvice, const QString& windowAdvice,
                  const std::string& details, const std::string& setting, bool retry) {
  // The texts go in by one arg call, which fills the places in a single pass: a server's reply
  // that holds "%3" stays as it is, where chained calls would replace it. Empty details leave out
  // the brackets.
  const QString line =
      details.empty()
          ? QCoreApplication::translate("SmtpMailClient", "%1; the card was not sent. %2").arg(reason, fileAdvice)
          : QCoreApplication::translate("SmtpMailClient", "%1 (%2); the card was not sent. %3")
                .arg(reason, Words(details), fileAdvice);
  const QString sentence = QCoreApplication::translate("SmtpMailClient", "%1. %2").arg(reason, windowAdvice);
  // setting is the key that the advice is about, and is empty when no setting is to blame, as for
  // an unreadable card file or a refused address.
  return MailError(Text(line), {Text(sentence), details, setting, retry});
}

// A failure of the connection, the login or the encryption, from libcurl's
// result; nullopt for a failure of another kind.
std::optional<MailError> ConnectionFailure(const SmtpOutcome& outcome, const SmtpSession& session) {
  const SmtpSettings& settings = session.settings();
  const QString host = Words(settings.host);
  // server goes into the sentences whose advice names the port or the encryption as well, host
  // into those where only the name or the login matters.
  const QString server = Words(session.server());
  const QString file = Words(settings.file.string());
  const std::string& detail = outcome.detail;
  const int timeout = static_cast<int>(settings.timeoutSeconds);
  const QString passwordVariable =
      QString::fromLatin1(kSmtpPasswordVariable.data(), static_cast<qsizetype>(kSmtpPasswordVariable.size()));
  switch (outcome.result) {
    case CURLE_COULDNT_RESOLVE_HOST:
      return Failure(
          QCoreApplication::translate("SmtpMailClient", "The mail server %1 could not be found").arg(host),
          QCoreApplication::translate("SmtpMailClient",
                                      "Check smtp/host in %1 and the network connection, then try again.")
              .arg(file),
          QCoreApplication::translate("SmtpMailClient",
                                      "Check the mail server's name in Preferences and the network connection, then "
                                      "try again."),
          detail, "smtp/host", true);
    case CURLE_COULDNT_CONNECT:
      return Failure(
          QCoreApplication::translate("SmtpMailClient", "The mail server %1 could not be reached").arg(server),
          QCoreApplication::translate("SmtpMailClient",
                                      "Check smtp/host and smtp/port in %1 and the network connection, then try "
                                      "again.")
              .arg(file),
          QCoreApplication::translate("SmtpMailClient",
                                      "Check the mail server and its port in Preferences and the network connection, "
                                      "then try again."),
          detail, "smtp/host", true);
    // The details stay empty, as the sentence already says it all: with a timeout of 30 it reads
    // "did not answer within 30 second(s)" when untranslated.
    case CURLE_OPERATION_TIMEDOUT:
      return Failure(
          QCoreApplication::translate("SmtpMailClient", "The mail server %1 did not answer within %n second(s)",
                                      nullptr, timeout)
              .arg(server),
          QCoreApplication::translate("SmtpMailClient",
                                      "Check smtp/host and smtp/port in %1 and the network connection, then try "
                                      "again. For a slow server, raise smtp/timeout there.")
              .arg(file),
          QCoreApplication::translate("SmtpMailClient",
                                      "Check the mail server and its port in Preferences and the network connection, "
                                      "then try again. For a slow server, wait longer there."),
          "", "smtp/timeout", true);
    // The password may be mistyped as well as the user name wrong, so the advice names both and
    // retry is true: the same settings may work the next time.
    case CURLE_LOGIN_DENIED:
      return Failure(
          QCoreApplication::translate("SmtpMailClient", "The mail server %1 refused the login of %2")
              .arg(host, Words(settings.user)),
          QCoreApplication::translate("SmtpMailClient",
                                      "Check smtp/user in %1 and the password (typed, or in %2), then try again.")
              .arg(file, passwordVariable),
          QCoreApplication::translate("SmtpMailClient",
                                      "Check the login in Preferences and the password (typed, or in %1), then try "
                                      "again.")
              .arg(passwordVariable),
          detail, "smtp/user", true);
    // Trying again with the same settings would meet the same server without STARTTLS, so retry is
    // false.
    case CURLE_USE_SSL_FAILED:
      return Failure(
          QCoreApplication::translate("SmtpMailClient", "The mail server %1 does not offer encryption (STARTTLS)")
              .arg(server),
          QCoreApplication::translate("SmtpMailClient",
                                      "Set smtp/tls and smtp/port in %1 to the secure server your mail provider "
                                      "names.")
              .arg(file),
          QCoreApplication::translate("SmtpMailClient",
                                      "Set the encryption and the port in Preferences to the secure server your mail "
                                      "provider names."),
          "", "smtp/tls", false);
    case CURLE_PEER_FAILED_VERIFICATION:
      return Failure(
          QCoreApplication::translate("SmtpMailClient", "The mail server %1 could not prove its identity").arg(host),
          QCoreApplication::translate("SmtpMailClient",
                                      "Check that smtp/host in %1 is your mail provider's server name.")
              .arg(file),
          QCoreApplication::translate("SmtpMailClient",
                                      "Check in Preferences that the mail server is your mail provider's server name."),
          detail, "smtp/host", false);
    case CURLE_SSL_CONNECT_ERROR:
      return Failure(
          QCoreApplication::translate("SmtpMailClient", "No secure connection to the mail server %1 could be made")
              .arg(server),
          QCoreApplication::translate("SmtpMailClient", "Check smtp/tls and smtp/port in %1.").arg(file),
          QCoreApplication::translate("SmtpMailClient", "Check the encryption and the port in Preferences."), detail,
          "smtp/tls", true);
    // A cancel by the user does not come here from Send, which deals with SmtpFate::kCancelled
    // before it asks for a reason from the result.
    case CURLE_READ_ERROR:
    case CURLE_ABORTED_BY_CALLBACK:  // the attachment's reader failed
      return Failure(
          QCoreApplication::translate("SmtpMailClient", "The card file could not be read while sending"),
          QCoreApplication::translate("SmtpMailClient", "Save the card and try again."),
          QCoreApplication::translate("SmtpMailClient", "Save the card and try again."), detail, "", true);
    default:
      return std::nullopt;
  }
}

// Why the server did not take the card, from its reply.
MailError RefusalFailure(const SmtpOutcome& outcome, const SmtpSession& session, const std::string& to,
                         const std::string& cc) {
  // Comes first, as a refused login may carry a reply code of 400 or more too, and would otherwise
  // be worded as a refusal of the card.
  if (std::optional<MailError> connection = ConnectionFailure(outcome, session)) return *connection;
  // The server's own words when it refused, libcurl's otherwise.
  const std::string detail =
      outcome.code >= 400
          ? Text(QCoreApplication::translate("SmtpMailClient", "it answered \"%1\"").arg(Words(outcome.reply)))
          : outcome.detail;
  const QString host = Words(session.settings().host);
  const QString file = Words(session.settings().file.string());
  // Tested before the recipients, since a server may ask for a login only in answer to RCPT;
  // blaming the address would then mislead.
  if (outcome.code == kNeedsLoginCode) {
    return Failure(
        QCoreApplication::translate("SmtpMailClient", "The mail server %1 asks for a login").arg(host),
        QCoreApplication::translate("SmtpMailClient", "Set smtp/user in %1 to your account name.").arg(file),
        QCoreApplication::translate("SmtpMailClient", "Set the login in Preferences to your account name."), "",
        "smtp/user", false);
  }
  // libcurl begins its error text with the command that was refused, as in "RCPT failed: 550".
  // strncmp stops at the end of a shorter text, so an empty detail simply does not match.
  if (std::strncmp(outcome.detail.c_str(), "RCPT", 4) == 0) {
    // The test above does not tell which of the two addresses was refused, so both are named when
    // there is a cc.
    const QString refused =
        cc.empty() ? QCoreApplication::translate("SmtpMailClient", "The mail server %1 refused the address %2")
                         .arg(host, Words(to))
                   : QCoreApplication::translate("SmtpMailClient", "The mail server %1 refused the address %2 or %3")
                         .arg(host, Words(to), Words(cc));
    const QString again = QCoreApplication::translate("SmtpMailClient", "Check the address and try again.");
    return Failure(refused, again, again, detail, "", false);
  }
  return Failure(
      QCoreApplication::translate("SmtpMailClient", "The mail server %1 did not accept the card").arg(host),
      QCoreApplication::translate("SmtpMailClient", "Check the mail settings in %1 and try again.").arg(file),
      QCoreApplication::translate("SmtpMailClient", "Check the mail settings in Preferences and try again."), detail,
      "smtp/host", true);
}

}  // namespace

std::string SmtpFailureMessage(const SmtpOutcome& outcome, const SmtpSession& session, const std::string& to,
                               const std::string& cc) {
  // The returned string copies what() before the temporary MailError, which owns the text, is
  // gone.
  return RefusalFailure(outcome, session, to, cc).what();
}

// progress is kept as a plain pointer and not owned: its object has to live as long as Send may be
// called.
SmtpMailClient::SmtpMailClient(SmtpSettings settings, PasswordPrompt askPassword, SendProgress* progress)
    : settings_(std::move(settings)), askPassword_(std::move(askPassword)), progress_(progress) {}

void SmtpMailClient::Send(const MailMessage& message) {
  // What can be checked without the server goes first, so a bad address or a missing file throws
  // before a session exists or a password is asked for.
  CheckedSender(settings_);
  const std::string to = CheckedAddress(message.to, AddressField::kFriend, false);
  const std::string cc = CheckedAddress(message.cc, AddressField::kCc, true);
  CheckAttachments(message);

  SmtpSession session(settings_, askPassword_, progress_);
  // The converted domains are for the delivery only; the error sentences below use to and cc
  // unconverted. An empty cc skips the conversion and means no second recipient.
  const SmtpOutcome outcome = session.Deliver(WithAsciiDomain(to), cc.empty() ? cc : WithAsciiDomain(cc), message);
  switch (outcome.fate) {
    case SmtpFate::kAccepted:
      return;
    // Must stay apart from a refusal: advice to simply try again could bring the friend the card
    // twice.
    case SmtpFate::kUnknown:
      throw MailError(Text(QCoreApplication::translate(
                               "SmtpMailClient",
                               "The whole card went out to the mail server %1, but the conversation ended (%2) before "
                               "the server confirmed it, so whether it was delivered is unknown: it may have arrived. "
                               "Ask your friend or look in your sent mail before sending it again.")
                               .arg(Words(session.server()), Words(outcome.detail))));
    case SmtpFate::kCancelled:
      throw MailError(Text(QCoreApplication::translate("SmtpMailClient",
                                                       "The sending to the mail server %1 was cancelled; the card "
                                                       "was not sent. It stays saved; send it again when you like.")
                               .arg(Words(session.server()))));
    // Whatever fate is left counts as not taken, and the reason is worked out from the outcome.
    default:
      throw RefusalFailure(outcome, session, to, cc);
  }
}

}  // namespace lumigram
