// SPDX-License-Identifier: GPL-3.0-or-later
// The window's output commands: save, Save As, clipboard, print, mail, web
// mail, and the preferences, shortcuts and About boxes. Each that takes the
// card asks for one first; each ends by saying in the status line what it did
// (or that it did nothing); a failure is shown in a box that leads on, and the
// window goes on.
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>

#include "app/card_view.h"
#include "app/keyboard_shortcuts.h"
#include "app/main_window.h"
#include "app/paint_setting.h"
#include "app/preferences_dialog.h"
#include "app/print_card_dialog.h"
#include "app/save_film.h"
#include "output/clipboard.h"
#include "output/compose_dialog.h"
#include "output/mail_settings.h"
#include "output/output_error.h"
#include "output/password_dialog.h"
#include "output/print_card.h"
#include "output/save_card.h"
#include "output/save_card_as.h"
#include "output/send_greetings.h"
#include "output/send_progress_dialog.h"
#include "output/web_mail.h"
#include "platform/files/folders.h"
#include "platform/qt/qt_image.h"

namespace lumigram {

namespace {

QString Shown(const std::filesystem::path& file) { return QString::fromStdString(DisplayName(file)); }

struct SaveFormat {
  QString filter;
  const char* suffix;
};
const SaveFormat kSaveFormats[] = {
    {MainWindow::tr("PNG picture (*.png)"), "png"},
    {MainWindow::tr("JPEG picture (*.jpg *.jpeg)"), "jpg"},
    {MainWindow::tr("BMP picture (*.bmp)"), "bmp"},
};

}  // namespace

void MainWindow::Attempt(const QString& title, const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& error) {
    ShowFailure(title, error, [this, title, command] { Attempt(title, command); });
  }
}

void MainWindow::Command4_Click() {
  if (!HaveCard()) return;
  Attempt(tr("The card was not saved"), [this] { ShowStatus(tr("Saved %1").arg(Shown(SaveCard(card_)))); });
}

void MainWindow::SaveAs() {
  if (!HaveCard()) return;
  QFileDialog dialog(this, tr("Save the card as"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDirectory(QString::fromStdString(card_.folder.string()));
  QStringList filters;
  for (const SaveFormat& format : kSaveFormats) filters << format.filter;
  dialog.setNameFilters(filters);
  dialog.selectFile(QString::fromStdString(card_.imeslike) + "." + kSaveFormats[0].suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return ShowStatus(tr("Nothing was saved"));
  std::filesystem::path file = dialog.selectedFiles().front().toStdString();
  if (file.extension().empty()) {  // a name typed without one: the format chosen in the dialog
    file += std::string(".") + kSaveFormats[std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter()))].suffix;
  }
  Attempt(tr("The card was not saved"), [this, file] {
    SaveCardAs(card_, file);
    ShowStatus(tr("Saved %1").arg(Shown(file)));
  });
}

void MainWindow::Command7_Click() {
  if (!HaveCard()) return;
  Attempt(tr("The card was not copied"), [this] {
    CopyCardToClipboard(card_);
    ShowStatus(tr("Copied the card to the clipboard"));
  });
}

void MainWindow::Command5_Click() {
  if (!HaveCard()) return;
  Attempt(tr("The card was not printed"), [this] {
    const std::string printer = PrintCard(card_);
    ShowStatus(tr("Sent the card to the printer %1").arg(QString::fromStdString(printer)));
  });
}

void MainWindow::PrintWithDialog() {
  if (!HaveCard()) return;
  PrintCardDialog dialog(ToQImage(card_.Picture6), this);
  if (dialog.exec() != QDialog::Accepted) return ShowStatus(tr("Nothing was printed"));
  Attempt(tr("The card was not printed"), [this, &dialog] {
    PrintCardOn(card_, dialog.printer(), dialog.fitToPage());
    ShowStatus(tr("Sent the card to the printer %1").arg(dialog.printer().printerName()));
  });
}

void MainWindow::Command3_Click() {
  if (!HaveCard()) return;
  const QString title = tr("The card was not sent");
  bool server = false;
  try {
    server = !LoadMailSettings(MailSettingsPath()).smtp.host.empty();
  } catch (const std::exception& error) {
    return ShowFailure(title, error);
  }
  ComposeDialog compose(Shown(AttachedCardPath(SavedCardPath(card_)).filename()), server, this);
  if (compose.exec() != QDialog::Accepted) return ShowStatus(tr("Nothing was sent"));
  const GreetingsMail mail = compose.mail();
  if (mail.film && !SaveFilm(*this, AttachedFilmPath(card_))) return ShowStatus(tr("Nothing was sent: the film was cancelled"));
  // Try Again reads the settings afresh: they may have been corrected meanwhile.
  Attempt(title, [this, mail] {
    const MailSettings settings = LoadMailSettings(MailSettingsPath());
    const bool server = !settings.smtp.host.empty();
    const QString to = QString::fromStdString(TrimAddress(mail.to));
    QPointer<MainWindow> window(this);
    auto composerDone = [window, to](const std::optional<MailError>& failure) {
      if (!window) return;
      if (failure) {
        window->ShowFailure(tr("The card was not handed to your mail program"), *failure);
      } else {
        window->ShowStatus(to.isEmpty() ? tr("Your mail program has the card: send it from there")
                                        : tr("Your mail program has the card for %1: send it from there").arg(to));
      }
    };
    ShowStatus(server ? tr("Sending the card to %1…").arg(to) : tr("Opening your mail program with the card…"));
    SendProgressDialog progress(this);
    const std::unique_ptr<MailClient> client =
        ChooseMailClient(settings, PasswordDialog(this), &progress, composerDone);
    SendGreetings(card_, *client, mail);
    if (server) ShowStatus(tr("Sent the card to %1").arg(to));
  });
}

void MainWindow::Command6_Click() {
  Attempt(tr("The web mail inbox was not opened"), [this] {
    QPointer<MainWindow> window(this);
    ShowStatus(tr("Opening the web mail inbox in your browser…"));
    OpenWebMail(LoadMailSettings(MailSettingsPath()).webmailHost, [window](const std::optional<MailError>& failure) {
      if (!window) return;
      if (failure) {
        window->ShowFailure(tr("The web mail inbox was not opened"), *failure, [window] { window->Command6_Click(); });
      } else {
        window->ShowStatus(tr("Opened the web mail inbox in your browser"));
      }
    });
  });
}

void MainWindow::ShowPreferencesAt(const QString& setting) {
  PreferencesDialog dialog(MailSettingsPath(), this);
  if (!setting.isEmpty()) dialog.FocusSetting(setting);
  if (dialog.exec() != QDialog::Accepted) return ShowStatus(tr("The preferences were left as they were"));
  SetPaintSeconds(LoadPaintSeconds(MailSettingsPath()));
  ShowStatus(tr("Saved the preferences; the next card uses them"));
}

void MainWindow::ShowKeyboardShortcuts() { lumigram::ShowKeyboardShortcuts(actions_, this); }

void MainWindow::ShowAbout() {
  QMessageBox::about(this, tr("About Lumigram"),
                     tr("<h3>Lumigram %1</h3>"
                        "<p>Paints a personal Christmas and New Year card as generative art from two names: "
                        "the same names always give the same card.</p>"
                        "<p>Free software under the GNU General Public License, version 3 or later "
                        "(GPL-3.0-or-later).</p>")
                         .arg(QStringLiteral(LUMIGRAM_VERSION)));
}

}  // namespace lumigram
