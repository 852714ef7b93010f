// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/compose_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "output/mail_address.h"
#include "output/mail_client.h"

namespace lumigram {

// Builds the window in which a greeting is addressed and written, and keeps it open until the
// address will do. The Send button leads to accept(), which checks the address and either closes
// the dialog or shows the problem under the field. After that, mail() reads the entries from the
// widgets, which the dialog owns as their parent.
ComposeDialog::ComposeDialog(const QString& attachment, bool addressRequired, QWidget* parent)
    : QDialog(parent), addressRequired_(addressRequired) {
  setWindowTitle(tr("Send greetings"));
  to_ = new QLineEdit(this);
  to_->setObjectName("To");
  to_->setPlaceholderText(tr("friend@example.com"));
  message_ = new QPlainTextEdit(this);
  message_->setObjectName("Message");
  // Tab moves on to the next field, so the dialog can be worked from the keyboard; the message
  // cannot take a typed tab.
  message_->setTabChangesFocus(true);
  auto* attached = new QLabel(attachment, this);
  attached->setObjectName("Attachment");
  problem_ = new QLabel(this);
  problem_->setObjectName("AddressProblem");
  problem_->setWordWrap(true);
  problem_->setStyleSheet("color: #b00020");
  problem_->hide();

  auto* form = new QFormLayout;
  form->addRow(tr("&To:"), to_);
  form->addRow(QString(), problem_);
  form->addRow(tr("&Message:"), message_);
  form->addRow(tr("Attachment:"), attached);
  film_ = new QCheckBox(tr("Attach the &film of the painting (MP4)"), this);
  film_->setObjectName("AttachFilm");
  form->addRow(QString(), film_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  buttons->addButton(tr("&Send"), QDialogButtonBox::AcceptRole)->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &ComposeDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &ComposeDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  resize(480, 320);
}

GreetingsMail ComposeDialog::mail() const {
  // The address is handed over as typed: accept() trims only the copy it checks, so spaces around
  // it are still here.
  return {to_->text().toStdString(), message_->toPlainText().toStdString(), film_->isChecked(), {}};
}

void ComposeDialog::accept() {
  const std::string to = to_->text().toStdString();
  QString problem;
  if (IsBlankAddress(to)) {
    // Where no address is required, problem stays empty and the dialog closes with the blank
    // field.
    if (addressRequired_) problem = tr("Type your friend's e-mail address, such as mary@example.com.");
  } else if (!IsOneMailAddress(TrimAddress(to))) {
    problem = tr("This is not one e-mail address. Type one address, such as mary@example.com.");
  }
  if (problem.isEmpty()) {
    // The base class closes the dialog with the result Accepted; calling accept() unqualified
    // would come back here without end.
    QDialog::accept();
    return;
  }
  problem_->setText(problem);
  problem_->show();
  to_->setFocus();
}

}  // namespace lumigram
