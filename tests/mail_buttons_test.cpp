// SPDX-License-Identifier: GPL-3.0-or-later
// The window's mail and web mail buttons in process (Qt Test, the offscreen
// platform): the compose dialog answered as a person would, the message box a
// failure brings while the window and its card live on. The SMTP server is
// real (aiosmtpd on 127.0.0.1, tests/smtp_sink.py); xdg-email and xdg-open are
// stand-in scripts, because no mail program or browser runs on the test
// machines.
#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <optional>
#include <vector>

#include "app/card_view.h"
#include "app/main_window.h"
#include "platform/qt/image_file.h"
#include "platform/qt/qt_image.h"
#include "tests/dialog_answerer.h"
#include "tests/fault_support.h"
#include "tests/mail_support.h"
#include "tests/output_support.h"

namespace lumigram {

namespace {

constexpr char kFriend[] = "mary@example.com";
constexpr char kSender[] = "john@example.com";
constexpr char kSecret[] = "Holly-Berry-5150";
constexpr char kPictureName[] = "GREETINGS20241224183005";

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
    data_.emplace("XDG_DATA_HOME", (home_->path() / ".local/share").string());
    dataDirs_.emplace("XDG_DATA_DIRS", (home_->path() / "no-system-data").string());
    SetMailProgram("Office;Email;");  // a mail program, unless a test says otherwise
    password_.emplace("LUMIGRAM_SMTP_PASSWORD", std::nullopt);
    window_.emplace();
    window_->show();
    testing::PaintSample(window_->card().Picture6);
    window_->card().imeslike = kPictureName;
    window_->RefreshCard();
  }
  void cleanup() {
    window_.reset();
    password_.reset();
    dataDirs_.reset();
    data_.reset();
    config_.reset();
    home_.reset();
  }

  void mail_or_save_before_any_card_asks_for_one_first();
  void compose_dialog_sends_to_an_international_address_as_png();
  void compose_dialog_can_attach_the_film_beside_the_card();
  void compose_dialog_refuses_what_is_not_one_address_data();
  void compose_dialog_refuses_what_is_not_one_address();
  void compose_cancelled_sends_and_writes_nothing();
  void mail_program_runs_while_the_window_goes_on_data();
  void mail_program_runs_while_the_window_goes_on();
  void mail_failures_show_a_message_and_the_window_goes_on_data();
  void mail_failures_show_a_message_and_the_window_goes_on();
  void mail_password_prompt_does_not_echo();
  void a_browser_for_mail_is_told_before_the_hand_over_data();
  void a_browser_for_mail_is_told_before_the_hand_over();
  void web_mail_failure_is_shown();
  void unreachable_server_leads_on();

 private:
  void Configure(const std::string& ini) { testing::WriteText(home_->path() / ".config/lumigram/lumigram.conf", ini); }
  void Click(const char* button) { QTest::mouseClick(window_->findChild<QPushButton*>(button), Qt::LeftButton); }
  std::filesystem::path SavedFile() { return home_->path() / "wimgx" / (window_->card().imeslike + ".bmp"); }

  std::optional<testing::TempHome> home_;
  // The desktop's handler of mailto: links, as xdg-mime finds it: a desktop
  // entry of these categories, or none for an empty text.
  void SetMailProgram(const std::string& categories) {
    const std::filesystem::path list = home_->path() / ".config/mimeapps.list";
    std::filesystem::remove(list);
    if (categories.empty()) return;
    testing::WriteText(home_->path() / ".local/share/applications/mailer.desktop",
                       "[Desktop Entry]\nType=Application\nName=Mailer\nExec=true %u\nCategories=" + categories + "\n");
    testing::WriteText(list, "[Default Applications]\nx-scheme-handler/mailto=mailer.desktop\n");
  }

  std::optional<testing::ScopedEnv> config_;
  std::optional<testing::ScopedEnv> data_;
  std::optional<testing::ScopedEnv> dataDirs_;
  std::optional<testing::ScopedEnv> password_;
  std::optional<MainWindow> window_;
};

