// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/preferences_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "card/greeting_year.h"
#include "output/card_settings.h"
#include "output/mail_address.h"
#include "output/mail_client.h"
#include "output/mail_settings.h"
#include "output/mail_settings_store.h"
#include "output/output_error.h"
#include "platform/clock.h"
#include "platform/files/folders.h"

namespace lumigram {

namespace {

constexpr SmtpSecurity kSecurities[] = {SmtpSecurity::kSmtps, SmtpSecurity::kStartTls, SmtpSecurity::kNone};

QLineEdit* Field(QWidget* parent, const char* name, const QString& placeholder = QString()) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setPlaceholderText(placeholder);
  return field;
}

QSpinBox* Number(QWidget* parent, const char* name, int lowest, int highest, const QString& atLowest) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(name);
  box->setRange(lowest, highest);
  box->setSpecialValueText(atLowest);
  return box;
}

std::string Text(const QLineEdit* field) { return field->text().trimmed().toStdString(); }

}  // namespace

PreferencesDialog::PreferencesDialog(std::filesystem::path file, QWidget* parent)
    : QDialog(parent), file_(std::move(file)) {
  setWindowTitle(tr("Lumigram preferences"));
  const int coming = GreetingYear(LocalNow());
  year_ = Number(this, "Year", kMinGreetingYear - 1, kMaxGreetingYear, tr("the coming New Year (%1)").arg(coming));
  greeting_ = Field(this, "Greeting", QString::fromStdString(GreetingLine(coming)));
  host_ = Field(this, "SmtpHost", tr("none: your desktop's mail program sends the card"));
  port_ = Number(this, "SmtpPort", 0, 65535, tr("the usual port"));
  tls_ = new QComboBox(this);
  tls_->setObjectName("SmtpTls");
  tls_->addItems({tr("TLS from the start (smtps)"), tr("STARTTLS"), tr("none (this computer only)")});
  user_ = Field(this, "SmtpUser", tr("none: no login"));
  from_ = Field(this, "SmtpFrom", tr("the login name, when it is an address"));
  timeout_ = Number(this, "SmtpTimeout", 1, kMaxSmtpTimeoutSeconds, QString());
  timeout_->setSuffix(tr(" s"));
  webmail_ = Field(this, "WebMailHost", QString::fromStdString(std::string(kDefaultWebMailHost)));
  problem_ = new QLabel(this);
  problem_->setObjectName("Problem");
  problem_->setWordWrap(true);
  problem_->setStyleSheet("color: #b00020");
  problem_->hide();

  auto* card = new QGroupBox(tr("The card"), this);
  auto* cardForm = new QFormLayout(card);
  cardForm->addRow(tr("New &Year:"), year_);
  cardForm->addRow(tr("&Greeting line:"), greeting_);
  auto* mail = new QGroupBox(tr("Mail"), this);
  auto* mailForm = new QFormLayout(mail);
  mailForm->addRow(tr("Mail &server:"), host_);
  mailForm->addRow(tr("&Port:"), port_);
  mailForm->addRow(tr("&Encryption:"), tls_);
  mailForm->addRow(tr("&Login:"), user_);
  mailForm->addRow(tr("&From:"), from_);
  mailForm->addRow(tr("&Wait for the server:"), timeout_);
  mailForm->addRow(tr("Web &mail host:"), webmail_);
  auto* note = new QLabel(tr("The password is never stored: it is asked for when the card is sent."), this);
  note->setWordWrap(true);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &PreferencesDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &PreferencesDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(card);
  layout->addWidget(mail);
  layout->addWidget(note);
  layout->addWidget(problem_);
  layout->addWidget(buttons);
  Load();
}

void PreferencesDialog::Load() {
  QStringList unreadable;
  GreetingChoice greeting;
  try {
    greeting = LoadGreetingChoice(file_);
  } catch (const OutputError& error) {
    unreadable << QString::fromStdString(error.what());
  }
  MailSettings mail;
  try {
    mail = LoadMailSettings(file_);
  } catch (const MailError& error) {
    unreadable << QString::fromStdString(error.what());
  }
  year_->setValue(greeting.year.value_or(year_->minimum()));
  greeting_->setText(QString::fromStdString(greeting.text.value_or("")));
  host_->setText(QString::fromStdString(mail.smtp.host));
  port_->setValue(mail.smtp.port);
  tls_->setCurrentIndex(static_cast<int>(std::find(std::begin(kSecurities), std::end(kSecurities), mail.smtp.tls) -
                                         std::begin(kSecurities)));
  user_->setText(QString::fromStdString(mail.smtp.user));
  from_->setText(QString::fromStdString(mail.smtp.from));
  timeout_->setValue(mail.smtp.timeoutSeconds);
  webmail_->setText(mail.webmailHost == kDefaultWebMailHost ? QString() : QString::fromStdString(mail.webmailHost));
  if (!unreadable.isEmpty()) {
    problem_->setText(tr("Shown with the defaults, as the file could not be read: %1").arg(unreadable.join(" ")));
    problem_->show();
  }
}

QString PreferencesDialog::Problem() const {
  if (!Text(host_).empty() && !IsHostName(Text(host_))) return tr("The mail server is not a host name.");
  if (!Text(from_).empty() && !IsOneMailAddress(Text(from_))) return tr("From is not one e-mail address.");
  if (!Text(webmail_).empty() && !IsHostName(Text(webmail_))) return tr("The web mail host is not a host name.");
  const SmtpSecurity tls = kSecurities[std::max(0, tls_->currentIndex())];
  if (!Text(host_).empty() && tls == SmtpSecurity::kNone && !IsLoopbackHost(Text(host_))) {
    return tr("Without encryption only a mail server on this computer can be used: choose TLS or STARTTLS.");
  }
  return {};
}

void PreferencesDialog::accept() {
  QString problem = Problem();
  if (problem.isEmpty()) {
    GreetingChoice greeting;
    if (year_->value() != year_->minimum()) greeting.year = year_->value();
    if (!greeting_->text().isEmpty()) greeting.text = greeting_->text().toStdString();
    MailSettings mail;
    mail.smtp.host = Text(host_);
    mail.smtp.port = port_->value();
    mail.smtp.tls = kSecurities[std::max(0, tls_->currentIndex())];
    mail.smtp.user = Text(user_);
    mail.smtp.from = Text(from_);
    mail.smtp.timeoutSeconds = timeout_->value();
    mail.webmailHost = Text(webmail_).empty() ? std::string(kDefaultWebMailHost) : Text(webmail_);
    try {
      StoreGreetingChoice(greeting, file_);
      StoreMailSettings(mail, file_);
      QDialog::accept();
      return;
    } catch (const std::exception& error) {
      problem = QString::fromStdString(error.what());
    }
  }
  problem_->setText(problem);
  problem_->show();
}

}  // namespace lumigram
