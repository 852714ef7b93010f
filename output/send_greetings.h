// "send greetings": mails the card to a friend.
#pragma once

#include <memory>

#include "output/mail_client.h"
#include "output/mail_settings.h"
#include "output/smtp_mail_client.h"

namespace lumigram {

struct Card;

// Saves the card exactly as the save button does, asks the friend's address
// and a message (two input boxes at 4500, 5000 twips), then writes one mail
// item: To the address as typed, cc " " (no carbon copy), subject
// "greetings", body the message, the saved card attached (under the name
// SaveCard chose); sends it and
// releases it. Throws FileError when the card cannot be saved (nothing is
// asked then) and MailError when sending fails; the saved file stays.
void SendGreetings(Card& card, MailClient& client);

// The client the settings call for: SMTP when a server is set up (sending
// through progress when given), else the desktop's mail composer.
std::unique_ptr<MailClient> ChooseMailClient(const MailSettings& settings, PasswordPrompt askPassword,
                                             SendProgress* progress = nullptr);

}  // namespace lumigram
