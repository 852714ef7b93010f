// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/send_greetings.h"

#include "card/card.h"
#include "output/save_card.h"
#include "platform/qt/image_file.h"

namespace lumigram {

namespace {

// Saves the card, builds the letter around its PNG and hands both to a mail client. The files come
// first, so a failed write ends the work before a mail item exists.
constexpr char kBlankCc[] = " ";

}  // namespace

std::filesystem::path AttachedCardPath(const std::filesystem::path& saved) {
  // Works on a copy, as replace_extension changes the path in place. A file called ".bmp" alone
  // counts as having no extension and becomes ".bmp.png".
  return std::filesystem::path(saved).replace_extension(".png");
}

std::filesystem::path AttachedFilmPath(const Card& card) { return card.folder / (card.imeslike + ".mp4"); }

std::filesystem::path SaveCardForMail(Card& card) {
  const std::filesystem::path png = AttachedCardPath(SaveCard(card));
  WriteImageFile(card.Picture6.Image(), png);  // PNG, by its extension
  return png;
}

std::filesystem::path SendGreetings(Card& card, MailClient& client, const GreetingsMail& mail) {
  const std::filesystem::path png = SaveCardForMail(card);
  const MailMessage letter = CardMailMessage({card.t4, card.t5, mail.message, mail.webLink}, png);

  MailItem item = client.CreateItem();
  item.SetTo(mail.to);
  item.SetCc(kBlankCc);
  item.SetSubject(letter.subject);
  item.SetBody(letter.body);
  item.SetHtmlBody(letter.html, letter.shown, letter.shownId);
  item.SetNames(letter.fromName, letter.toName);
  // The film is only attached here; the caller must have made it before the call.
  if (mail.film) item.AddAttachment(AttachedFilmPath(card));
  item.Send();
  return png;
}

std::unique_ptr<MailClient> ChooseMailClient(const MailSettings& settings, PasswordPrompt askPassword,
                                             SendProgress* progress, ComposerFinished composerFinished) {
  // The host alone decides. The password prompt and progress serve only SMTP, and composerFinished
  // only the desktop's composer.
  if (!settings.smtp.host.empty()) {
    return std::make_unique<SmtpMailClient>(settings.smtp, std::move(askPassword), progress);
  }
  return std::make_unique<DesktopMailClient>(settings.smtp.file, std::move(composerFinished));
}

}  // namespace lumigram