void MailButtonsTest::mail_or_save_before_any_card_asks_for_one_first() {
  testing::SmtpSink sink;
  Configure(testing::SinkSettings(sink, kSender));
  window_->card().imeslike.clear();
  for (const char* button : {"Command3", "Command4"}) {
    Answerer answerer({kFriend, "Merry Christmas!"});
    Click(button);
    QVERIFY(answerer.dialogs.empty());
    QCOMPARE(answerer.messages, QStringList());
    QCOMPARE(window_->statusText(), QString("Make a card first with new"));
  }
  QVERIFY(sink.Messages().empty());
  QVERIFY(std::filesystem::is_empty(home_->path() / "wimgx"));  // no ".bmp"
}

// An address with an international domain goes through the real server; the
// card goes out as PNG, the saved card stays the BMP.
void MailButtonsTest::compose_dialog_sends_to_an_international_address_as_png() {
  testing::SmtpSink sink;
  Configure(testing::SinkSettings(sink, kSender));
  const QString anna = QString::fromUtf8("anna@m\u00fcller.de");
  Answerer answerer({anna, QString::fromUtf8("Frohe Weihnachten!\nVon uns beiden")});
  Click("Command3");

  QCOMPARE(answerer.messages, QStringList());
  QCOMPARE(answerer.composeProblems, QStringList());
  QCOMPARE(answerer.dialogs.size(), 1u);
  QCOMPARE(answerer.dialogs[0].title, QString("Send greetings"));
  QCOMPARE(answerer.dialogs[0].label, QString(kPictureName) + ".png");
  const std::vector<QJsonObject> messages = sink.Messages();
  QCOMPARE(messages.size(), 1u);
  QCOMPARE(messages[0]["rcpt_tos"].toArray(), QJsonArray{"anna@xn--mller-kva.de"});
  QCOMPARE(messages[0]["to_address"].toString(), QString("anna@xn--mller-kva.de"));
  QVERIFY(messages[0]["body"].toString().replace("\r\n", "\n").startsWith("Frohe Weihnachten!\nVon uns beiden\n\n"));
  QVERIFY(messages[0]["attachments"].toArray().isEmpty());
  const QJsonObject attachment = messages[0]["shown"].toObject();  // the card in the HTML part
  QCOMPARE(attachment["filename"].toString(), QString(kPictureName) + ".png");
  QCOMPARE(attachment["content_type"].toString(), QString("image/png"));
  const std::string png = testing::ReadBytes(attachment["file"].toString().toStdString());
  QVERIFY2(png.size() * 3 < testing::ReadBytes(SavedFile()).size(), "the PNG is not much smaller than the BMP");
  QVERIFY(FromQImage(QImage(attachment["file"].toString(), "PNG")) == window_->card().Picture6.Image());
  QVERIFY(LoadPicture(SavedFile()) == window_->card().Picture6.Image());
  QCOMPARE(window_->statusText(), "Sent the card to " + anna);
}

void MailButtonsTest::compose_dialog_can_attach_the_film_beside_the_card() {
  testing::SmtpSink sink;
  Configure(testing::SinkSettings(sink, kSender));
  Answerer answerer({"anna@example.org", "Watch it being painted"});
  answerer.attachFilm = true;
  Click("Command3");

  QCOMPARE(answerer.messages, QStringList());
  QCOMPARE(answerer.progress.size(), 1);  // the film's progress box
  const std::vector<QJsonObject> messages = sink.Messages();
  QCOMPARE(messages.size(), 1u);
  const QJsonObject attachment = messages[0]["attachments"].toArray()[0].toObject();
  QCOMPARE(attachment["filename"].toString(), QString(kPictureName) + ".mp4");
  QCOMPARE(attachment["content_type"].toString(), QString("video/mp4"));
  const std::string film = testing::ReadBytes(attachment["file"].toString().toStdString());
  QVERIFY(film.size() > 100000);
  QCOMPARE(film.substr(4, 4), std::string("ftyp"));
  QVERIFY(LoadPicture(SavedFile()) == window_->card().Picture6.Image());
  const QString shown = messages[0]["shown"].toObject()["file"].toString();  // the card stays inline
  QVERIFY(FromQImage(QImage(shown, "PNG")) == window_->card().Picture6.Image());
}

