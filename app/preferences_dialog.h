// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences: the greeting's year and line, the mail server and the web
// mail host, as stored in the settings file.
#pragma once

#include <QDialog>

#include <filesystem>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace lumigram {

class PreferencesDialog : public QDialog {
  Q_OBJECT

 public:
  // Shows what file holds now (the defaults where it is missing or a value
  // cannot be read, with a note saying so).
  explicit PreferencesDialog(std::filesystem::path file, QWidget* parent = nullptr);

  // Save: checks the values and writes them to the file; a value that cannot
  // be used, or a file that cannot be written, is said under the fields and
  // the dialog stays open.
  void accept() override;

 private:
  void Load();
  // Why the values cannot be saved, in words for the user; empty when they can.
  QString Problem() const;

  std::filesystem::path file_;
  QSpinBox* year_;
  QLineEdit* greeting_;
  QLineEdit* host_;
  QSpinBox* port_;
  QComboBox* tls_;
  QLineEdit* user_;
  QLineEdit* from_;
  QSpinBox* timeout_;
  QLineEdit* webmail_;
  QLabel* problem_;
};

}  // namespace lumigram
