// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/failure_box.h"

#include <QMessageBox>
#include <QPushButton>
#include <QtDebug>

#include <filesystem>
#include <system_error>

#include "output/output_error.h"
#include "platform/files/folders.h"
#include "platform/files/picture_files.h"

namespace lumigram {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The file's folder, or the nearest folder above it that exists.
std::filesystem::path NearestFolder(const std::filesystem::path& file) {
  // With an error code is_directory does not throw; a folder that cannot be examined counts as
  // missing and the search moves up.
  std::error_code error;
  // For /a/b/c/x.bmp where only /a exists, this tries /a/b/c, then /a/b, then returns /a. A bare
  // file name has an empty parent path, so the loop never runs and the result is empty.
  for (std::filesystem::path folder = file.parent_path(); !folder.empty(); folder = folder.parent_path()) {
    if (std::filesystem::is_directory(folder, error)) return folder;
    // The root is its own parent; without this stop the loop would not end when even the root
    // fails the test.
    if (folder == folder.parent_path()) break;
  }
  return {};
}

}  // namespace

FailureReport ReportOf(const QString& title, const std::exception& error) {
  FailureReport report;
  report.title = title;
  // The kind of error decides which fields are filled, and so which buttons the box can offer.
  // Only a FileError sets the folder, and only an OutputError the details and the setting.
  if (const auto* file = dynamic_cast<const FileError*>(&error)) {
    const QString folder = Q(DisplayName(file->file().parent_path()));
    report.sentence = QObject::tr("The file %1 could not be written or read (%2). Make sure the folder %3 exists "
                                  "and that you may write to it, then try again.")
                          .arg(Q(DisplayName(file->file())), Q(file->reason()), folder);
    // The sentence names the file's own folder even when it is missing, while the button needs one
    // that can be opened. An empty result here means no button.
    report.folder = Q(NearestFolder(file->file()).string());
    report.retry = true;
  } else if (const auto* output = dynamic_cast<const OutputError*>(&error)) {
    const OutputError::Help& help = output->help();
    // An OutputError without a sentence of its own falls back to its plain description.
    report.sentence = Q(help.sentence.empty() ? output->what() : help.sentence);
    report.details = Q(help.details);
    report.setting = Q(help.setting);
    report.retry = help.retry;
  } else {
    // The text of any other exception is read in the local encoding, not as UTF-8 like the strings
    // above. retry stays false, so the box offers Close alone.
    report.sentence = QString::fromLocal8Bit(error.what());
  }
  // Some descriptions complete a sentence ("... failed: no default printer");
  // in the box they stand alone.
  if (!report.sentence.isEmpty()) report.sentence[0] = report.sentence[0].toUpper();
  return report;
}

FailureChoice ShowFailureBox(QWidget* parent, const FailureReport& report, bool canRetry) {
  // Logged before the box opens, so the text is on record while the box still waits for an answer.
  qWarning().noquote() << report.title + ": " + report.sentence +
                              (report.details.isEmpty() ? QString() : " [" + report.details + "]");
  QMessageBox box(QMessageBox::Warning, report.title, report.sentence, QMessageBox::NoButton, parent);
  box.setDetailedText(report.details);
  auto add = [&box](const QString& caption, const char* name, QMessageBox::ButtonRole role) {
    QPushButton* button = box.addButton(caption, role);
    button->setObjectName(name);
    return button;
  };
  // A button that is not offered stays null, which the choice of default and the comparisons below
  // rely on.
  QPushButton* preferences =
      report.setting.isEmpty() ? nullptr : add(QObject::tr("Open Preferences"), "OpenPreferences", QMessageBox::ActionRole);
  QPushButton* again = report.retry && canRetry ? add(QObject::tr("Try Again"), "TryAgain", QMessageBox::AcceptRole)
                                                : nullptr;
  QPushButton* folder =
      report.folder.isEmpty() ? nullptr : add(QObject::tr("Show the Folder"), "ShowFolder", QMessageBox::ActionRole);
  QPushButton* close = box.addButton(QMessageBox::Close);
  box.setEscapeButton(close);
  // Enter takes the most helpful step on offer: Try Again, else Open Preferences, else Close. Show
  // the Folder is never the default.
  box.setDefaultButton(again != nullptr ? again : preferences != nullptr ? preferences : close);
  box.exec();
  const QAbstractButton* pressed = box.clickedButton();
  // The null test matters: with no clicked button and no Preferences button, null would equal null
  // and report a press that never happened.
  if (pressed != nullptr && pressed == preferences) return FailureChoice::kPreferences;
  if (pressed != nullptr && pressed == again) return FailureChoice::kTryAgain;
  if (pressed != nullptr && pressed == folder) return FailureChoice::kShowFolder;
  return FailureChoice::kClose;
}

}  // namespace lumigram
