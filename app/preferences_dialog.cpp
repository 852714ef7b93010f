// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/preferences_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "app/paint_setting.h"
#include "card/greeting_year.h"
#include "output/card_settings.h"
#include "output/mail_address.h"
#include "output/mail_client.h"
#include "output/mail_settings.h"
#include "output/mail_settings_store.h"
#include "output/output_error.h"
#include "output/web_link.h"
#include "platform/clock.h"
#include "platform/files/folders.h"

namespace lumigram {

namespace {

// Builds a tabbed form for the settings file, fills it once at the end of construction and writes
// it back when Save is pressed. Saving first asks Problem for a reason to refuse; with none, the
// widgets' values are gathered and handed to four store calls on the same file. A refusal or a
// failed write is shown in the label under the pages and leaves the dialog open. An unset year or
// port is its box's lowest number, an unset line an empty field whose placeholder says what
// applies then.
constexpr SmtpSecurity kSecurities[] = {SmtpSecurity::kSmtps, SmtpSecurity::kStartTls, SmtpSecurity::kNone};

// The object name is more than a label: FocusSetting finds a field by it, so it has to match the
// table there.
QLineEdit* Field(QWidget* parent, const char* name, const QString& placeholder = QString()) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setPlaceholderText(placeholder);
  return field;
}

// atLowest is shown in place of the lowest number, which can then stand for "not set"; an empty
// text shows the number itself, as for the timeout.
QSpinBox* Number(QWidget* parent, const char* name, int lowest, int highest, const QString& atLowest) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(name);
  box->setRange(lowest, highest);
  box->setSpecialValueText(atLowest);
  return box;
}

// Trimmed, so a field holding only blanks counts as empty in Problem and accept.
std::string Text(const QLineEdit* field) { return field->text().trimmed().toStdString(); }

// Wide enough for its hint: a field's width is set by its text alone.
void FitPlaceholder(QLineEdit* field) {
  const int hint = field->fontMetrics().horizontalAdvance(field->placeholderText());
  constexpr int kFrameAndMargins = 24;
  field->setMinimumWidth(std::max(field->sizeHint().width(), hint + kFrameAndMargins));
}

// form is an out parameter: each call points the caller's variable at the new page's layout, so
// rows added afterwards land on that page.
QWidget* Page(QTabWidget* pages, const QString& title, QFormLayout*& form) {
  auto* page = new QWidget(pages);
  form = new QFormLayout(page);
  form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
  pages->addTab(page, title);
  return page;
}

QLabel* Note(QWidget* parent, const QString& text) {
  auto* note = new QLabel(text, parent);
  note->setWordWrap(true);
  return note;
}

}  // namespace

