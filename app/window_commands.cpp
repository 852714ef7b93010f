// SPDX-License-Identifier: GPL-3.0-or-later
// The window's output commands. Each that takes the card asks for one first;
// each ends by saying in the status line what it did (or that it did
// nothing); a failure is shown in a box that leads on, and the window goes on.
#include "app/window_commands.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>

#include <functional>

#include "app/card_view.h"
#include "app/copy_web_link.h"
#include "app/main_window.h"
#include "app/paint_setting.h"
#include "card/card_scale.h"
#include "app/preferences_dialog.h"
#include "app/print_card_dialog.h"
#include "app/save_film.h"
#include "output/clipboard.h"
#include "output/compose_dialog.h"
#include "output/desktop_mail_client.h"
#include "output/mail_settings.h"
#include "output/output_error.h"
#include "output/password_dialog.h"
#include "output/print_card.h"
#include "output/save_card.h"
#include "output/save_card_as.h"
#include "output/sharp_card.h"
#include "output/send_greetings.h"
#include "output/send_progress_dialog.h"
#include "output/web_mail.h"
#include "platform/files/folders.h"
#include "platform/qt/qt_image.h"

namespace lumigram {

namespace {

// Carries out the window's commands on the card: saving, copying, printing, mailing, and the
// preferences and About boxes. A command first makes sure of a card where it needs one, then asks
// its questions in a dialog, and then does the work inside Attempt, which turns an exception into
// a failure box with a retry. Questions stay outside Attempt where the answers should survive a
// retry. Mail and browser results can arrive later through callbacks, which hold the window by
// QPointer and do nothing once it is gone.
QString Shown(const std::filesystem::path& file) { return QString::fromStdString(DisplayName(file)); }

// The filter's %1 and %2 take the picture's width and height in Save As; the suffix has no dot.
struct SaveFormat {
  QString filter;
  const char* suffix;
};
// The order matters: Save As starts on the first entry, and SaveChoiceAt finds a format by its
// position.
const SaveFormat kSaveFormats[] = {
    {MainWindow::tr("PNG picture, %1 × %2 (*.png)"), "png"},
    {MainWindow::tr("JPEG picture, %1 × %2 (*.jpg *.jpeg)"), "jpg"},
    {MainWindow::tr("BMP picture, %1 × %2 (*.bmp)"), "bmp"},
};

// Save As offers every format at every size: filter f * kMaxCardScale + k - 1
// is format f at scale k.
struct SaveChoice {
  const SaveFormat& format;
  int scale;
};
// Undoes the numbering of the filter list. With a largest scale of 4, filter 5 would be format 5 /
// 4 = 1 (JPEG) at scale 5 % 4 + 1 = 2. A filter that was not found (-1) counts as 0, PNG at scale
// 1, and the remainder by the table's size keeps the index inside it.
SaveChoice SaveChoiceAt(qsizetype filter) {
  const auto at = static_cast<std::size_t>(std::max<qsizetype>(filter, 0));
  return {kSaveFormats[at / kMaxCardScale % std::size(kSaveFormats)], static_cast<int>(at % kMaxCardScale) + 1};
}

// Runs an output command; a failure is shown under title (Try Again runs the
// command again) and the window goes on.
void Attempt(MainWindow& window, const QString& title, const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& error) {
    // The retry goes through Attempt again, so a second failure offers another one. Title and
    // command are copied, since the caller's objects may be gone by then; the window is held by
    // reference and must still exist.
    window.ShowFailure(title, error, [&window, title, command] { Attempt(window, title, command); });
  }
}

// Before a mail goes to a desktop whose mail program is a web browser,
// which cannot take the card: says so, with the card saved; true to hand it
// over all the same (the card's folder shown, to attach it by hand).
bool GoOnWithBrowserMail(MainWindow& window) {
  // Saved before the box opens, because its text names the file and the card must be there
  // whichever button is pressed. A failure to save is left to the caller to catch.
  const std::filesystem::path card = SaveCardForMail(window.card());
  QMessageBox box(QMessageBox::Information, kProgramTitle,
                  MainWindow::tr("Your desktop sends mail with a web browser, which cannot take the card. The card "
                                 "is saved as %1; attach it by hand, or set up sending in Preferences.")
                      .arg(Shown(card)),
                  QMessageBox::NoButton, &window);
  QPushButton* preferences = box.addButton(MainWindow::tr("Open &Preferences"), QMessageBox::ActionRole);
  QPushButton* show = box.addButton(MainWindow::tr("&Show the card's file"), QMessageBox::AcceptRole);
  box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(show);
  box.exec();
  if (box.clickedButton() == preferences) {
    window.ShowPreferencesAt("smtp/host");
    return false;
  }
  // Takes in Cancel and a box closed without a button; the status still tells where the card is.
  if (box.clickedButton() != show) {
    window.ShowStatus(MainWindow::tr("The card was not sent; it is saved as %1").arg(Shown(card)));
    return false;
  }
  // The answer may come after this function has returned, so the callback checks that the window
  // still exists.
  const QPointer<MainWindow> alive(&window);
  ShowFileInFolder(card, [alive](const std::optional<MailError>& failure) {
    if (alive && failure) alive->ShowFailure(MainWindow::tr("The card's file was not shown"), *failure);
  });
  // True means that the user chose to go on, not that the folder was shown; a failure there is
  // reported on its own.
  return true;
}

}  // namespace

