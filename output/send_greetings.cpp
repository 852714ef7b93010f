#include "output/send_greetings.h"

#include "card/card.h"
#include "output/desktop_mail_client.h"
#include "output/save_card.h"

namespace lumigram {

namespace {

constexpr char kAddressTitle[] = "FRIEND'S E-MAIL ADDRESS";
constexpr char kMessageTitle[] = "MESSAGE TO FRIEND";
constexpr char kPromptText[] = " ";
constexpr TwipsPosition kPromptPosition{4500, 5000};
constexpr char kBlankCc[] = " ";
constexpr char kSubject[] = "greetings";

}  // namespace

void SendGreetings(Card& card, MailClient& client) {
  const std::filesystem::path saved = SaveCard(card);
  const std::string address = card.runtime.InputBox(kPromptText, kAddressTitle, kPromptPosition);
  const std::string text = card.runtime.InputBox(kPromptText, kMessageTitle, kPromptPosition);

  MailItem item = client.CreateItem();
  item.SetTo(address);
  item.SetCc(kBlankCc);
  item.SetSubject(kSubject);
  item.SetBody(text);
  item.AddAttachment(saved);
  item.Send();
}

std::unique_ptr<MailClient> ChooseMailClient(const MailSettings& settings, PasswordPrompt askPassword,
                                             SendProgress* progress) {
  if (!settings.smtp.host.empty()) {
    return std::make_unique<SmtpMailClient>(settings.smtp, std::move(askPassword), progress);
  }
  return std::make_unique<DesktopMailClient>(settings.smtp.file);
}

}  // namespace lumigram
