// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/desktop_mail_client.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include "output/desktop_program.h"
#include "output/mail_settings.h"
#include "platform/files/folders.h"

namespace lumigram {

namespace {

constexpr char kComposer[] = "xdg-email";

// xdg-email's exit codes.
constexpr int kFileMissing = 2;
constexpr int kNoMailProgram = 3;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A failure whose way out is a mail server in the settings: the command line
// names the file, the window Preferences.
MailError OrSetUpAServer(const QString& reason, const std::string& settings) {
  const QString help = QCoreApplication::translate("MailSettings", kMailSettingsHelp);
  return MailError(
      QCoreApplication::translate("DesktopMailClient", "%1, or set up a mail server in %2 as %3 shows.")
          .arg(reason, Q(settings), help)
          .toStdString(),
      {QCoreApplication::translate("DesktopMailClient", "%1, or set up a mail server in Preferences.")
           .arg(reason)
           .toStdString(),
       "", "smtp/host", false});
}

// The user's words for how xdg-email ended; nullopt when it succeeded.
std::optional<MailError> ComposerFailure(const ProgramOutcome& outcome, const std::string& settings) {
  if (outcome.Succeeded()) return std::nullopt;
  if (!outcome.started) {
    return OrSetUpAServer(
        QCoreApplication::translate("DesktopMailClient",
                                    "The mail composer xdg-email could not be started, so the card was not sent. Check "
                                    "that xdg-utils is installed"),
        settings);
  }
  if (outcome.exited && outcome.exitCode == kNoMailProgram) {
    return OrSetUpAServer(
        QCoreApplication::translate("DesktopMailClient",
                                    "No mail program is set up on this desktop, so the card was not sent. Choose a "
                                    "default mail program"),
        settings);
  }
  if (outcome.exited && outcome.exitCode == kFileMissing) {
    return MailError(QCoreApplication::translate("DesktopMailClient",
                                                 "The mail composer could not find the card file, so the card was "
                                                 "not sent. Save the card and try again.")
                         .toStdString());
  }
  return OrSetUpAServer(
      QCoreApplication::translate("DesktopMailClient",
                                  "The mail composer (xdg-email) failed, so the card was not sent. Check the desktop's "
                                  "default mail program"),
      settings);
}

// The Categories of a desktop entry (its [Desktop Entry] group); empty when
// it cannot be read.
QStringList DesktopEntryCategories(const QString& file) {
  QFile entry(file);
  if (!entry.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  bool inEntry = false;
  while (!entry.atEnd()) {
    const QString line = QString::fromUtf8(entry.readLine()).trimmed();
    if (line.startsWith('[')) inEntry = line == "[Desktop Entry]";
    if (inEntry && line.startsWith("Categories=")) return line.mid(11).split(';', Qt::SkipEmptyParts);
  }
  return {};
}

}  // namespace

bool MailProgramIsBrowser() {
  const QString query = QStandardPaths::findExecutable("xdg-mime");
  if (query.isEmpty()) return false;
  QProcess process;
  process.start(query, {"query", "default", "x-scheme-handler/mailto"});
  if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit) return false;
  if (process.exitCode() != 0) return false;
  const QString handler = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
  if (handler.isEmpty()) return true;  // none set: xdg-email opens the mailto: link in the browser
  // The entry where the desktop finds it: an id "vendor-name.desktop" may
  // also lie in the subfolder "vendor/".
  QStringList names{handler};
  for (qsizetype dash = handler.indexOf('-'); dash > 0; dash = handler.indexOf('-', dash + 1)) {
    names << QString(handler).replace(dash, 1, '/');
  }
  for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
    for (const QString& name : names) {
      if (QFile::exists(folder + "/" + name)) return DesktopEntryCategories(folder + "/" + name).contains("WebBrowser");
    }
  }
  return false;
}

DesktopMailClient::DesktopMailClient(std::filesystem::path settingsFile, ComposerFinished finished)
    : settingsFile_(std::move(settingsFile)), finished_(std::move(finished)) {}

void DesktopMailClient::Send(const MailMessage& message) {
  const std::string to = CheckedAddress(message.to, AddressField::kFriend, true);
  const std::string cc = CheckedAddress(message.cc, AddressField::kCc, true);
  const std::string settings = DisplayName(settingsFile_);

  const QString program = QStandardPaths::findExecutable(kComposer);
  if (program.isEmpty()) {
    throw OrSetUpAServer(
        QCoreApplication::translate("DesktopMailClient",
                                    "No mail server is set up and the desktop's mail composer (xdg-email) was not "
                                    "found, so the card was not sent. Install xdg-utils"),
        settings);
  }

  // Each value is one argument of its option, so no text typed can become an
  // option; xdg-email rejects an empty option value, so those are left out.
  QStringList arguments{"--utf8"};
  if (!cc.empty()) arguments << "--cc" << Q(cc);
  if (!message.subject.empty()) arguments << "--subject" << Q(message.subject);
  if (!message.body.empty()) arguments << "--body" << Q(message.body);
  // A mail program given a body of text takes the picture its HTML form
  // shows as an attachment.
  std::vector<std::filesystem::path> attachments = message.attachments;
  if (!message.html.empty()) attachments.insert(attachments.begin(), message.shown);
  for (const std::filesystem::path& attachment : attachments) {
    arguments << "--attach" << QString::fromStdString(attachment.string());
  }
  if (!to.empty()) arguments << "--to" << Q(to);

  RunDesktopProgram(program, arguments, [program, settings, finished = finished_](const ProgramOutcome& outcome) {
    LogProgramOutput(program, outcome.standardError);
    if (!outcome.error.empty()) LogProgramOutput(program, outcome.error);
    const std::optional<MailError> failure = ComposerFailure(outcome, settings);
    if (finished) finished(failure);
  });
}

}  // namespace lumigram
