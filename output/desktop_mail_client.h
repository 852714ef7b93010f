// Hands a message to the desktop's mail composer through xdg-email.
//
// The user's own mail program opens with the address, subject, body and
// attachments filled in; the user sends it from there. An empty address is
// allowed (the user fills it in there); any other address is checked first.
#pragma once

#include <filesystem>

#include "output/mail_client.h"

namespace lumigram {

class DesktopMailClient : public MailClient {
 public:
  // settingsFile is named in messages as the place to set up a server.
  explicit DesktopMailClient(std::filesystem::path settingsFile);

  // Runs xdg-email, found on PATH. Throws MailError when it is missing, when it
  // fails, or for an address of bad form.
  void Send(const MailMessage& message) override;

 private:
  std::filesystem::path settingsFile_;
};

}  // namespace lumigram