PreferencesDialog::PreferencesDialog(std::filesystem::path file, QWidget* parent)
    : QDialog(parent), file_(std::move(file)) {
  setWindowTitle(tr("Lumigram preferences"));
  pages_ = new QTabWidget(this);
  pages_->setObjectName("Pages");
  const int coming = GreetingYear(LocalNow());

  QFormLayout* form = nullptr;
  QWidget* card = Page(pages_, tr("&Card"), form);
  // The range starts one below the first valid year; that extra value means no fixed year, and
  // accept then leaves greeting.year unset.
  year_ = Number(card, "Year", kMinGreetingYear - 1, kMaxGreetingYear, tr("the coming New Year (%1)").arg(coming));
  language_ = new QComboBox(card);
  language_->setObjectName("Language");
  for (const GreetingLanguage& language : GreetingLanguages()) {
    // The pointer is passed with its length, so the name need not end in a null. The code goes
    // along as item data, the form in which Load looks it up and accept stores it.
    language_->addItem(QString::fromUtf8(language.name.data(), static_cast<qsizetype>(language.name.size())),
                       QString::fromUtf8(language.code.data(), static_cast<qsizetype>(language.code.size())));
  }
  greeting_ = Field(card, "Greeting");
  // The empty line shows the words of the chosen language.
  const auto showLine = [this, coming] {
    greeting_->setPlaceholderText(
        QString::fromStdString(GreetingLine(coming, language_->currentData().toString().toStdString())));
  };
  connect(language_, &QComboBox::currentIndexChanged, this, showLine);
  // The entries were added before the connection was made, so the first hint has to be set by
  // hand.
  showLine();
  paintSeconds_ = new QDoubleSpinBox(card);
  paintSeconds_->setObjectName("PaintSeconds");
  // The same limits as in LoadPaintSeconds, so the box cannot store a number that reading would
  // drop. With one decimal, 8.26 in the file is shown, and saved again, as 8.3.
  paintSeconds_->setRange(0, kMaxPaintSeconds);
  paintSeconds_->setDecimals(1);
  paintSeconds_->setSuffix(tr(" s"));
  paintSeconds_->setSpecialValueText(tr("as fast as the computer can"));
  form->addRow(tr("New &Year:"), year_);
  form->addRow(tr("Greeting &language:"), language_);
  form->addRow(tr("&Greeting line:"), greeting_);
  form->addRow(tr("&Painting takes:"), paintSeconds_);

  QWidget* mail = Page(pages_, tr("&Mail"), form);
  host_ = Field(mail, "SmtpHost", tr("none: your desktop's mail program sends the card"));
  port_ = Number(mail, "SmtpPort", 0, 65535, tr("the usual port"));
  tls_ = new QComboBox(mail);
  tls_->setObjectName("SmtpTls");
  // The captions keep the order of kSecurities, since Load and accept convert between the two by
  // index; change both together.
  tls_->addItems({tr("TLS from the start (smtps)"), tr("STARTTLS"), tr("none (this computer only)")});
  user_ = Field(mail, "SmtpUser", tr("none: no login"));
  from_ = Field(mail, "SmtpFrom", tr("the login name, when it is an address"));
  timeout_ = Number(mail, "SmtpTimeout", 1, kMaxSmtpTimeoutSeconds, QString());
  timeout_->setSuffix(tr(" s"));
  webmail_ = Field(mail, "WebMailHost", QString::fromStdString(std::string(kDefaultWebMailHost)));
  form->addRow(tr("Mail &server:"), host_);
  form->addRow(tr("P&ort:"), port_);
  form->addRow(tr("&Encryption:"), tls_);
  form->addRow(tr("&Login:"), user_);
  form->addRow(tr("&From:"), from_);
  form->addRow(tr("&Wait for the server:"), timeout_);
  form->addRow(tr("Web mail &host:"), webmail_);
  form->addRow(Note(mail, tr("The password is never stored: it is asked for when the card is sent.")));

  QWidget* web = Page(pages_, tr("&Web"), form);
  webUrl_ = Field(web, "WebUrl", tr("none: no web links (https://…)"));
  form->addRow(tr("Web &page's address:"), webUrl_);
  form->addRow(Note(web, tr("The page that paints a card in the browser; Copy Web Link puts a link to it, with "
                            "the card's names, on the clipboard.")));

  // Runs once the pages have their fields. The search is recursive and also returns the line edits
  // inside the spin boxes, which have no placeholder and are passed over.
  for (QLineEdit* field : findChildren<QLineEdit*>()) {
    if (!field->placeholderText().isEmpty()) FitPlaceholder(field);
  }

  problem_ = new QLabel(this);
  problem_->setObjectName("Problem");
  problem_->setWordWrap(true);
  problem_->setStyleSheet("color: #b00020");
  problem_->hide();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &PreferencesDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &PreferencesDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  layout->addWidget(problem_);
  layout->addWidget(buttons);
  // Last, because it writes into the widgets and may show problem_, so all of them must exist by
  // now.
  Load();
}

bool PreferencesDialog::FocusSetting(const QString& key) {
  static const QHash<QString, QString> kFields = {
      {"card/year", "Year"},          {"card/greeting", "Greeting"},  {"paint/seconds", "PaintSeconds"},
      {"card/language", "Language"},
      {"smtp/host", "SmtpHost"},      {"smtp/port", "SmtpPort"},      {"smtp/tls", "SmtpTls"},
      {"smtp/user", "SmtpUser"},      {"smtp/from", "SmtpFrom"},      {"smtp/timeout", "SmtpTimeout"},
      {"webmail/host", "WebMailHost"}, {"web/url", "WebUrl"},
  };
  auto* field = findChild<QWidget*>(kFields.value(key));
  // Both tests are needed: an unknown key gives a null name, which findChild takes as matching any
  // name, so it would return some unrelated widget.
  if (field == nullptr || !kFields.contains(key)) return false;
  // The table names no page, so the page is found as the one that contains the field.
  for (int k = 0; k < pages_->count(); ++k) {
    if (pages_->widget(k)->isAncestorOf(field)) pages_->setCurrentIndex(k);
  }
  setFocusProxy(field);  // the dialog hands its focus on to the field when shown
  field->setFocus();
  return true;
}