void MailButtonsTest::compose_dialog_refuses_what_is_not_one_address_data() {
  QTest::addColumn<QString>("address");
  QTest::addColumn<QString>("problem");
  const QString notOne = "This is not one e-mail address";
  QTest::newRow("no at sign") << "mary.example.com" << notOne;
  QTest::newRow("two addresses") << "mary@example.com, eve@example.net" << notOne;
  QTest::newRow("with a name") << "Mary <mary@example.com>" << notOne;
  QTest::newRow("empty, to a server") << "" << "Type your friend's e-mail address";
}

// The dialog says what is wrong under the field and stays open; nothing is
// written or sent.
void MailButtonsTest::compose_dialog_refuses_what_is_not_one_address() {
  QFETCH(QString, address);
  QFETCH(QString, problem);
  testing::SmtpSink sink;
  Configure(testing::SinkSettings(sink, kSender));
  Answerer answerer({address, "hi"});
  Click("Command3");
  QCOMPARE(answerer.composeProblems.size(), 1);
  QVERIFY2(answerer.composeProblems[0].startsWith(problem), qPrintable(answerer.composeProblems[0]));
  QCOMPARE(answerer.messages, QStringList());
  QVERIFY(sink.Messages().empty());
  QVERIFY(std::filesystem::is_empty(home_->path() / "wimgx"));
}

void MailButtonsTest::compose_cancelled_sends_and_writes_nothing() {
  testing::SmtpSink sink;
  Configure(testing::SinkSettings(sink, kSender));
  Answerer answerer({std::nullopt});
  Click("Command3");
  QCOMPARE(answerer.dialogs.size(), 1u);
  QCOMPARE(answerer.messages, QStringList());
  QVERIFY(sink.Messages().empty());
  QVERIFY(std::filesystem::is_empty(home_->path() / "wimgx"));
}

void MailButtonsTest::mail_program_runs_while_the_window_goes_on_data() {
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<QString>("says");  // the status line, or the message box's text
  QTest::newRow("mail program takes it") << 0 << "Your mail program has the card for mary@example.com";
  QTest::newRow("no mail program") << 3 << "No mail program is set up on this desktop, so the card was not sent.";
}

// A stand-in xdg-email that holds the card until the test lets it go, as a
// mail program that holds it does: the button returns while it still runs,
// the window handles its events meanwhile, and the outcome is reported when
// it ends, in our words alone.
void MailButtonsTest::mail_program_runs_while_the_window_goes_on() {
  QFETCH(int, exitCode);
  QFETCH(QString, says);
  const testing::TempFolder bin;
  // It waits for the file "go", giving up after some 10 minutes so that a
  // button that waited for it fails the test rather than hang it.
  testing::WriteText(bin.path() / "xdg-email",
                     "#!/bin/sh\nhere=$(dirname \"$0\")\n"
                     "for _ in $(seq 6000); do [ -e \"$here/go\" ] && break; sleep 0.1; done\n"
                     "echo \"xdg-email: raw words from $HOME/.thunderbird\" >&2\n"
                     "touch \"$here/ran\"\nexit " + std::to_string(exitCode) + "\n");
  std::filesystem::permissions(bin.path() / "xdg-email", std::filesystem::perms::owner_all);
  const testing::ScopedEnv path("PATH", bin.path().string() + ":" + std::getenv("PATH"));

  Answerer answerer({kFriend, "hi"});
  Click("Command3");
  QVERIFY2(!std::filesystem::exists(bin.path() / "ran"), "the button waited for the mail program to end");
  QCOMPARE(window_->statusText(), QString("Opening your mail program with the card…"));
  // An event posted now is handled while the mail program still runs.
  bool handled = false;
  QTimer::singleShot(0, &*window_, [&] { handled = true; });
  QTRY_VERIFY_WITH_TIMEOUT(handled, 30000);
  QVERIFY(!std::filesystem::exists(bin.path() / "ran"));
  QCOMPARE(window_->statusText(), QString("Opening your mail program with the card…"));
  const auto statusSettled = [&] { return !window_->statusText().startsWith("Opening"); };
  testing::WriteText(bin.path() / "go", "");
  if (exitCode == 0) {
    QTRY_VERIFY_WITH_TIMEOUT(window_->statusText().startsWith(says), 30000);
    QVERIFY(answerer.messages.isEmpty());
  } else {
    QTRY_COMPARE_WITH_TIMEOUT(answerer.messages.size(), 1, 30000);
    QVERIFY2(answerer.messages[0].contains(says), qPrintable(answerer.messages[0]));
    QVERIFY2(!answerer.messages[0].contains("raw words") && !answerer.messages[0].contains(".thunderbird"),
             qPrintable(answerer.messages[0]));
    QCOMPARE(window_->statusText(), QString("The card was not handed to your mail program"));
  }
  QVERIFY(statusSettled());
  QVERIFY(std::filesystem::exists(bin.path() / "ran"));
}

