#include "output/web_mail.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "output/mail_client.h"
#include "output/mail_settings.h"

namespace lumigram {

namespace {

constexpr char kInboxPath[] = "/mail/u/0/";
constexpr char kInboxFragment[] = "inbox";

QUrl InboxUrl(const std::string& host) {
  QUrl url;
  url.setScheme("https");
  if (IsHostName(host)) url.setHost(QString::fromStdString(host), QUrl::StrictMode);
  url.setPath(kInboxPath);
  url.setFragment(kInboxFragment);
  if (url.host().isEmpty() || !url.isValid()) {
    throw MailError("The web mail host \"" + host + "\" is not a host name. Correct webmail/host in the mail settings.");
  }
  return url;
}

}  // namespace

std::string WebMailInboxUrl(const std::string& host) { return InboxUrl(host).toString().toStdString(); }

void OpenWebMail(const std::string& host) {
  const QUrl url = InboxUrl(host);
  if (!QDesktopServices::openUrl(url)) {
    throw MailError("The web mail page " + url.toString().toStdString() +
                    " could not be opened: no web browser could be started. Set a default browser for this desktop, "
                    "or open the page in a browser by hand.");
  }
}

}  // namespace lumigram
