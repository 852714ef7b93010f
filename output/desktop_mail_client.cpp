#include "output/desktop_mail_client.h"

#include "output/mail_settings.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <memory>

namespace lumigram {

namespace {

constexpr char kComposer[] = "xdg-email";
// xdg-email returns once the composer is open; some mail programs keep it
// until they close. After this long the composer counts as open.
constexpr int kComposerStartMs = 15000;
constexpr int kStderrShown = 300;

// xdg-email's exit codes.
constexpr int kFileMissing = 2;
constexpr int kNoMailProgram = 3;

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

DesktopMailClient::DesktopMailClient(std::filesystem::path settingsFile) : settingsFile_(std::move(settingsFile)) {}

void DesktopMailClient::Send(const MailMessage& message) {
  const std::string to = CheckedAddress(message.to, "friend's e-mail address", true);
  const std::string cc = CheckedAddress(message.cc, "cc address", true);

  const QString program = QStandardPaths::findExecutable(kComposer);
  if (program.isEmpty()) {
    throw MailError("No mail server is set up and the desktop's mail composer (xdg-email) was not found, so the card "
                    "was not sent. Install xdg-utils, or set up a mail server in " + settingsFile_.string() +
                    " as " + kMailSettingsHelp + " shows.");
  }

  // Each value is one argument of its option, so no text typed can become an
  // option; xdg-email rejects an empty option value, so those are left out.
  QStringList arguments{"--utf8"};
  if (!cc.empty()) arguments << "--cc" << Q(cc);
  if (!message.subject.empty()) arguments << "--subject" << Q(message.subject);
  if (!message.body.empty()) arguments << "--body" << Q(message.body);
  for (const std::filesystem::path& attachment : message.attachments) {
    arguments << "--attach" << QString::fromStdString(attachment.string());
  }
  if (!to.empty()) arguments << "--to" << Q(to);

  auto process = std::make_unique<QProcess>();
  process->setProcessChannelMode(QProcess::ForwardedOutputChannel);
  process->start(program, arguments);
  if (!process->waitForStarted()) {
    throw MailError("The mail composer " + program.toStdString() + " could not be started (" +
                    process->errorString().toStdString() + "), so the card was not sent. Check xdg-utils.");
  }
  if (!process->waitForFinished(kComposerStartMs)) {
    // Still running: the mail program holds it. Let it live on its own.
    QProcess* running = process.release();
    QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
    return;
  }
  if (process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0) return;

  const QString said = QString::fromLocal8Bit(process->readAllStandardError()).trimmed().left(kStderrShown);
  const std::string detail = said.isEmpty() ? "" : " (" + said.toStdString() + ")";
  if (process->exitStatus() == QProcess::NormalExit && process->exitCode() == kNoMailProgram) {
    throw MailError("No mail program is set up on this desktop" + detail +
                    ", so the card was not sent. Choose a default mail program, or set up a mail server in " +
                    settingsFile_.string() + " as " + kMailSettingsHelp + " shows.");
  }
  if (process->exitStatus() == QProcess::NormalExit && process->exitCode() == kFileMissing) {
    throw MailError("The mail composer could not find the card file" + detail +
                    ", so the card was not sent. Save the card and try again.");
  }
  throw MailError("The mail composer (xdg-email) failed" + detail +
                  ", so the card was not sent. Check the desktop's default mail program, or set up a mail server in " +
                  settingsFile_.string() + " as " + kMailSettingsHelp + " shows.");
}

}  // namespace lumigram