void MailButtonsTest::a_browser_for_mail_is_told_before_the_hand_over_data() {
  QTest::addColumn<QString>("categories");  // of the mailto: handler; empty: none set
  QTest::addColumn<QString>("press");
  QTest::addColumn<bool>("handedOver");
  QTest::addColumn<bool>("folderShown");
  QTest::newRow("a browser, cancelled") << "Network;WebBrowser;" << "Cancel" << false << false;
  QTest::newRow("a browser, the card's file shown") << "Network;WebBrowser;" << "Show the card's file" << true << true;
  QTest::newRow("none set, cancelled") << "" << "Cancel" << false << false;
  QTest::newRow("none set, preferences") << "" << "Open Preferences" << false << false;
}

// Real xdg-mime finds the desktop's handler of mailto: links in the test's
// own XDG folders; xdg-email and xdg-open are stand-ins. The message comes
// before anything is handed over, with the card saved; only "Show the card's
// file" goes on.
void MailButtonsTest::a_browser_for_mail_is_told_before_the_hand_over() {
  QFETCH(QString, categories);
  QFETCH(QString, press);
  QFETCH(bool, handedOver);
  QFETCH(bool, folderShown);
  SetMailProgram(categories.toStdString());
  const testing::StandIns standIns{"xdg-email", "xdg-open"};
  const testing::ScopedEnv path("PATH", standIns.SearchPath());

  Answerer answerer({kFriend, "hi"});
  answerer.pressInBox = {press};
  Click("Command3");
  // The preferences, when they open, at the mail server's field (then closed).
  QCOMPARE(answerer.preferencesFocus,
           press == "Open Preferences" ? QStringList{"SmtpHost"} : QStringList());

  QCOMPARE(answerer.messages.size(), 1);
  const std::filesystem::path png = home_->path() / "wimgx" / (std::string(kPictureName) + ".png");
  QVERIFY2(answerer.messages[0].contains("Your desktop sends mail with a web browser, which cannot take the card. "
                                           "The card is saved as "),
           qPrintable(answerer.messages[0]));
  QVERIFY2(answerer.messages[0].contains("attach it by hand, or set up sending in Preferences"),
           qPrintable(answerer.messages[0]));
  QStringList buttons = answerer.boxes[0].buttons.replaceInStrings("&", "");
  buttons.sort();
  QCOMPARE(buttons, (QStringList{"Cancel", "Open Preferences", "Show the card's file"}));
  QVERIFY(std::filesystem::exists(png));
  QVERIFY(std::filesystem::exists(SavedFile()));
  if (handedOver) {
    QTRY_VERIFY_WITH_TIMEOUT(standIns.Arguments("xdg-email").has_value(), 30000);
  }
  if (folderShown) {
    QTRY_VERIFY_WITH_TIMEOUT(standIns.Arguments("xdg-open").has_value(), 30000);
    QCOMPARE(standIns.Arguments("xdg-open")->at(0),
             QUrl::fromLocalFile(QString::fromStdString(png.parent_path().string())).toString(QUrl::FullyEncoded)
                 .toStdString());
  }
  if (!handedOver) {
    QTest::qWait(0);
    QVERIFY(!standIns.Arguments("xdg-email").has_value());
  }
}

