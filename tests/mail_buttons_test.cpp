// The window's mail and web mail buttons in process (Qt Test, the offscreen
// platform): the prompts answered as a person would, the message box a failure
// brings while the window and its card live on. The SMTP server is real
// (aiosmtpd on 127.0.0.1, tests/smtp_sink.py).
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <optional>
#include <vector>

#include "app/card_view.h"
#include "app/main_window.h"
#include "tests/mail_support.h"
#include "tests/output_support.h"

namespace lumigram {

namespace {

constexpr char kFriend[] = "mary@example.com";
constexpr char kSender[] = "john@example.com";
constexpr char kSecret[] = "Holly-Berry-5150";

// Answers each input dialog from a script (nullopt, or an empty script:
// Cancel) and closes each message box with OK, keeping what they showed.
class Answerer : public QObject {
 public:
  explicit Answerer(std::vector<std::optional<QString>> answers) : answers_(answers.begin(), answers.end()) {
    connect(&poll_, &QTimer::timeout, this, &Answerer::Poll);
    poll_.start(1);
  }

  struct Dialog {
    QString title;
    QLineEdit::EchoMode echo;
  };
  std::vector<Dialog> dialogs;
  QStringList messages;

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    if (auto* box = qobject_cast<QInputDialog*>(modal)) {
      dialogs.push_back({box->windowTitle(), box->textEchoMode()});
      std::optional<QString> answer;
      if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
      }
      if (answer) {
        QTest::keyClicks(box->findChild<QLineEdit*>(), *answer);
        box->accept();
      } else {
        box->reject();
      }
    } else if (auto* message = qobject_cast<QMessageBox*>(modal)) {
      messages << message->text();
      message->button(QMessageBox::Ok)->click();
    }
  }

  std::deque<std::optional<QString>> answers_;
  QTimer poll_;
};

}  // namespace

class MailButtonsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    home_.emplace();
    config_.emplace("XDG_CONFIG_HOME", (home_->path() / ".config").string());
    password_.emplace("LUMIGRAM_SMTP_PASSWORD", std::nullopt);
    window_.emplace();
    window_->show();
    testing::PaintSample(window_->card().Picture6);
    window_->RefreshCard();
  }
  void cleanup() {
    window_.reset();
    password_.reset();
    config_.reset();
    home_.reset();
  }

  void mail_sends_the_card_before_any_new_card_as_dot_bmp();
  void mail_failures_show_a_message_and_the_window_goes_on_data();
  void mail_failures_show_a_message_and_the_window_goes_on();
  void mail_password_prompt_does_not_echo();
  void web_mail_failure_is_shown();

 private:
  void Configure(const std::string& ini) { testing::WriteText(home_->path() / ".config/lumigram/lumigram.conf", ini); }
  void Click(const char* button) { QTest::mouseClick(window_->findChild<QPushButton*>(button), Qt::LeftButton); }
  std::filesystem::path SavedFile() { return home_->path() / "wimgx" / (window_->card().imeslike + ".bmp"); }

  std::optional<testing::TempHome> home_;
  std::optional<testing::ScopedEnv> config_;
  std::optional<testing::ScopedEnv> password_;
  std::optional<MainWindow> window_;
};

void MailButtonsTest::mail_sends_the_card_before_any_new_card_as_dot_bmp() {
  testing::SmtpSink sink;
  Configure(testing::SinkSettings(sink, kSender));
  Answerer answerer({kFriend, "Merry Christmas!"});
  Click("Command3");

  QCOMPARE(answerer.messages, QStringList());
  QCOMPARE(answerer.dialogs.size(), 2u);
  QCOMPARE(answerer.dialogs[0].title, "FRIEND'S E-MAIL ADDRESS");
  QCOMPARE(answerer.dialogs[1].title, "MESSAGE TO FRIEND");
  const std::vector<QJsonObject> messages = sink.Messages();
  QCOMPARE(messages.size(), 1u);
  QCOMPARE(messages[0]["to"].toString(), kFriend);
  const QJsonObject attachment = messages[0]["attachments"].toArray()[0].toObject();
  QCOMPARE(attachment["filename"].toString(), ".bmp");  // no picture name yet
  QCOMPARE(SavedFile(), home_->path() / "wimgx" / ".bmp");
  QVERIFY(testing::ReadBytes(attachment["file"].toString().toStdString()) == testing::ReadBytes(SavedFile()));
}

void MailButtonsTest::mail_failures_show_a_message_and_the_window_goes_on_data() {
  QTest::addColumn<QStringList>("answers");  // fewer than two: Cancel
  QTest::addColumn<bool>("serverDown");
  QTest::addColumn<QString>("failure");
  QTest::newRow("address_of_bad_form") << QStringList{"mary.example.com", "hi"} << false
                                       << "\"mary.example.com\" is not a valid friend's e-mail address";
  QTest::newRow("empty_address_after_cancel") << QStringList{} << false << "No friend's e-mail address was given";
  QTest::newRow("server_down") << QStringList{kFriend, "hi"} << true << "could not be reached";
}

void MailButtonsTest::mail_failures_show_a_message_and_the_window_goes_on() {
  QFETCH(QStringList, answers);
  QFETCH(bool, serverDown);
  QFETCH(QString, failure);
  testing::SmtpSink sink;
  std::string settings = testing::SinkSettings(sink, kSender);
  if (serverDown) {
    const testing::SmtpSink stopped;
    settings = testing::SinkSettings(stopped, kSender);
  }
  Configure(settings);
  const Raster card = window_->card().Picture6.Image();

  std::vector<std::optional<QString>> script(answers.begin(), answers.end());
  {
    Answerer answerer(script);
    Click("Command3");
    QCOMPARE(answerer.messages.size(), 1);
    QVERIFY2(answerer.messages[0].startsWith("Sending the card by mail failed: "), qPrintable(answerer.messages[0]));
    QVERIFY2(answerer.messages[0].contains(failure), qPrintable(answerer.messages[0]));
  }
  QVERIFY(window_->isVisible());
  QVERIFY(window_->card().Picture6.Image() == card);
  QVERIFY(std::filesystem::exists(SavedFile()));
  QVERIFY(sink.Messages().empty());

  // The same window sends the next time round.
  Configure(testing::SinkSettings(sink, kSender));
  Answerer again({kFriend, "second try"});
  Click("Command3");
  QCOMPARE(again.messages, QStringList());
  QCOMPARE(sink.Messages().size(), 1u);
}

void MailButtonsTest::mail_password_prompt_does_not_echo() {
  testing::SmtpSink sink({{"john", kSecret}});
  Configure(testing::SinkSettings(sink, kSender, "user=john\n"));
  Answerer answerer({kFriend, "hi", kSecret});
  Click("Command3");

  QCOMPARE(answerer.messages, QStringList());
  QCOMPARE(answerer.dialogs.size(), 3u);
  QCOMPARE(answerer.dialogs[2].echo, QLineEdit::Password);
  QCOMPARE(sink.Messages().size(), 1u);
}

void MailButtonsTest::web_mail_failure_is_shown() {
  // The offscreen platform opens no pages: the refusal must reach the user.
  Answerer answerer({});
  Click("Command6");
  QCOMPARE(answerer.messages.size(), 1);
  QVERIFY2(answerer.messages[0].contains("https://mail.google.com/mail/u/0/#inbox could not be opened"),
           qPrintable(answerer.messages[0]));
  QVERIFY(window_->isVisible());
}

}  // namespace lumigram

QTEST_MAIN(lumigram::MailButtonsTest)
#include "mail_buttons_test.moc"