void PreferencesDialog::Load() {
  QStringList unreadable;
  GreetingChoice greeting;
  // Each load has its own try: when one throws, its struct keeps the defaults while the other's
  // values are still shown, and both messages are gathered.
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
  const std::string language = greeting.language.value_or(std::string(kDefaultGreetingLanguage));
  // findData gives -1 for a code that is not in the list; the first entry is then chosen.
  language_->setCurrentIndex(std::max(0, language_->findData(QString::fromStdString(language))));
  greeting_->setText(QString::fromStdString(greeting.text.value_or("")));
  host_->setText(QString::fromStdString(mail.smtp.host));
  port_->setValue(mail.smtp.port);
  // The distance from the array's start is the box's index: kStartTls is at 1, so the second
  // caption is chosen.
  tls_->setCurrentIndex(static_cast<int>(std::find(std::begin(kSecurities), std::end(kSecurities), mail.smtp.tls) -
                                         std::begin(kSecurities)));
  user_->setText(QString::fromStdString(mail.smtp.user));
  from_->setText(QString::fromStdString(mail.smtp.from));
  timeout_->setValue(mail.smtp.timeoutSeconds);
  // The default host is shown as an empty field with the host as its hint; accept turns an empty
  // field back into the default.
  webmail_->setText(mail.webmailHost == kDefaultWebMailHost ? QString() : QString::fromStdString(mail.webmailHost));
  // Needs no try for a file that cannot be parsed: LoadPaintSeconds checks for that itself and
  // returns the default.
  paintSeconds_->setValue(LoadPaintSeconds(file_));
  webUrl_->setText(QString::fromStdString(WebPageAddress(file_)));
  if (!unreadable.isEmpty()) {
    problem_->setText(tr("Shown with the defaults, as the file could not be read: %1").arg(unreadable.join(" ")));
    problem_->show();
  }
}

// Reports the first problem found, in the order of the checks. An empty field passes each of them,
// as it means that the setting is not used or has its default.
QString PreferencesDialog::Problem() const {
  if (!Text(host_).empty() && !IsHostName(Text(host_))) return tr("The mail server is not a host name.");
  if (!Text(from_).empty() && !IsOneMailAddress(Text(from_))) return tr("From is not one e-mail address.");
  if (!Text(webmail_).empty() && !IsHostName(Text(webmail_))) return tr("The web mail host is not a host name.");
  if (!Text(webUrl_).empty() && !IsWebPageAddress(Text(webUrl_))) {
    return tr("The web page's address is no address of a web page: it starts with https:// or http://.");
  }
  // A box with nothing chosen has index -1; max keeps the lookup inside the array and picks
  // kSmtps. accept does the same, so the value checked is the value stored.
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
    // The first entry is saved as no language at all, and Load shows a missing language as
    // kDefaultGreetingLanguage; the default therefore has to stay first in the list.
    if (language_->currentIndex() > 0) greeting.language = language_->currentData().toString().toStdString();
    // Unlike the mail fields the line is not trimmed, so blanks typed around the words are kept.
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
      // The first store that throws skips the ones after it, and the dialog closes only when all
      // four have returned.
      StoreGreetingChoice(greeting, file_);
      StoreMailSettings(mail, file_);
      StorePaintSeconds(paintSeconds_->value(), file_);
      StoreWebPageAddress(Text(webUrl_), file_);
      // The base class's accept closes the dialog; without the qualifier this would call itself
      // again.
      QDialog::accept();
      return;
    } catch (const std::exception& error) {
      problem = QString::fromStdString(error.what());
    }
  }
  // Reached after a failed check as well as a failed write; the base accept has not run, so the
  // user can correct the values and save again.
  problem_->setText(problem);
  problem_->show();
}

}  // namespace lumigram