void MailButtonsTest::mail_failures_show_a_message_and_the_window_goes_on_data() {
  QTest::addColumn<QStringList>("answers");  // fewer than asked: Cancel
  QTest::addColumn<int>("server");
  QTest::addColumn<bool>("cancelProgress");
  QTest::addColumn<QString>("failure");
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
    QVERIFY2(answerer.messages[0].startsWith("The card was not sent: "), qPrintable(answerer.messages[0]));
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
  auto after = testing::FileHashes(home_->path() / "wimgx");
  after.erase(std::string(kPictureName) + ".png");  // the card as it would have gone out
  QVERIFY(after == before);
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
  QCOMPARE(answerer.dialogs.size(), 2u);
  QCOMPARE(answerer.dialogs[1].echo, QLineEdit::Password);
  QCOMPARE(sink.Messages().size(), 1u);
}

void MailButtonsTest::web_mail_failure_is_shown() {
  // xdg-open fails when no browser is set up: a stand-in that fails so.
  const testing::StandIns opener{"xdg-open"};
  const testing::ScopedEnv path("PATH", opener.SearchPath());
  const testing::ScopedEnv exitCode("LUMIGRAM_STANDIN_EXIT", "3");
  Answerer answerer({});
  Click("Command6");
  QTRY_COMPARE_WITH_TIMEOUT(answerer.messages.size(), 1, 30000);
  QVERIFY2(answerer.messages[0].contains("https://mail.google.com/mail/u/0/#inbox could not be opened"),
           qPrintable(answerer.messages[0]));
  QVERIFY(window_->isVisible());
}

// A mail server that cannot be reached: a box titled with what failed, our
// sentence pointing to Preferences, the network library's words under
// Details, and buttons that lead on. Open Preferences opens them at the mail
// server's field; Try Again, once the settings name a server that answers,
// sends the card.
void MailButtonsTest::unreachable_server_leads_on() {
  {
    const testing::SmtpSink stopped;
    Configure(testing::SinkSettings(stopped, kSender));
  }
  Answerer answerer({kFriend, "hi", kFriend, "hi"});
  answerer.pressInBox = {"Open Preferences"};
  Click("Command3");
  QCOMPARE(answerer.messages.size(), 1);
  const QString& message = answerer.messages[0];
  QVERIFY2(message.startsWith("The card was not sent: The mail server 127.0.0.1:"), qPrintable(message));
  QVERIFY2(message.contains("in Preferences") && !message.contains(".conf") && !message.contains("smtp/"),
           qPrintable(message));
  QVERIFY2(!answerer.boxes[0].details.isEmpty() && !message.contains(answerer.boxes[0].details),
           qPrintable(answerer.boxes[0].details));
  QStringList buttons = answerer.boxes[0].buttons;
  buttons.sort();
  QCOMPARE(buttons, QStringList({"Close", "Open Preferences", "Show Details...", "Try Again"}));
  QCOMPARE(answerer.preferencesFocus, QStringList{"SmtpHost"});
  QCOMPARE(window_->statusText(), QString("The preferences were left as they were"));  // cancelled

  testing::SmtpSink sink;
  answerer.pressInBox = {"Try Again"};
  answerer.whileBoxIsUp = [&] { Configure(testing::SinkSettings(sink, kSender)); };
  Click("Command3");
  QCOMPARE(answerer.messages.size(), 2);
  QCOMPARE(sink.Messages().size(), 1u);
  QCOMPARE(window_->statusText(), "Sent the card to " + QString(kFriend));
}

}  // namespace lumigram

QTEST_MAIN(lumigram::MailButtonsTest)
#include "mail_buttons_test.moc"
