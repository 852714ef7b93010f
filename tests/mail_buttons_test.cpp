// The window's mail and web mail buttons in process (Qt Test, the offscreen
// platform): the prompts answered as a person would, the message box a failure
// brings while the window and its card live on. The SMTP server is real
// (aiosmtpd on 127.0.0.1, tests/smtp_sink.py).
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <optional>
#include <vector>

#include "app/card_view.h"
#include "app/main_window.h"
#include "platform/qt_image.h"
#include "tests/dialog_answerer.h"
#include "tests/fault_support.h"
#include "tests/mail_support.h"
#include "tests/output_support.h"

namespace lumigram {

namespace {

constexpr char kFriend[] = "mary@example.com";
constexpr char kSender[] = "john@example.com";
constexpr char kSecret[] = "Holly-Berry-5150";

// The server a failure row sends to.
enum Server {
  kSink,           // takes every message
  kDown,           // nothing listens at its port
  kSilent,         // takes connections, never answers; smtp/timeout = 1
  kSilentLong,     // the same with smtp/timeout = 3600: only Cancel ends the wait
  kSinkWithLogin,  // wants the login of john
};

using testing::Answerer;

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
  QTest::addColumn<QStringList>("answers");  // fewer than asked: Cancel
  QTest::addColumn<int>("server");
  QTest::addColumn<bool>("cancelProgress");
  QTest::addColumn<QString>("failure");
  QTest::newRow("address_of_bad_form") << QStringList{"mary.example.com", "hi"} << int(kSink) << false
                                       << "\"mary.example.com\" is not a valid friend's e-mail address";
  QTest::newRow("empty_address_after_cancel") << QStringList{} << int(kSink) << false
                                              << "No friend's e-mail address was given";
  QTest::newRow("server_down") << QStringList{kFriend, "hi"} << int(kDown) << false << "could not be reached";
  QTest::newRow("server_that_never_answers") << QStringList{kFriend, "hi"} << int(kSilent) << false
                                             << "did not answer within 1 second";
  QTest::newRow("cancel_while_the_server_is_silent") << QStringList{kFriend, "hi"} << int(kSilentLong) << true
                                                     << "was cancelled";
  QTest::newRow("login_refused") << QStringList{kFriend, "hi", "Wrong-Password-1"} << int(kSinkWithLogin) << false
                                 << "refused the login of john";
}

// Each failure brings one message box; the window lives on, repainting while
// it waits for the server; its card stays, every earlier file stays as it was
// (the card saved before is saved again alike), and the next sending goes
// through.
void MailButtonsTest::mail_failures_show_a_message_and_the_window_goes_on() {
  QFETCH(QStringList, answers);
  QFETCH(int, server);
  QFETCH(bool, cancelProgress);
  QFETCH(QString, failure);
  testing::SmtpSink sink;
  std::optional<testing::SmtpSink> withLogin;
  std::optional<testing::StallingServer> silent;
  std::string settings = testing::SinkSettings(sink, kSender);
  switch (server) {
    case kDown: {
      const testing::SmtpSink stopped;
      settings = testing::SinkSettings(stopped, kSender);
      break;
    }
    case kSilent:
    case kSilentLong:
      silent.emplace();
      settings = testing::LoopbackSettings(silent->port(), kSender, server == kSilent ? "timeout=1\n" : "timeout=3600\n");
      break;
    case kSinkWithLogin:
      withLogin.emplace(std::make_pair(std::string("john"), std::string(kSecret)));
      settings = testing::SinkSettings(*withLogin, kSender, "user=john\n");
      break;
  }
  Configure(settings);
  const Raster card = window_->card().Picture6.Image();
  Click("Command4");  // an earlier file: the card, saved
  const auto before = testing::FileHashes(home_->path() / "wimgx");

  // Counts the window's repaints while the mail is on its way.
  int repaints = 0;
  QTimer repaint;
  connect(&repaint, &QTimer::timeout, &*window_, [&] {
    window_->update();
    ++repaints;
  });
  repaint.start(20);

  std::vector<std::optional<QString>> script(answers.begin(), answers.end());
  {
    Answerer answerer(script);
    answerer.cancelProgress = cancelProgress;
    Click("Command3");
    QCOMPARE(answerer.messages.size(), 1);
    QVERIFY2(answerer.messages[0].startsWith("Sending the card by mail failed: "), qPrintable(answerer.messages[0]));
    QVERIFY2(answerer.messages[0].contains(failure), qPrintable(answerer.messages[0]));
    if (server == kSilent || server == kSilentLong) {
      QCOMPARE(answerer.progress.size(), 1);
      QVERIFY2(answerer.progress[0].contains("Sending the card to the mail server 127.0.0.1:"),
               qPrintable(answerer.progress[0]));
      QVERIFY2(repaints >= 5, qPrintable(QString::number(repaints)));
    }
  }
  QVERIFY(window_->isVisible());
  QVERIFY(QApplication::activeModalWidget() == nullptr);
  QVERIFY(window_->card().Picture6.Image() == card);
  QVERIFY(window_->cardView().shown() == ToQImage(card).convertToFormat(window_->cardView().shown().format()));
  QVERIFY(testing::FileHashes(home_->path() / "wimgx") == before);
  QVERIFY(sink.Messages().empty());
  if (withLogin) QVERIFY(withLogin->Messages().empty());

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
