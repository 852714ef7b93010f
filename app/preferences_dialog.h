// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences, on three pages: Card (the greeting's year and line, the
// painting's pace), Mail (the mail server, the web mail host) and Web (the
// address of the web page for links), as stored in the settings file. Every
// field is wide enough for its hint.
#pragma once

#include <QDialog>

#include <filesystem>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;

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

  // Shows the page of a settings key ("smtp/host") with its field focused;
  // false for a key of no field.
  bool FocusSetting(const QString& key);

 private:
  void Load();
  // Why the values cannot be saved, in words for the user; empty when they can.
  QString Problem() const;

  std::filesystem::path file_;
  QTabWidget* pages_;
  QSpinBox* year_;
  QDoubleSpinBox* paintSeconds_;
  QComboBox* language_;
  QLineEdit* greeting_;
  QLineEdit* host_;
  QSpinBox* port_;
  QComboBox* tls_;
  QLineEdit* user_;
  QLineEdit* from_;
  QSpinBox* timeout_;
  QLineEdit* webmail_;
  QLineEdit* webUrl_;
  QLabel* problem_;
};

}  // namespace lumigram
