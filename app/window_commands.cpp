// SPDX-License-Identifier: GPL-3.0-or-later
// The window's output commands: save, Save As, clipboard, print, mail, web
// mail, and the preferences and About boxes. Each says in the status line
// what it did; a failure is shown in a box and the window goes on.
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>

#include "app/card_view.h"
#include "app/copy_web_link.h"
#include "app/main_window.h"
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

template <class Command>
void MainWindow::Attempt(const QString& what, Command command) {
  try {
    command();
  } catch (const std::exception& error) {
    ShowFailure(what, error);
  }
}

void MainWindow::Command4_Click() {
  if (!HaveCard()) return;
  Attempt(tr("Saving the card"), [this] {
    ShowStatus(tr("Saved %1").arg(Shown(SaveCard(card_))));
  });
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
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  std::filesystem::path file = dialog.selectedFiles().front().toStdString();
  if (file.extension().empty()) {  // a name typed without one: the format chosen in the dialog
    file += std::string(".") + kSaveFormats[std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter()))].suffix;
  }
  Attempt(tr("Saving the card"), [this, &file] {
    SaveCardAs(card_, file);
    ShowStatus(tr("Saved %1").arg(Shown(file)));
  });
}

void MainWindow::Command7_Click() {
  Attempt(tr("Copying the card to the clipboard"), [this] {
    CopyCardToClipboard(card_);
    ShowStatus(tr("Copied the card to the clipboard"));
  });
}

void MainWindow::Command5_Click() {
  Attempt(tr("Printing the card"), [this] {
    const std::string printer = PrintCard(card_);
    ShowStatus(tr("Sent the card to the printer %1").arg(QString::fromStdString(printer)));
  });
}

void MainWindow::PrintWithDialog() {
  PrintCardDialog dialog(ToQImage(card_.Picture6), this);
  if (dialog.exec() != QDialog::Accepted) return;
  Attempt(tr("Printing the card"), [this, &dialog] {
    PrintCardOn(card_, dialog.printer(), dialog.fitToPage());
    ShowStatus(tr("Sent the card to the printer %1").arg(dialog.printer().printerName()));
  });
}

void MainWindow::Command3_Click() {
  if (!HaveCard()) return;
  Attempt(tr("Sending the card by mail"), [this] {
    const MailSettings settings = LoadMailSettings(MailSettingsPath());
    const bool server = !settings.smtp.host.empty();
    ComposeDialog compose(Shown(AttachedCardPath(SavedCardPath(card_)).filename()), server, this);
    if (compose.exec() != QDialog::Accepted) return;
    GreetingsMail mail = compose.mail();
    mail.webLink = CardWebLink(*this);
    if (!server && MailProgramIsBrowser() && !GoOnWithBrowserMail()) return;
    if (mail.film && !SaveFilm(*this, AttachedFilmPath(card_))) return;  // cancelled
    const QString to = QString::fromStdString(TrimAddress(mail.to));

    QPointer<MainWindow> window(this);
    auto composerDone = [window, to](const std::optional<MailError>& failure) {
      if (!window) return;
      if (failure) {
        window->ShowFailure(tr("Handing the card to your mail program"), *failure);
      } else {
        window->ShowStatus(to.isEmpty() ? tr("Your mail program has the card: send it from there")
                                        : tr("Your mail program has the card for %1: send it from there").arg(to));
      }
    };
    SendProgressDialog progress(this);
    const std::unique_ptr<MailClient> client =
        ChooseMailClient(settings, PasswordDialog(this), &progress, composerDone);
    SendGreetings(card_, *client, mail);
    ShowStatus(server ? tr("Sent the card to %1").arg(to) : tr("Opening your mail program with the card…"));
  });
}

bool MainWindow::GoOnWithBrowserMail() {
  const std::filesystem::path card = SaveCardForMail(card_);
  QMessageBox box(QMessageBox::Information, kProgramTitle,
                  tr("Your desktop sends mail with a web browser, which cannot take the card. The card is saved as "
                     "%1; attach it by hand, or set up sending in Preferences.")
                      .arg(QString::fromStdString(DisplayName(card))),
                  QMessageBox::NoButton, this);
  QPushButton* preferences = box.addButton(tr("Open &Preferences"), QMessageBox::ActionRole);
  QPushButton* show = box.addButton(tr("&Show the card's file"), QMessageBox::AcceptRole);
  box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(show);
  box.exec();
  if (box.clickedButton() == preferences) {
    ShowPreferences();
    return false;
  }
  if (box.clickedButton() != show) {
    ShowStatus(tr("The card was not sent; it is saved as %1").arg(QString::fromStdString(DisplayName(card))));
    return false;
  }
  QPointer<MainWindow> window(this);
  ShowFileInFolder(card, [window](const std::optional<MailError>& failure) {
    if (window && failure) window->ShowFailure(tr("Showing the card's file"), *failure);
  });
  return true;
}

void MainWindow::Command6_Click() {
  Attempt(tr("Opening the web mail inbox"), [this] {
    QPointer<MainWindow> window(this);
    ShowStatus(tr("Opening the web mail inbox in your browser…"));
    OpenWebMail(LoadMailSettings(MailSettingsPath()).webmailHost, [window](const std::optional<MailError>& failure) {
      if (!window) return;
      if (failure) {
        window->ShowStatus(QString());
        window->ShowFailure(tr("Opening the web mail inbox"), *failure);
      } else {
        window->ShowStatus(tr("Opened the web mail inbox in your browser"));
      }
    });
  });
}

void MainWindow::ShowPreferences() {
  PreferencesDialog dialog(MailSettingsPath(), this);
  if (dialog.exec() == QDialog::Accepted) ShowStatus(tr("Saved the preferences; the next card uses them"));
}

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
