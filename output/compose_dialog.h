// SPDX-License-Identifier: GPL-3.0-or-later
// The compose dialog of "send greetings": the friend's address, a message of
// several lines and the name of the card attached, in one window.
#pragma once

#include <QDialog>

#include "output/send_greetings.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace lumigram {

class ComposeDialog : public QDialog {
  Q_OBJECT

 public:
  // attachment is the file name shown; with addressRequired an empty address
  // is refused (a mail server needs one; the desktop's mail program lets the
  // user type it there).
  ComposeDialog(const QString& attachment, bool addressRequired, QWidget* parent = nullptr);

  GreetingsMail mail() const;

  // Send: closes the dialog when the address is one mail address (or empty
  // where allowed); else says so under the field and stays open.
  void accept() override;

 private:
  bool addressRequired_;
  QLineEdit* to_;
  QPlainTextEdit* message_;
  QLabel* problem_;
  QCheckBox* film_;
};

}  // namespace lumigram
