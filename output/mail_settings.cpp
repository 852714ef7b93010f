// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/mail_settings.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cctype>
#include <optional>

#include "output/mail_client.h"
#include "output/settings_text.h"
#include "platform/files/atomic_file.h"

namespace lumigram {

namespace {

// Reads the mail settings from an INI file into a MailSettings and answers questions about hosts
// and ports. LoadMailSettings first checks the file as a whole, then refuses any password key, and
// only then takes the values one by one; the first problem ends the load with a MailError naming
// the file. Settings left out keep their defaults, and a port of 0 means that SmtpPort picks one
// to suit the kind of TLS. IsHostName and IsLoopbackHost judge the text alone and look nothing up.
constexpr int kSmtpsPort = 465;
constexpr int kSubmissionPort = 587;
constexpr int kPlainSmtpPort = 25;

bool IsAsciiAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

std::string Lower(std::string text) {
  // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned char
  // first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A value as text. The INI format splits values at commas into a list; such a
// value is joined back.
std::string Text(const QSettings& settings, const char* key) {
  const QVariant value = settings.value(key);
  // A value written as Anna,Bob arrives as a list of two and becomes "Anna, Bob"; the spacing
  // typed around the comma is not kept. A missing key gives an empty string below, which the
  // callers take as not set.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(", ").trimmed().toStdString();
  return value.toString().trimmed().toStdString();
}

// The value of up to five decimal digits; 0 for anything else.
int WholeNumber(const std::string& text) {
  // Five digits are at most 99999, so std::stoi can neither overflow nor throw. "-5", "2.5" and
  // "100000" all give 0, which the callers' range checks refuse just like a typed 0.
  const bool digits =
      !text.empty() && text.size() <= 5 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  return digits ? std::stoi(text) : 0;
}

constexpr char kNotAHostName[] = QT_TRANSLATE_NOOP("MailSettings", "is not a host name");

// The settings' words in the desktop's language.
QString Words(const char* text) { return QCoreApplication::translate("MailSettings", text); }
QString Q(const std::filesystem::path& file) { return QString::fromStdString(file.string()); }

// problem: what is wrong with the value, already in the desktop's language.
[[noreturn]] void BadValue(const std::filesystem::path& file, const char* key, const QString& problem) {
  throw MailError(QCoreApplication::translate(
                      "MailSettings", "The mail setting %1 in %2 %3. Correct it (%4 shows an example) and try again.")
                      .arg(QString::fromUtf8(key), Q(file), problem, Words(kMailSettingsHelp))
                      .toStdString());
}

// Four decimal numbers 0..255 joined by dots; writes them to octets.
bool ParseIpv4(std::string_view host, int (&octets)[4]) {
  int n = 0;
  std::size_t start = 0;
  for (int k = 0; k < 4; ++k) {
    // The first three parts end at a dot and the fourth takes all that is left. "1.2.3" fails for
    // want of a third dot; in "1.2.3.4.5" the fourth part is "4.5", whose dot fails the digit
    // check.
    const std::size_t end = k < 3 ? host.find('.', start) : host.size();
    if (end == std::string_view::npos) return false;
    const std::string_view part = host.substr(start, end - start);
    // Three digits at most keep n at 999 or below, so it cannot overflow before the test against
    // 255.
    if (part.empty() || part.size() > 3) return false;
    n = 0;
    for (char c : part) {
      if (c < '0' || c > '9') return false;
      n = n * 10 + (c - '0');
    }
    if (n > 255) return false;
    // Octets are written as they are parsed, so after a false result the array may be partly
    // filled and must not be used.
    octets[k] = n;
    start = end + 1;
  }
  return start == host.size() + 1;
}

// Throws MailError naming file unless it is a readable text file of settings.
void CheckIsSettingsFile(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadRegularFile(file, kMaxSettingsFileBytes, Links::kFollowed);
  std::error_code error;
  QString problem;
  // Asked before the result of the read, so that a folder is called a folder and not a file that
  // could not be read.
  if (!std::filesystem::is_regular_file(file, error)) {
    problem = Words(QT_TRANSLATE_NOOP("MailSettings", "is not a file (it is a folder or a device)"));
  } else if (!text) {
    problem = std::filesystem::file_size(file, error) > kMaxSettingsFileBytes
                  ? QString::fromStdString(SettingsTooBigProblem())
                  : Words(QT_TRANSLATE_NOOP("MailSettings", "could not be read"));
  } else {
    problem = QString::fromStdString(SettingsTextProblem(*text));
  }
  // An empty problem is the sign of success; SettingsTextProblem's answer for the text read is
  // judged here too.
  if (problem.isEmpty()) return;
  throw MailError(QCoreApplication::translate("MailSettings",
                                              "The mail settings file %1 %2. Correct it like the example in %3, or "
                                              "move it away to send with the desktop's mail program.")
                      .arg(Q(file), problem, Words(kMailSettingsHelp))
                      .toStdString());
}

}  // namespace

std::filesystem::path MailSettingsPath() {
  // On a Linux desktop this is usually ~/.config, giving ~/.config/lumigram/lumigram.conf. The
  // path is only put together here; nothing is created.
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return std::filesystem::path(config.toStdString()) / "lumigram" / "lumigram.conf";
}

MailSettings LoadMailSettings(const std::filesystem::path& file) {
  MailSettings result;
  result.smtp.file = file;
  std::error_code error;
  // Having no settings file is no error: the result holds the defaults, with smtp.file already set
  // so that later messages can name the place.
  if (!std::filesystem::exists(file, error)) return result;

  // Must come before QSettings, whose status tells only that access or format failed, not what is
  // wrong with the file.
  CheckIsSettingsFile(file);
  const QSettings settings(QString::fromStdString(file.string()), QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) {
    throw MailError(QCoreApplication::translate("MailSettings",
                                                "The mail settings file %1 could not be read. Check that it is a "
                                                "readable text file like the example in %2.")
                        .arg(Q(file), Words(kMailSettingsHelp))
                        .toStdString());
  }
  // allKeys gives full names with their group, such as "smtp/host", so every group of the file is
  // searched. This runs before any value is read: a file with a password key is refused whatever
  // else it holds.
  for (const QString& key : settings.allKeys()) {
    if (!IsPasswordKey(key.toStdString())) continue;
    const std::string name = key.toStdString();
    // BadValue takes a pointer, so name must outlive the call; it does not return, so the first
    // such key ends the load.
    BadValue(file, name.c_str(),
             Words(QT_TRANSLATE_NOOP("MailSettings",
                                     "holds a password, which is never read from a file. Delete that line; the "
                                     "password comes from the environment variable LUMIGRAM_SMTP_PASSWORD or is "
                                     "asked for when sending")));
  }

  SmtpSettings& smtp = result.smtp;
  smtp.host = Text(settings, "smtp/host");
  // An empty host passes and is left to the caller. An IPv6 address is accepted bare, as "::1";
  // with square brackets it is refused.
  if (!smtp.host.empty() && !IsHostName(smtp.host)) BadValue(file, "smtp/host", Words(kNotAHostName));

  const std::string port = Text(settings, "smtp/port");
  if (!port.empty()) {
    smtp.port = WholeNumber(port);
    // WholeNumber lets 99999 through, so the upper bound is needed. Refusing 0 keeps that value
    // free to mean "not set" in SmtpPort.
    if (smtp.port < 1 || smtp.port > 65535) {
      BadValue(file, "smtp/port", Words(QT_TRANSLATE_NOOP("MailSettings", "must be a number from 1 to 65535")));
    }
  }

  const std::string timeout = Text(settings, "smtp/timeout");
  if (!timeout.empty()) {
    smtp.timeoutSeconds = WholeNumber(timeout);
    if (smtp.timeoutSeconds < 1 || smtp.timeoutSeconds > kMaxSmtpTimeoutSeconds) {
      BadValue(file, "smtp/timeout",
               Words(QT_TRANSLATE_NOOP("MailSettings", "must be a number of seconds from 1 to %1"))
                   .arg(kMaxSmtpTimeoutSeconds));
    }
  }

  const std::string rate = Text(settings, "smtp/rate");
  if (!rate.empty()) {
    smtp.ratePerMinute = WholeNumber(rate);
    if (smtp.ratePerMinute < 1 || smtp.ratePerMinute > kMaxSmtpRatePerMinute) {
      BadValue(file, "smtp/rate",
               Words(QT_TRANSLATE_NOOP("MailSettings", "must be a number of messages a minute from 1 to %1"))
                   .arg(kMaxSmtpRatePerMinute));
    }
  }

  const std::string tls = Lower(Text(settings, "smtp/tls"));
  // With no value the connection uses TLS from the start; going without encryption takes an
  // explicit "none". Case does not matter, as the value was lowered above.
  if (tls.empty() || tls == "smtps") {
    smtp.tls = SmtpSecurity::kSmtps;
  } else if (tls == "starttls") {
    smtp.tls = SmtpSecurity::kStartTls;
  } else if (tls == "none") {
    smtp.tls = SmtpSecurity::kNone;
  } else {
    BadValue(file, "smtp/tls", Words(QT_TRANSLATE_NOOP("MailSettings", "must be smtps, starttls or none")));
  }

  // Both are taken as written, with no check at this point.
  smtp.user = Text(settings, "smtp/user");
  smtp.from = Text(settings, "smtp/from");

  const std::string webmail = Text(settings, "webmail/host");
  if (!webmail.empty()) {
    if (!IsHostName(webmail)) BadValue(file, "webmail/host", Words(kNotAHostName));
    result.webmailHost = webmail;
  }
  return result;
}

int SmtpPort(const SmtpSettings& smtp) {
  // A port from the settings wins over the choice by TLS: starttls with port 2525 gives 2525, and
  // without a port 587.
  if (smtp.port != 0) return smtp.port;
  switch (smtp.tls) {
    case SmtpSecurity::kSmtps:
      return kSmtpsPort;
    case SmtpSecurity::kStartTls:
      return kSubmissionPort;
    case SmtpSecurity::kNone:
      return kPlainSmtpPort;
  }
  // Reached only when tls holds none of the three values above.
  return kSmtpsPort;
}

bool IsHostName(std::string_view host) {
  if (host.empty() || host.size() > 253) return false;
  if (host.find(':') != std::string_view::npos) {
    // A colon marks an IPv6 address. Only its characters are checked, not the number or length of
    // its groups.
    return std::all_of(host.begin(), host.end(), [](char c) { return IsHexDigit(c) || c == ':' || c == '.'; });
  }
  // One closing dot, as in "example.org.", is allowed. For "." alone nothing remains, and the
  // empty label is refused below.
  if (host.back() == '.') host.remove_suffix(1);
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = host.find('.', start);
    // Without a further dot the count is npos, which takes the rest of the host. "a..b" yields "a"
    // and then an empty label, which fails. An IPv4 address passes as four labels of digits.
    const std::string_view label = host.substr(start, dot == std::string_view::npos ? dot : dot - start);
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    if (!std::all_of(label.begin(), label.end(), [](char c) { return IsAsciiAlnum(c) || c == '-'; })) return false;
    if (dot == std::string_view::npos) return true;
    start = dot + 1;
  }
}

bool IsLoopbackHost(std::string_view host) {
  const std::string name = Lower(std::string(host));
  // Compared as text, so other spellings of the IPv6 loopback address give false.
  if (name == "localhost" || name == "localhost." || name == "::1" || name == "0:0:0:0:0:0:0:1") return true;
  int octets[4];
  return ParseIpv4(name, octets) && octets[0] == 127;
}

}  // namespace lumigram
