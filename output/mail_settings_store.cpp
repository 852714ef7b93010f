// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/mail_settings_store.h"

#include <QCoreApplication>
#include <QSettings>
#include <QString>

#include "output/mail_client.h"
#include "platform/files/folders.h"

namespace lumigram {

namespace {

// Sets key to value, or removes it when value is the default.
void SetOrRemove(QSettings& settings, const char* key, const QVariant& value, bool isDefault) {
  if (isDefault) {
    // A default is removed, not skipped: skipping would leave an earlier value in the file, and
    // the next load would bring it back.
    settings.remove(key);
  } else {
    settings.setValue(key, value);
  }
}

}  // namespace

const char* SecurityName(SmtpSecurity tls) {
  switch (tls) {
    case SmtpSecurity::kStartTls:
      return "starttls";
    case SmtpSecurity::kNone:
      return "none";
    case SmtpSecurity::kSmtps:
      // The default mode shares the return after the switch, so every path returns a word. With no
      // default label, a compiler can warn when a new mode has no case here.
      break;
  }
  return "smtps";
}

void StoreMailSettings(const MailSettings& mail, const std::filesystem::path& file) {
  QSettings settings(QString::fromStdString(file.string()), QSettings::IniFormat);
  const SmtpSettings& smtp = mail.smtp;
  SetOrRemove(settings, "smtp/host", QString::fromStdString(smtp.host), smtp.host.empty());
  // Port 0 stands for the default port of the security mode. With no key stored, a later change
  // from smtps to starttls moves the port from 465 to 587 by itself.
  SetOrRemove(settings, "smtp/port", smtp.port, smtp.port == 0);
  SetOrRemove(settings, "smtp/tls", SecurityName(smtp.tls), smtp.tls == SmtpSecurity::kSmtps);
  SetOrRemove(settings, "smtp/user", QString::fromStdString(smtp.user), smtp.user.empty());
  SetOrRemove(settings, "smtp/from", QString::fromStdString(smtp.from), smtp.from.empty());
  // ratePerMinute is not written, so a rate line already in the file stays as it is.
  SetOrRemove(settings, "smtp/timeout", smtp.timeoutSeconds, smtp.timeoutSeconds == kDefaultSmtpTimeoutSeconds);
  SetOrRemove(settings, "webmail/host", QString::fromStdString(mail.webmailHost),
              mail.webmailHost.empty() || mail.webmailHost == kDefaultWebMailHost);
  // Writes now instead of in the destructor, because status() can report a failed write only after
  // the attempt.
  settings.sync();
  if (settings.status() != QSettings::NoError) {
    throw MailError(QCoreApplication::translate("MailSettings",
                                                "The settings could not be written to %1. Make sure you may write to "
                                                "that folder, then try again.")
                        .arg(QString::fromStdString(DisplayName(file)))
                        .toStdString());
  }
}

}  // namespace lumigram
