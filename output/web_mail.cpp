// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/web_mail.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

#include "output/desktop_program.h"
#include "output/mail_settings.h"

namespace lumigram {

namespace {

constexpr char kInboxPath[] = "/mail/u/0/";
constexpr char kInboxFragment[] = "inbox";
constexpr char kOpener[] = "xdg-open";

QUrl InboxUrl(const std::string& host) {
  QUrl url;
  url.setScheme("https");
  // A name that fails the check is never set, which leaves the host empty; the test below then
  // catches it together with a host that QUrl itself rejects in strict mode.
  if (IsHostName(host)) url.setHost(QString::fromStdString(host), QUrl::StrictMode);
  url.setPath(kInboxPath);
  url.setFragment(kInboxFragment);
  if (url.host().isEmpty() || !url.isValid()) {
    const QString name = QString::fromStdString(host);
    throw MailError(
        QCoreApplication::translate("WebMail",
                                    "The web mail host \"%1\" is not a host name. "
                                    "Correct webmail/host in the mail settings.")
            .arg(name)
            .toStdString(),
        {QCoreApplication::translate("WebMail",
                                     "The web mail host \"%1\" is not a host name. Correct it in Preferences.")
             .arg(name)
             .toStdString(),
         "", "webmail/host", false});
  }
  return url;
}

MailError NoBrowser(const QUrl& url) {
  return MailError(QCoreApplication::translate("WebMail",
                                               "The web mail page %1 could not be opened: no web browser could be "
                                               "started. Set a default browser for this desktop, or open the page in "
                                               "a browser by hand.")
                       .arg(url.toString())
                       .toStdString(),
                   {.retry = true});
}

}  // namespace

std::string WebMailInboxUrl(const std::string& host) { return InboxUrl(host).toString().toStdString(); }

namespace {

// Asks the desktop to open url: xdg-open where it is on PATH, without being
// waited for; else the desktop's own opener. opened hears failed's failure
// when nothing took it.
void OpenWithDesktop(const QUrl& url, std::function<MailError()> failed, WebMailOpened opened) {
  const QString opener = QStandardPaths::findExecutable(kOpener);
  if (opener.isEmpty()) {
    const bool taken = QDesktopServices::openUrl(url);
    // The explicit optional gives both branches of the conditional a common type; nullopt and a
    // bare MailError have none.
    if (opened) opened(taken ? std::nullopt : std::optional<MailError>(failed()));
    return;
  }
  // Captured by value, since the program is not waited for and the callback may run after this
  // function's own variables are gone.
  const auto ended = [opener, failed, opened](const ProgramOutcome& outcome) {
    // Logged whether or not the program succeeded, since a warning may explain a page that opened
    // wrongly.
    LogProgramOutput(opener, outcome.standardError);
    if (!outcome.error.empty()) LogProgramOutput(opener, outcome.error);
    if (opened) opened(outcome.Succeeded() ? std::nullopt : std::optional<MailError>(failed()));
  };
  // The fully encoded form keeps the argument plain ASCII, with spaces and other special
  // characters as %XX.
  RunDesktopProgram(opener, {url.toString(QUrl::FullyEncoded)}, ended);
}

}  // namespace

// The address is built first, so a bad host throws before any program starts, and opened is then
// not called.
void OpenWebMail(const std::string& host, WebMailOpened opened) {
  const QUrl url = InboxUrl(host);
  OpenWithDesktop(url, [url] { return NoBrowser(url); }, std::move(opened));
}

void ShowFileInFolder(const std::filesystem::path& file, WebMailOpened opened) {
  const std::string folder = file.parent_path().string();
  // fromLocalFile makes a file: URL and escapes characters such as "#" and "%" in the folder's
  // name, which would otherwise be read as URL syntax. The folder alone is passed on, so the file
  // is not selected in it.
  OpenWithDesktop(QUrl::fromLocalFile(QString::fromStdString(folder)), [folder] {
    return MailError(QCoreApplication::translate("WebMail",
                                                 "The folder %1 could not be shown: no file manager could be "
                                                 "started. Open it by hand.")
                         .arg(QString::fromStdString(folder))
                         .toStdString());
  }, std::move(opened));
}

}  // namespace lumigram