void SaveInOutputFolder(MainWindow& window) {
  if (!window.HaveCard()) return;
  Attempt(window, MainWindow::tr("The card was not saved"),
          [&window] { window.ShowStatus(MainWindow::tr("Saved %1").arg(Shown(SaveCard(window.card())))); });
}

void AskAndSaveAs(MainWindow& window) {
  if (!window.HaveCard()) return;
  QFileDialog dialog(&window, MainWindow::tr("Save the card as"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDirectory(QString::fromStdString(window.card().folder.string()));
  QStringList filters;
  // All sizes of one format stand together, the smallest first: the order SaveChoiceAt counts on.
  for (const SaveFormat& format : kSaveFormats) {
    for (int k = 1; k <= kMaxCardScale; ++k) filters << format.filter.arg(CardWidthAt(k)).arg(CardHeightAt(k));
  }
  dialog.setNameFilters(filters);
  // Scale s of the first format is at index s - 1, so the card's scale must lie between 1 and
  // kMaxCardScale.
  dialog.selectNameFilter(filters[CardScale(window.card()) - 1]);  // PNG, as the card is on screen
  dialog.selectFile(QString::fromStdString(window.card().imeslike) + "." + kSaveFormats[0].suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return window.ShowStatus(MainWindow::tr("Nothing was saved"));
  }
  std::filesystem::path file = dialog.selectedFiles().front().toStdString();
  const SaveChoice choice = SaveChoiceAt(filters.indexOf(dialog.selectedNameFilter()));
  // SaveCardAs is given no format, only the name and the scale. "card" under a JPEG filter becomes
  // "card.jpg", while a typed "card.png" keeps its ending and takes only the size from the filter.
  if (file.extension().empty()) file += std::string(".") + choice.format.suffix;  // the format chosen in the dialog
  Attempt(window, MainWindow::tr("The card was not saved"), [&window, file, choice] {
    SaveCardAs(window.card(), file, choice.scale);
    window.ShowStatus(MainWindow::tr("Saved %1").arg(Shown(file)));
  });
}

void CopyToClipboard(MainWindow& window) {
  if (!window.HaveCard()) return;
  Attempt(window, MainWindow::tr("The card was not copied"), [&window] {
    CopyCardToClipboard(window.card());
    window.ShowStatus(MainWindow::tr("Copied the card to the clipboard"));
  });
}

void PrintOnDefaultPrinter(MainWindow& window) {
  if (!window.HaveCard()) return;
  Attempt(window, MainWindow::tr("The card was not printed"), [&window] {
    const std::string printer = PrintCard(window.card());
    window.ShowStatus(MainWindow::tr("Sent the card to the printer %1").arg(QString::fromStdString(printer)));
  });
}

void AskAndPrint(MainWindow& window) {
  if (!window.HaveCard()) return;
  // The picture is for the preview; the printing below takes the card itself and only the printer
  // and placement from the dialog.
  PrintCardDialog dialog(ToQImage(window.card().Picture6), &window);
  if (dialog.exec() != QDialog::Accepted) return window.ShowStatus(MainWindow::tr("Nothing was printed"));
  Attempt(window, MainWindow::tr("The card was not printed"), [&window, &dialog] {
    PrintCardOn(window.card(), dialog.printer(), dialog.fitToPage());
    window.ShowStatus(MainWindow::tr("Sent the card to the printer %1").arg(dialog.printer().printerName()));
  });
}

void AskAndSendByMail(MainWindow& window) {
  if (!window.HaveCard()) return;
  const QString title = MainWindow::tr("The card was not sent");
  bool server = false;
  try {
    // An empty host means that no mail server is set up, and the desktop's mail program is used.
    // Settings that cannot be read end the command before the user writes anything.
    server = !LoadMailSettings(MailSettingsPath()).smtp.host.empty();
  } catch (const std::exception& error) {
    return window.ShowFailure(title, error);
  }
  ComposeDialog compose(Shown(AttachedCardPath(SavedCardPath(window.card())).filename()), server, &window);
  if (compose.exec() != QDialog::Accepted) return window.ShowStatus(MainWindow::tr("Nothing was sent"));
  GreetingsMail mail = compose.mail();
  mail.webLink = CardWebLink(window);
  try {
    // The browser question comes up only without a server. When it returns false it has already
    // led to Preferences or set the status, so nothing is added here.
    if (!server && MailProgramIsBrowser() && !GoOnWithBrowserMail(window)) return;
  } catch (const std::exception& error) {
    return window.ShowFailure(title, error);
  }
  // Made before the sending and outside Attempt, so Try Again neither renders the film nor opens
  // the compose dialog again.
  if (mail.film && !SaveFilm(window, AttachedFilmPath(window.card()))) {
    return window.ShowStatus(MainWindow::tr("Nothing was sent: the film was cancelled"));
  }
  // Try Again reads the settings afresh: they may have been corrected meanwhile.
  Attempt(window, title, [&window, mail] {
    const MailSettings settings = LoadMailSettings(MailSettingsPath());
    // Worked out anew from the settings just read: a retry after a host was entered in Preferences
    // goes to the server, even if the first try went to the mail program.
    const bool server = !settings.smtp.host.empty();
    const QString to = QString::fromStdString(TrimAddress(mail.to));
    const QPointer<MainWindow> alive(&window);
    // Captures a QPointer and a copy of the address, nothing from this scope by reference, so it
    // can be called after the command has returned.
    auto composerDone = [alive, to](const std::optional<MailError>& failure) {
      if (!alive) return;
      if (failure) {
        alive->ShowFailure(MainWindow::tr("The card was not handed to your mail program"), *failure);
      } else {
        alive->ShowStatus(to.isEmpty()
                              ? MainWindow::tr("Your mail program has the card: send it from there")
                              : MainWindow::tr("Your mail program has the card for %1: send it from there").arg(to));
      }
    };
    window.ShowStatus(server ? MainWindow::tr("Sending the card to %1…").arg(to)
                             : MainWindow::tr("Opening your mail program with the card…"));
    // Declared before the client, which gets a pointer to it: locals are destroyed in reverse
    // order, so the dialog outlives the client.
    SendProgressDialog progress(&window);
    const std::unique_ptr<MailClient> client =
        ChooseMailClient(settings, PasswordDialog(&window), &progress, composerDone);
    SendGreetings(window.card(), *client, mail);
    // Only the server way is finished when SendGreetings returns; for the mail program
    // composerDone sets the last status.
    if (server) window.ShowStatus(MainWindow::tr("Sent the card to %1").arg(to));
  });
}

void OpenWebMailInbox(MainWindow& window) {
  const QString title = MainWindow::tr("The web mail inbox was not opened");
  // Attempt catches what is thrown while the settings are read and the browser is started; an
  // outcome reported later reaches the user through the callback.
  Attempt(window, title, [&window, title] {
    const QPointer<MainWindow> alive(&window);
    window.ShowStatus(MainWindow::tr("Opening the web mail inbox in your browser…"));
    OpenWebMail(LoadMailSettings(MailSettingsPath()).webmailHost,
                [alive, title](const std::optional<MailError>& failure) {
                  if (!alive) return;
                  if (failure) {
                    // Attempt has ended by the time of a late failure, so the retry starts the
                    // whole command again. The window is checked once more because it may close
                    // while the failure box is open.
                    alive->ShowFailure(title, *failure, [alive] {
                      if (alive) alive->Command6_Click();
                    });
                  } else {
                    alive->ShowStatus(MainWindow::tr("Opened the web mail inbox in your browser"));
                  }
                });
  });
}

void EditPreferences(MainWindow& window, const QString& setting) {
  PreferencesDialog dialog(MailSettingsPath(), &window);
  if (!setting.isEmpty()) dialog.FocusSetting(setting);
  if (dialog.exec() != QDialog::Accepted) {
    return window.ShowStatus(MainWindow::tr("The preferences were left as they were"));
  }
  // Read back from the settings file, so the window uses what was stored there; after Cancel this
  // is not reached and the old time stays.
  window.SetPaintSeconds(LoadPaintSeconds(MailSettingsPath()));
  window.ShowStatus(MainWindow::tr("Saved the preferences; the next card uses them"));
}

// QStringLiteral needs LUMIGRAM_VERSION to be a string literal at compile time.
void ShowAboutBox(MainWindow& window) {
  QMessageBox::about(
      &window, MainWindow::tr("About Lumigram"),
      MainWindow::tr("<h3>Lumigram %1</h3>"
                     "<p>Paints a personal Christmas and New Year card as generative art from two names: "
                     "the same names always give the same card.</p>"
                     "<p>Free software under the GNU General Public License, version 3 or later "
                     "(GPL-3.0-or-later).</p>")
          .arg(QStringLiteral(LUMIGRAM_VERSION)));
}

}  // namespace lumigram
