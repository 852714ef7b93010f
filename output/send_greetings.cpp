// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/send_greetings.h"

#include "card/card.h"
#include "output/save_card.h"
#include "platform/qt/image_file.h"

namespace lumigram {

namespace {

constexpr char kBlankCc[] = " ";

}  // namespace

std::filesystem::path AttachedCardPath(const std::filesystem::path& saved) {
  return std::filesystem::path(saved).replace_extension(".png");
}

std::filesystem::path AttachedFilmPath(const Card& card) { return card.folder / (card.imeslike + ".mp4"); }

std::filesystem::path SendGreetings(Card& card, MailClient& client, const GreetingsMail& mail) {
  const std::filesystem::path saved = SaveCard(card);
  const std::filesystem::path attached = mail.film ? AttachedFilmPath(card) : AttachedCardPath(saved);
  if (!mail.film) WriteImageFile(card.Picture6.Image(), attached);  // PNG, by its extension

  MailItem item = client.CreateItem();
  item.SetTo(mail.to);
  item.SetCc(kBlankCc);
  item.SetSubject(std::string(kGreetingsSubject));
  item.SetBody(mail.message);
  item.AddAttachment(attached);
  item.Send();
  return attached;
}

std::unique_ptr<MailClient> ChooseMailClient(const MailSettings& settings, PasswordPrompt askPassword,
                                             SendProgress* progress, ComposerFinished composerFinished) {
  if (!settings.smtp.host.empty()) {
    return std::make_unique<SmtpMailClient>(settings.smtp, std::move(askPassword), progress);
  }
  return std::make_unique<DesktopMailClient>(settings.smtp.file, std::move(composerFinished));
}

}  // namespace lumigram
