// "send greetings - use GMAIL": opens the web mail inbox in the browser.
#pragma once

#include <string>

namespace lumigram {

// https://<host>/mail/u/0/#inbox. Throws MailError for a host that is no host
// name.
std::string WebMailInboxUrl(const std::string& host);

// Asks the desktop to open the inbox page in the default browser. Throws
// MailError when the desktop cannot open it.
void OpenWebMail(const std::string& host);

}  // namespace lumigram
