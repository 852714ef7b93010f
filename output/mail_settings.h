// SPDX-License-Identifier: GPL-3.0-or-later
// The mail settings: the SMTP server to send through and the web mail host.
//
// They live in an INI file, by default ~/.config/lumigram/lumigram.conf
// ($XDG_CONFIG_HOME/lumigram/lumigram.conf when that is set):
//
//   [smtp]
//   host=smtp.example.com     ; empty or missing: use the desktop's mail composer
//   port=465                  ; default 465 (smtps), 587 (starttls), 25 (none)
//   tls=smtps                 ; smtps | starttls | none (none: loopback servers only)
//   user=mary@example.com     ; empty or missing: no login
//   from=mary@example.com     ; the sender; default: user, when it is an address
//   timeout=30                ; seconds to wait for the server: to connect, for
//                             ; each answer, with no progress while sending
//   rate=30                   ; lumigram-card --send: at most this many messages
//                             ; a minute (1 to 6000)
//
//   [webmail]
//   host=mail.google.com
//
// A password is never read from or written to this file: it comes from the
// environment variable LUMIGRAM_SMTP_PASSWORD or a prompt at send time.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <QtGlobal>

namespace lumigram {

// Where a user reads how the settings file is written, for messages (shown
// through QCoreApplication::translate("MailSettings", kMailSettingsHelp)).
inline constexpr char kMailSettingsHelp[] =
    QT_TRANSLATE_NOOP("MailSettings", "the manual page (man lumigram, MAIL SETTINGS)");
inline constexpr std::string_view kDefaultWebMailHost = "mail.google.com";
inline constexpr int kDefaultSmtpTimeoutSeconds = 30;
inline constexpr int kMaxSmtpTimeoutSeconds = 3600;
inline constexpr int kDefaultSmtpRatePerMinute = 30;
inline constexpr int kMaxSmtpRatePerMinute = 6000;

enum class SmtpSecurity {
  kSmtps,     // TLS from the first byte
  kStartTls,  // plain connection upgraded with STARTTLS, which must succeed
  kNone,      // no encryption: only for a server on this computer
};

struct SmtpSettings {
  std::string host;  // empty: no server set up
  int port = 0;      // 0: the default port of the security mode
  SmtpSecurity tls = SmtpSecurity::kSmtps;
  std::string user;  // empty: no login
  std::string from;  // empty: user
  int timeoutSeconds = kDefaultSmtpTimeoutSeconds;  // 1 .. kMaxSmtpTimeoutSeconds
  int ratePerMinute = kDefaultSmtpRatePerMinute;    // 1 .. kMaxSmtpRatePerMinute
  std::filesystem::path file;  // where they were read from, named in messages
};

struct MailSettings {
  SmtpSettings smtp;
  std::string webmailHost{kDefaultWebMailHost};
};

// ~/.config/lumigram/lumigram.conf, or below $XDG_CONFIG_HOME when set.
std::filesystem::path MailSettingsPath();

// Reads the settings; a missing file gives the defaults (no server, the
// default web mail host). Throws MailError naming the file and the key when a
// value is unusable: an unknown tls mode, a port outside 1..65535, a timeout
// outside 1..3600 seconds, a rate outside 1..6000 a minute, a host that is no
// host name, a password stored in the file (a key "password" in any section
// and any case); and when the file is no settings file at all (not text, or a
// line that is neither a [section], key=value nor a comment), rather than
// reading it as empty.
MailSettings LoadMailSettings(const std::filesystem::path& file);

// The port to connect to: the set one, else the default of the security mode.
int SmtpPort(const SmtpSettings& smtp);

// A DNS name (letters, digits, '-', dots), an IPv4 address or an IPv6
// address without brackets.
bool IsHostName(std::string_view host);

// localhost, 127.0.0.0/8 or ::1: the servers reached without leaving this
// computer.
bool IsLoopbackHost(std::string_view host);

}  // namespace lumigram
