// SPDX-License-Identifier: GPL-3.0-or-later
// Sending the card by mail and the web mail button.
//
// The SMTP tests talk to a real server: aiosmtpd (tests/smtp_sink.py) on
// 127.0.0.1, started and stopped by each test. xdg-email and xdg-open are
// stand-in scripts that record their arguments, because no mail program or
// browser runs on the test machines.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QThread>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "card/card.h"
#include "output/desktop_mail_client.h"
#include "output/mail_client.h"
#include "output/mail_settings.h"
#include "output/save_card.h"
#include "output/send_greetings.h"
#include "output/web_mail.h"
#include "platform/qt/qt_image.h"
#include "tests/mail_support.h"
#include "tests/output_support.h"
#include "harness/scripted_runtime.h"

namespace lumigram {
namespace {

using testing::PaintSample;
using testing::Q;
using testing::ReadBytes;
using testing::ScopedEnv;
using testing::ScriptedRuntime;
using testing::SinkSettings;
using testing::SmtpSink;
using testing::StandIns;
using testing::TempFolder;
using testing::WriteText;

constexpr char kFriend[] = "mary@example.com";
constexpr char kSender[] = "john@example.com";
constexpr char kPictureName[] = "GREETINGS20241224183005";
constexpr char kAccount[] = "john";
constexpr char kSecret[] = "Sn0wfall-Pine-7731";
constexpr char kWrongSecret[] = "Icicle-Wrong-0042";

// Points stdout and stderr at a file while it lives.
class CapturedOutput {
 public:
  // Works on the file descriptors and not on the C++ streams, so text written by C code, libraries
  // or child processes lands in the file too. O_TRUNC makes each capture start empty, even when a
  // loop names the same file again.
  explicit CapturedOutput(const std::filesystem::path& file) {
    // What is still buffered belongs to the time before the capture; without the flush it would
    // come out later, in the file.
    std::fflush(stdout);
    std::fflush(stderr);
    // Duplicates keep the real outputs open, since dup2 below closes what descriptors 1 and 2
    // referred to.
    savedOut_ = dup(1);
    savedErr_ = dup(2);
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, 1);
    dup2(fd, 2);
    close(fd);
  }
  // Flushes first, while 1 and 2 still point at the file, so that the last buffered text is
  // captured; only then are the saved outputs put back. A reader of the file has to wait until
  // this has run.
  ~CapturedOutput() {
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(savedOut_, 1);
    dup2(savedErr_, 2);
    close(savedOut_);
    close(savedErr_);
  }

 private:
  int savedOut_;
  int savedErr_;
};

// Collects Qt's debug and warning messages while it lives.
class CapturedQtMessages {
 public:
  // Qt takes a plain function pointer as handler, so the lambda can't capture this object and
  // reaches the text through the static text_. That pointer is set before the handler is
  // installed. Since it is shared, captures must not be nested: the inner one would leave text_
  // pointing at its own string.
  CapturedQtMessages() {
    text_ = &text;
    previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
      *text_ += message.toStdString() + "\n";
    });
  }
  ~CapturedQtMessages() { qInstallMessageHandler(previous_); }
  std::string text;

 private:
  static inline std::string* text_ = nullptr;
  QtMessageHandler previous_;
};

// A card with a picture and its name, an output folder and a settings file in
// a fresh folder; the greetings button's flow as the window runs it.
class MailTest : public ::testing::Test {
 protected:
  // The names in t4 and t5 come back in the mail as "for Mary from John", and t4 also stands
  // beside the address in the To line. The picture name in imeslike becomes the file name of the
  // saved card and of the attachment.
  void SetUp() override {
    std::filesystem::create_directories(card.folder);
    PaintSample(card.Picture6);
    card.imeslike = kPictureName;
    card.t4 = "Mary";
    card.t5 = "John";
  }

  // Replaces the whole settings file. Send reads it anew on each call, so a loop can configure
  // each case differently with the same card.
  void Configure(const std::string& ini) { WriteText(settingsFile, ini); }

  // The sink's port is known only once it runs, so the settings are made from the live object.
  // Lines in more land in the [smtp] section, because that is the last section written.
  void ConfigureSink(const SmtpSink& sink, const std::string& more = "") { Configure(SinkSettings(sink, kSender, more)); }

  // The greetings button's flow after its compose dialog: the address and the
  // message come from the script (none left: empty, as a dialog left empty).
  // Returns once the desktop composer has reported; its failure is thrown.
  void Send(const PasswordPrompt& askPassword = {}, SendProgress* progress = nullptr) {
    // Values in braces are evaluated from left to right, so the first queued answer is the address
    // and the second the message.
    const GreetingsMail mail{runtime.InputBox(" ", "", {}, ""), runtime.InputBox(" ", "", {}, ""), false, {}};
    // Two levels tell three states apart: the outer one empty means nothing was reported yet, the
    // inner one empty means the composer opened, and a value inside is the failure. It is declared
    // before the client, whose callback refers to it, and so outlives the client.
    std::optional<std::optional<MailError>> composer;
    const std::unique_ptr<MailClient> client =
        ChooseMailClient(LoadMailSettings(settingsFile), askPassword, progress,
                         [&composer](const std::optional<MailError>& failure) { composer = failure; });
    SendGreetings(card, *client, mail);
    // Only the desktop composer reports through the callback. With another client the sending is
    // over when SendGreetings returns, and waiting here would run into the full minute.
    if (dynamic_cast<DesktopMailClient*>(client.get()) == nullptr) return;
    // The report arrives while events are processed, so the loop has to run them and not just
    // sleep. The minute's limit keeps a composer that stays silent from hanging the test run.
    const QDeadlineTimer patience(60000);
    while (!composer && !patience.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // A failed ASSERT leaves only this function, not the calling test, which goes on with its next
    // line.
    ASSERT_TRUE(composer) << "the composer never reported";
    // Rethrown here so that callers see a composer's late failure just as they see one thrown
    // directly by SendGreetings.
    if (*composer) throw **composer;
  }

  // The failure's text; a test failure when sending succeeds.
  std::string SendFailure(const PasswordPrompt& askPassword = {}, SendProgress* progress = nullptr) {
    // Only MailError is caught. An exception of another type passes through and fails the test,
    // which keeps an unexpected error from being taken for a proper refusal.
    try {
      Send(askPassword, progress);
    } catch (const MailError& error) {
      return error.what();
    }
    ADD_FAILURE() << "sending did not fail";
    return "";
  }

  // Where the card lands when the name is still free; a name taken by another card's file gets
  // "-2" before the extension. The PNG made for the mail lies beside the BMP under the same stem.
  std::filesystem::path SavedFile() const { return root.path() / "wimgx" / (std::string(kPictureName) + ".bmp"); }
  std::filesystem::path AttachedFile() const { return root.path() / "wimgx" / (std::string(kPictureName) + ".png"); }

  // The order of these members matters: settingsFile and card are built from root, and card also
  // from runtime, so both have to be declared before them. The settings file itself does not exist
  // until Configure writes it.
  TempFolder root;
  std::filesystem::path settingsFile = root.path() / "config" / "lumigram" / "lumigram.conf";
  ScriptedRuntime runtime;
  Card card{runtime, nullptr, root.path() / "wimgx"};
};

// The four bodies go through one server one after another, which also shows that the same card can
// be sent repeatedly. The texts cover plain ASCII, characters beyond it, a line break and a line
// that is nothing but a dot.
TEST_F(MailTest, smtp_delivers_one_message_to_the_typed_address_with_the_saved_card) {
  SmtpSink sink;
  ConfigureSink(sink);
  const std::vector<std::string> bodies = {
      "Merry Christmas, Mary!",
      "Vesel\u00e9 V\u00e1noce a \u0161\u0165astn\u00fd nov\u00fd rok \u2728",
      "first line\nsecond line",
      ".\nFrom the two of us",  // a lone dot ends SMTP data unless escaped
  };
  for (std::size_t k = 0; k < bodies.size(); ++k) {
    SCOPED_TRACE(bodies[k]);
    runtime.Answer(kFriend);
    runtime.Answer(bodies[k]);
    Send();

    const std::vector<QJsonObject> messages = sink.Messages();
    // The sink keeps all the messages it has received, so round k, counted from 0, has to find k +
    // 1. ASSERT is needed because back() below must not be called on an empty list.
    ASSERT_EQ(messages.size(), k + 1);
    const QJsonObject& m = messages.back();
    // The envelope's recipients are compared as a whole list, so an additional recipient would
    // show even if no header named it.
    EXPECT_EQ(m["rcpt_tos"].toArray(), QJsonArray{kFriend});  // no cc recipient
    EXPECT_EQ(m["mail_from"].toString(), kSender);
    EXPECT_EQ(m["to"].toString(), QString("Mary <") + kFriend + ">");  // the friend's name beside the address
    EXPECT_TRUE(m["cc"].isNull());
    EXPECT_EQ(m["subject"].toString(), "greetings");
    // Mail's line breaks are CRLF.
    EXPECT_EQ(m["body"].toString().replace("\r\n", "\n").toStdString(),
              bodies[k] + "\n\nA Christmas card for Mary from John is attached.\n");
    // The sink lists the picture under "shown" and not under "attachments", so this list has to be
    // empty although a file is sent along.
    EXPECT_TRUE(m["attachments"].toArray().isEmpty());
    // The expected name is the same in all rounds, though the files of the round before are still
    // there: sending the same card again must not turn it into NAME-2.
    const QJsonObject a = m["shown"].toObject();
    // The card goes out as PNG; the saved card stays the BMP of the save button.
    EXPECT_EQ(a["filename"].toString().toStdString(), std::string(kPictureName) + ".png");
    EXPECT_EQ(a["content_type"].toString(), "image/png");
    // 800 x 600 pixels of 3 bytes are 1,440,000 bytes. An uncompressed BMP also has its headers
    // and so is larger, while a compressed picture under this name would be caught.
    EXPECT_GT(ReadBytes(SavedFile()).size(), 800u * 600u * 3u);
    // "file" is the path of the attachment as the server unpacked it. Comparing bytes shows that
    // the mail's encoding changed nothing, and comparing pixels on the next line shows that the
    // step to PNG lost nothing.
    EXPECT_EQ(ReadBytes(a["file"].toString().toStdString()), ReadBytes(AttachedFile()));
    EXPECT_EQ(FromQImage(QImage(a["file"].toString(), "PNG")), card.Picture6.Image());
  }
}

// Another card under the same picture name (another window, the same
// second): this card is saved as NAME-2.bmp, and goes out as NAME-2.png.
TEST_F(MailTest, the_mail_attaches_the_file_the_card_was_saved_as) {
  std::filesystem::create_directories(SavedFile().parent_path());
  // Occupies the card's name before it is saved. The text is no picture, so an overwritten file
  // would be noticed at once.
  WriteText(SavedFile(), "the other window's card");
  SmtpSink sink;
  ConfigureSink(sink);
  runtime.Answer(kFriend);
  runtime.Answer("hi");
  Send();

  const std::filesystem::path second = root.path() / "wimgx" / (std::string(kPictureName) + "-2.bmp");
  EXPECT_EQ(ReadBytes(SavedFile()), "the other window's card");
  const std::vector<QJsonObject> messages = sink.Messages();
  ASSERT_EQ(messages.size(), 1u);
  const QJsonObject a = messages[0]["shown"].toObject();
  // Changes a copy, so second keeps its .bmp: NAME-2.bmp gives NAME-2.png. The attachment has to
  // follow the name the card really got and not the name it asked for.
  const std::filesystem::path attached = std::filesystem::path(second).replace_extension(".png");
  EXPECT_EQ(a["filename"].toString().toStdString(), attached.filename().string());
  EXPECT_EQ(ReadBytes(a["file"].toString().toStdString()), ReadBytes(attached));
  EXPECT_EQ(LoadPicture(second), card.Picture6.Image());
  EXPECT_EQ(FromQImage(QImage(a["file"].toString(), "PNG")), card.Picture6.Image());
}

// After the whole message: a refusal quotes the server's reply, and a server
// that then goes silent may have delivered the card, which is said so.
TEST_F(MailTest, smtp_after_the_whole_card_a_refusal_quotes_the_server_and_silence_leaves_delivery_unknown) {
  {
    // The sink takes the whole message and then answers with this reply. It has to reach the user
    // word for word, because it says what the server objected to.
    SmtpSink sink(std::nullopt, false, {"--refuse-data", "552 5.3.4 Message too big for this mailbox"});
    ConfigureSink(sink);
    runtime.Answer(kFriend);
    runtime.Answer("hi");
    const std::string failure = SendFailure();
    EXPECT_NE(failure.find("552 5.3.4 Message too big for this mailbox"), std::string::npos) << failure;
    EXPECT_NE(failure.find("not sent"), std::string::npos) << failure;
    // The server's own words are to stand alone, without this general phrase for a reply that was
    // not understood.
    EXPECT_EQ(failure.find("Weird server reply"), std::string::npos) << failure;
  }
  // A null progress sends in one call and a given one sends in steps. Both ways have to draw the
  // same conclusion from the silence, so each gets a server of its own.
  for (const bool inSteps : {false, true}) {
    SmtpSink sink(std::nullopt, false, {"--stall-after-data"});
    // The short timeout ends the wait after two seconds; with the default the test would take as
    // long as a user's real wait.
    ConfigureSink(sink, "timeout=2\n");
    runtime.Answer(kFriend);
    runtime.Answer("hi");
    struct GoOn : SendProgress {
      bool Sending(const std::string&) override { return true; }
      void Done() override {}
    } progress;
    const std::string failure = SendFailure({}, inSteps ? &progress : nullptr);
    EXPECT_NE(failure.find("whether it was delivered is unknown"), std::string::npos) << failure;
    // "Not sent" would be a promise nobody can keep here: the server has the whole card, and a
    // user who believed it might send a second one.
    EXPECT_EQ(failure.find("not sent"), std::string::npos) << failure;
  }
  // A server that stops answering before the message went out has not got it.
  const std::string before = [&] {
    // This server falls silent at MAIL FROM, before a byte of the card has gone out, so here "not
    // sent" is certain. The same silence thus gets a different text depending on how far the
    // sending had come.
    SmtpSink sink(std::nullopt, true);
    ConfigureSink(sink, "timeout=1\n");
    runtime.Answer(kFriend);
    runtime.Answer("hi");
    return SendFailure();
  }();
  EXPECT_NE(before.find("not sent"), std::string::npos) << before;
}

// One way to supply the password, or to fail to. At most one of environment and typed is set; with
// neither, the prompt is shown and cancelled.
struct LoginCase {
  const char* name;
  std::optional<std::string> environment;  // LUMIGRAM_SMTP_PASSWORD
  std::optional<std::string> typed;        // the prompt's answer; nullopt: Cancel
  const char* failure;                     // nullptr: delivered
};

TEST_F(MailTest, smtp_login_takes_the_password_from_the_environment_or_the_prompt_and_never_writes_it) {
  // One server serves all the cases, so its messages add up over the loop.
  SmtpSink sink({{kAccount, kSecret}});
  ConfigureSink(sink, std::string("user=") + kAccount + "\n");
  const LoginCase cases[] = {
      {"from_environment", kSecret, std::nullopt, nullptr},
      {"typed", std::nullopt, kSecret, nullptr},
      {"wrong_in_environment", kWrongSecret, std::nullopt, "refused the login of john"},
      {"wrong_typed", std::nullopt, kWrongSecret, "refused the login of john"},
      {"prompt_cancelled", std::nullopt, std::nullopt, "No password was given"},
  };
  // Grows only with the cases that are to be delivered. After the five cases the server has to
  // hold 1, 2, 2, 2 and 2 messages, so a delivery despite a bad login would be seen at once.
  std::size_t delivered = 0;
  for (const LoginCase& c : cases) {
    SCOPED_TRACE(c.name);
    // For nullopt the variable is removed and not left as it was; otherwise a password set in the
    // tester's own environment would keep the prompt from being asked.
    const ScopedEnv password("LUMIGRAM_SMTP_PASSWORD", c.environment);
    std::vector<std::string> questions;
    const PasswordPrompt prompt = [&](const std::string& question) {
      questions.push_back(question);
      return c.typed;
    };
    runtime.Answer(kFriend);
    runtime.Answer("Merry Christmas!");

    std::string failure;
    std::string qtMessages;
    {
      // The captures cover the sending only and end with this block. The output file is complete
      // only after that, and the checks below then write to the real outputs again.
      const CapturedQtMessages qt;
      const CapturedOutput output(root.path() / "output.log");
      try {
        Send(prompt);
      } catch (const MailError& error) {
        failure = error.what();
      }
      qtMessages = qt.text;
    }

    // A password from the environment is used without asking. Otherwise there is exactly one
    // question, so a wrong typed password does not lead to a second prompt.
    EXPECT_EQ(questions.size(), c.environment ? 0u : 1u);
    if (c.failure == nullptr) {
      EXPECT_EQ(failure, "");
      ++delivered;
    } else {
      }
    EXPECT_EQ(sink.Messages().size(), delivered);
    // The card is saved before it is sent, so a refused login must not cost the user the picture.
    EXPECT_TRUE(std::filesystem::exists(SavedFile()));

    // The password of this case, right or wrong, since a mistyped one is to stay out of the texts
    // as well. When the prompt was cancelled there is none, and the account's real password is
    // looked for instead.
    const std::string secret = c.environment ? *c.environment : c.typed.value_or(kSecret);
    EXPECT_EQ(failure.find(secret), std::string::npos);
    EXPECT_EQ(qtMessages.find(secret), std::string::npos);
    // Walks the whole test folder: the settings, both pictures and output.log, which was put there
    // so that this search covers the terminal output too.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.path())) {
      if (entry.is_regular_file()) {
        EXPECT_EQ(ReadBytes(entry.path()).find(secret), std::string::npos) << entry.path();
      }
    }
  }
}

struct FailureCase {
  const char* name;
  std::vector<std::string> answers;  // fewer than two: Cancel
  const char* failure;
};

// Text that is not exactly one address has to be stopped before the server gets a message. In the
// two cases with a line break, the rest of the text would otherwise read as a further SMTP command
// or a further header and add a recipient.
TEST_F(MailTest, smtp_refuses_what_is_not_one_address_and_keeps_the_saved_card) {
  SmtpSink sink;
  ConfigureSink(sink);
  const FailureCase cases[] = {
      {"address_of_bad_form", {"mary at example.com", "hi"}, "is not a valid friend's e-mail address"},
      {"empty_after_cancel", {}, "No friend's e-mail address was given"},
      {"blank", {"   ", "hi"}, "No friend's e-mail address was given"},
      {"smtp_command_after_crlf", {"mary@example.com\r\nRCPT TO:<eve@example.net>", "hi"}, "is not a valid"},
      {"header_after_lf", {"mary@example.com\nBcc: eve@example.net", "hi"}, "is not a valid"},
      {"two_addresses", {"mary@example.com, eve@example.net", "hi"}, "is not a valid"},
      {"angle_brackets", {"Mary <mary@example.com>", "hi"}, "is not a valid"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The case without answers leaves the script empty, and Send then gets an empty address and an
    // empty message, as after Cancel.
    for (const std::string& answer : c.answers) runtime.Answer(answer);
    const std::string failure = SendFailure();
    EXPECT_NE(failure.find("not sent"), std::string::npos) << failure;
    EXPECT_TRUE(std::filesystem::exists(SavedFile()));
  }
  // Checked once after the loop: the sink adds up its messages, so one slipped through in an
  // earlier case would still be here.
  EXPECT_TRUE(sink.Messages().empty());
}

// What counts is whether the server had the whole card when things went wrong. If it had, delivery
// is unknown; if the connection broke earlier or the address was refused, the card has certainly
// not arrived.
TEST_F(MailTest, smtp_says_when_the_card_may_have_arrived_and_when_it_certainly_did_not) {
  // One server can play all the faults because it chooses them by recipient, so the address in
  // each case is also the switch for the fault.
  SmtpSink sink(std::nullopt, false, {"--faults"});  // misbehaves for some recipients
  ConfigureSink(sink, "timeout=1\n");
  const std::pair<const char*, const char*> cases[] = {
      {"cutafter@example.com", "whether it was delivered is unknown"},    // received, then closed unanswered
      {"stallafter@example.com", "whether it was delivered is unknown"},  // received, never answered
      {"cutdata@example.com", "did not accept the card"},             // reset while the card went
      {"refuse@example.com", "refused the address refuse@example.com (it answered \"550 5.1.1 No such mailbox\")"},
  };
  for (const auto& [address, words] : cases) {
    SCOPED_TRACE(address);
    runtime.Answer(address);
    runtime.Answer("hi");
    const std::string failure = SendFailure();
    EXPECT_NE(failure.find(words), std::string::npos) << failure;
  }
  // The sink stores a message once it is complete, so the two "after" recipients leave one each,
  // in the order of the cases, while the broken transfer and the refused address leave none.
  ASSERT_EQ(sink.Messages().size(), 2u);  // the two whose fate was unknown
  EXPECT_EQ(sink.Messages()[0]["rcpt_tos"].toArray()[0].toString(), "cutafter@example.com");

  // An international address goes with its domain in ASCII.
  runtime.Answer("anna@münchen.de");
  runtime.Answer("hi");
  Send();
  // The same server delivers normally to a recipient it has no fault for, so this is message
  // three, at index 2. Envelope and To header both have to carry the converted domain; the part
  // before the @ stays as typed.
  ASSERT_EQ(sink.Messages().size(), 3u);
  EXPECT_EQ(sink.Messages()[2]["rcpt_tos"].toArray()[0].toString(), "anna@xn--mnchen-3ya.de");
  EXPECT_EQ(sink.Messages()[2]["to_address"].toString(), "anna@xn--mnchen-3ya.de");
}

TEST_F(MailTest, smtp_server_down_is_reported_and_the_saved_card_stays) {
  // Copied out of the block because the sink is gone when the failure text is checked. The
  // settings file stays and goes on naming the port that nothing listens on any more.
  int port = 0;
  {
    const SmtpSink stopped;  // stops as it goes: its port is free again
    port = stopped.port();
    ConfigureSink(stopped);
  }
  runtime.Answer(kFriend);
  runtime.Answer("hi");
  const std::string failure = SendFailure();
  EXPECT_NE(failure.find("The mail server 127.0.0.1:" + std::to_string(port) + " could not be reached"),
            std::string::npos)
      << failure;
  // The text names the settings file, which is where a wrong host or port would be corrected.
  EXPECT_NE(failure.find(settingsFile.string()), std::string::npos) << failure;
  EXPECT_TRUE(std::filesystem::exists(SavedFile()));
}

// Counts the steps of a transfer and cancels it at step cancelAt (0: never).
class CountingProgress : public SendProgress {
 public:
  explicit CountingProgress(int cancelAt = 0) : cancelAt_(cancelAt) {}
  // Returning false cancels the transfer. The step is counted before it is compared, so with
  // cancelAt 3 the calls return true, true, false and steps ends at 3. The count begins at 1,
  // which is why 0 never matches.
  bool Sending(const std::string& at) override {
    server = at;
    return ++steps != cancelAt_;
  }
  // Counted and not just noted, so that a test can demand exactly one call, after success, timeout
  // and cancelling alike.
  void Done() override { ++done; }

  int steps = 0;
  int done = 0;
  std::string server;

 private:
  int cancelAt_;
};

TEST_F(MailTest, smtp_server_that_never_answers_times_out_or_is_cancelled_and_the_saved_card_stays) {
  struct Case {
    const char* name;
    bool greets;  // the server greets and answers EHLO before it stalls
    bool inSteps;
    int cancelAt;
    const char* timeout;
  };
  // Both servers stay up for all the cases. The silent one never accepts, so its connections
  // remain in the system's queue of up to eight, which the three cases that use it do not fill.
  const testing::StallingServer silent;
  const SmtpSink greeting(std::nullopt, true);
  // A cancelled sending must not wait for the server's answer to QUIT: with an
  // hour's timeout, waiting would hang the test.
  const Case cases[] = {
      {"silent_in_one_call", false, false, 0, "1"},
      {"silent_in_steps", false, true, 0, "1"},
      {"silent_cancelled", false, true, 3, "3600"},
      {"stalls_after_greeting_in_one_call", true, false, 0, "1"},
      {"stalls_after_greeting_in_steps", true, true, 0, "1"},
      {"stalls_after_greeting_cancelled", true, true, 10, "3600"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int port = c.greets ? greeting.port() : silent.port();
    const std::string server = "127.0.0.1:" + std::to_string(port);
    Configure(testing::LoopbackSettings(port, kSender, "timeout=" + std::string(c.timeout) + "\n"));
    runtime.Answer(kFriend);
    runtime.Answer("hi");
    // Made anew in each round so that the counts start at 0. In the one-call cases it exists but
    // is not handed over.
    CountingProgress progress(c.cancelAt);
    const std::string failure = SendFailure({}, c.inSteps ? &progress : nullptr);
    // Cancelling and timing out need different words, since the user caused the one and not the
    // other. The cases that are not cancelled all have a timeout of one second, so the fixed "1
    // second" fits them.
    EXPECT_NE(failure.find(server + (c.cancelAt != 0 ? " was cancelled" : " did not answer within 1 second")),
              std::string::npos)
        << failure;
    EXPECT_NE(failure.find("not sent"), std::string::npos) << failure;
    // After a timeout the text names the setting that would allow a longer wait; after a cancel
    // that advice would be of no use.
    if (c.cancelAt == 0) {
      EXPECT_NE(failure.find("smtp/timeout"), std::string::npos) << failure;
    }
    EXPECT_TRUE(std::filesystem::exists(SavedFile()));
    if (!c.inSteps) continue;
    EXPECT_EQ(progress.server, server);
    EXPECT_EQ(progress.done, 1);
    if (c.cancelAt != 0) {
      // Equality also shows that the transfer asks no further once it has been told to stop.
      EXPECT_EQ(progress.steps, c.cancelAt);
    } else {
      // A second of waiting in steps of kSendStepMilliseconds.
      EXPECT_GE(progress.steps, 1000 / kSendStepMilliseconds / 2);
    }
  }
}

TEST_F(MailTest, smtp_in_steps_delivers_like_in_one_call) {
  SmtpSink sink;
  ConfigureSink(sink);
  runtime.Answer(kFriend);
  runtime.Answer("in steps");
  CountingProgress progress;
  Send({}, &progress);
  ASSERT_EQ(sink.Messages().size(), 1u);
  EXPECT_TRUE(sink.Messages()[0]["body"].toString().startsWith("in steps\r\n"));
  // A delivery on loopback can be over within the first step, so no more than one can be demanded.
  EXPECT_GE(progress.steps, 1);
  EXPECT_EQ(progress.done, 1);
}

struct SecurityCase {
  const char* name;
  std::string settings;  // below [smtp]
  const char* failure;
};

// Each of these settings has to end in a MailError, which SendFailure insists on, and nothing may
// reach the sink. An encrypted connection that can't be had must not be replaced by a plain one.
TEST_F(MailTest, smtp_speaks_in_the_clear_only_to_this_computer) {
  SmtpSink sink;  // offers neither TLS nor STARTTLS
  // Puts the loopback server into the cases as plain settings lines. The usual SinkSettings would
  // not do, since it fixes tls=none and a sender, the very lines that vary here.
  const std::string sinkServer = "host=127.0.0.1\nport=" + std::to_string(sink.port()) + "\n";
  const std::string sender = std::string("from=") + kSender + "\n";
  const SecurityCase cases[] = {
      {"none_elsewhere", "host=smtp.example.com\ntls=none\n" + sender, "without encryption"},
      {"starttls_not_offered", sinkServer + "tls=starttls\n" + sender, "does not offer encryption (STARTTLS)"},
      {"smtps_to_a_plain_server", sinkServer + "tls=smtps\n" + sender, "No secure connection"},
      {"no_sender", sinkServer + "tls=none\n", "No sender address"},
  };
  for (const SecurityCase& c : cases) {
    SCOPED_TRACE(c.name);
    Configure("[smtp]\n" + c.settings);
    runtime.Answer(kFriend);
    runtime.Answer("hi");
    const std::string failure = SendFailure();
  }
  EXPECT_TRUE(sink.Messages().empty());
}

struct ComposerCase {
  const char* name;
  std::vector<std::string> answers;
  const char* exitCode;
  std::vector<std::string> arguments;  // "CARD" stands for the card attached
  const char* failure;                 // nullptr: the composer opened
};

// The composer is a program of its own, so what counts is its argument list, compared whole and in
// order. Unlike SMTP, it may be opened without an address, because the user can still type one
// there.
TEST_F(MailTest, without_a_server_the_desktop_composer_gets_subject_body_and_the_saved_card) {
  const std::string attached = "A Christmas card for Mary from John is attached.\n";
  const StandIns standIns{"xdg-email"};
  const ScopedEnv path("PATH", standIns.SearchPath());
  // The message is a single argument after --body, so one that starts with "--attach" stays text.
  // With both answers missing, --to is left out and the body begins directly with the sentence
  // about the card, without blank lines in front.
  const ComposerCase cases[] = {
      {"address_and_message", {kFriend, "Merry Christmas!"}, "0",
       {"--utf8", "--subject", "greetings", "--body", "Merry Christmas!\n\n" + attached, "--attach", "CARD", "--to",
        kFriend},
       nullptr},
      {"option_like_message", {kFriend, "--attach /etc/passwd"}, "0",
       {"--utf8", "--subject", "greetings", "--body", "--attach /etc/passwd\n\n" + attached, "--attach", "CARD",
        "--to", kFriend},
       nullptr},
      {"both_cancelled", {}, "0", {"--utf8", "--subject", "greetings", "--body", attached, "--attach", "CARD"},
       nullptr},
      {"no_mail_program", {kFriend, "hi"}, "3", {}, "No mail program is set up on this desktop"},
      {"composer_fails", {kFriend, "hi"}, "4", {}, "The mail composer (xdg-email) failed"},
      {"address_of_bad_form", {"mailto:eve@example.net?attach=/etc/passwd", "hi"}, "0", {}, "is not a valid"},
  };
  for (const ComposerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the record of the case before; otherwise a composer that was never started would
    // pass with old arguments.
    standIns.Forget("xdg-email");
    const ScopedEnv exitCode("LUMIGRAM_STANDIN_EXIT", c.exitCode);
    for (const std::string& answer : c.answers) runtime.Answer(answer);
    if (c.failure == nullptr) {
      ASSERT_NO_THROW(Send());
      std::vector<std::string> expected = c.arguments;
      // The temporary folder's path is known only at run time, so the table holds a placeholder
      // that is replaced in a copy.
      for (std::string& a : expected) {
        if (a == "CARD") a = AttachedFile().string();
      }
      EXPECT_EQ(standIns.Arguments("xdg-email"), expected);
    } else {
      const std::string failure = SendFailure();
        EXPECT_NE(failure.find("not sent"), std::string::npos) << failure;
    }
    EXPECT_TRUE(std::filesystem::exists(SavedFile()));
  }
}

TEST_F(MailTest, without_a_server_or_xdg_email_says_what_to_install) {
  const TempFolder empty;
  // The folder is empty and is the whole PATH, so an xdg-email installed on the test machine can't
  // be found.
  const ScopedEnv path("PATH", empty.path().string());
  runtime.Answer(kFriend);
  runtime.Answer("hi");
  const std::string failure = SendFailure();
  EXPECT_NE(failure.find("xdg-email) was not found"), std::string::npos) << failure;
  EXPECT_NE(failure.find("xdg-utils"), std::string::npos) << failure;
  // There are two ways out, installing the package or setting up a server, and the text has to
  // name the file for the second.
  EXPECT_NE(failure.find(settingsFile.string()), std::string::npos) << failure;
  EXPECT_TRUE(std::filesystem::exists(SavedFile()));
}

// The defaults from host on are what a file that says nothing about a setting has to yield, so a
// row names values only up to the last one that differs. The port is given in each row that is to
// be read, and rows with a failure never reach the comparison.
struct SettingsCase {
  const char* name;
  const char* ini;  // nullptr: no file
  const char* failure;  // nullptr: read
  std::string host = "";
  int port = 0;
  SmtpSecurity tls = SmtpSecurity::kSmtps;
  std::string user = "";
  std::string from = "";
  std::string webmail = "mail.google.com";
  int timeout = kDefaultSmtpTimeoutSeconds;
  int rate = kDefaultSmtpRatePerMinute;
};

// The pairs of rows fix the limits: a rate of 6000 is read and 6001 refused, and a timeout of 0 or
// 3601 is refused. Numbers with something behind them, such as "25a" or "10s", are refused as a
// whole and not read up to the first letter.
TEST(MailSettingsTest, reads_the_settings_file_and_names_a_bad_value) {
  const SettingsCase cases[] = {
      {"no_file", nullptr, nullptr, "", 465},
      {"empty_file", "", nullptr, "", 465},
      {"smtps_server", "[smtp]\nhost=smtp.example.com\nuser=mary@example.com\n", nullptr, "smtp.example.com", 465,
       SmtpSecurity::kSmtps, "mary@example.com"},
      {"starttls_server", "[smtp]\nhost=mail.example.org\ntls=STARTTLS\nfrom=mary@example.org\n", nullptr,
       "mail.example.org", 587, SmtpSecurity::kStartTls, "", "mary@example.org"},
      {"loopback_port", "[smtp]\nhost=localhost\nport=2525\ntls=none\n", nullptr, "localhost", 2525,
       SmtpSecurity::kNone},
      {"webmail", "[webmail]\nhost=webmail.example.net\n", nullptr, "", 465, SmtpSecurity::kSmtps, "", "",
       "webmail.example.net"},
      {"unknown_tls", "[smtp]\nhost=smtp.example.com\ntls=ssl\n", "smtp/tls"},
      {"port_out_of_range", "[smtp]\nhost=smtp.example.com\nport=70000\n", "smtp/port"},
      {"port_not_a_number", "[smtp]\nhost=smtp.example.com\nport=25a\n", "smtp/port"},
      {"host_with_a_path", "[smtp]\nhost=smtp.example.com/x\n", "smtp/host"},
      {"password_in_the_file", "[smtp]\nhost=smtp.example.com\npassword=hunter2\n", "smtp/password"},
      {"timeout", "[smtp]\nhost=smtp.example.com\ntimeout=5\n", nullptr, "smtp.example.com", 465,
       SmtpSecurity::kSmtps, "", "", "mail.google.com", 5},
      {"timeout_zero", "[smtp]\nhost=smtp.example.com\ntimeout=0\n", "smtp/timeout"},
      {"timeout_over_an_hour", "[smtp]\nhost=smtp.example.com\ntimeout=3601\n", "smtp/timeout"},
      {"timeout_not_a_number", "[smtp]\nhost=smtp.example.com\ntimeout=10s\n", "smtp/timeout"},
      {"webmail_with_a_path", "[webmail]\nhost=evil.example/#x\n", "webmail/host"},
      {"rate", "[smtp]\nhost=smtp.example.com\nrate=6000\n", nullptr, "smtp.example.com", 465,
       SmtpSecurity::kSmtps, "", "", "mail.google.com", kDefaultSmtpTimeoutSeconds, 6000},
      {"rate_zero", "[smtp]\nhost=smtp.example.com\nrate=0\n", "smtp/rate"},
      {"rate_over_100_a_second", "[smtp]\nhost=smtp.example.com\nrate=6001\n", "smtp/rate"},
      {"rate_not_a_number", "[smtp]\nhost=smtp.example.com\nrate=fast\n", "smtp/rate"},
  };
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh folder for each case, so that "no_file" really finds none and no row sees the file
    // of the row before.
    const TempFolder folder;
    const std::filesystem::path file = folder.path() / "lumigram.conf";
    if (c.ini != nullptr) WriteText(file, c.ini);
    if (c.failure != nullptr) {
      try {
        LoadMailSettings(file);
        ADD_FAILURE() << "read without complaint";
      } catch (const MailError& error) {
        const std::string text = error.what();
        // The text has to name both the setting and the file, so that the user can find the line.
        // A password found there must not be repeated in it.
        EXPECT_NE(text.find(c.failure), std::string::npos) << text;
        EXPECT_NE(text.find(file.string()), std::string::npos) << text;
        EXPECT_EQ(text.find("hunter2"), std::string::npos) << text;
      }
      continue;
    }
    const MailSettings s = LoadMailSettings(file);
    EXPECT_EQ(s.smtp.host, c.host);
    // Asked through SmtpPort because the port depends on the encryption when the file names none:
    // 465 for smtps and 587 for starttls. A port in the file wins, as 2525 does.
    EXPECT_EQ(SmtpPort(s.smtp), c.port);
    EXPECT_EQ(s.smtp.tls, c.tls);
    EXPECT_EQ(s.smtp.user, c.user);
    EXPECT_EQ(s.smtp.from, c.from);
    EXPECT_EQ(s.webmailHost, c.webmail);
    EXPECT_EQ(s.smtp.timeoutSeconds, c.timeout);
    EXPECT_EQ(s.smtp.ratePerMinute, c.rate);
  }
}

// A file under the settings file's name that is no settings file is named,
// not read as empty settings; a password is refused under any spelling that
// the INI reader takes for one.
TEST(MailSettingsTest, what_is_no_settings_file_or_holds_a_password_is_refused_naming_the_file) {
  // Texts with a NUL inside need their length given, or the string would end there. In the second
  // row, "[smtp]" and its line break make 7, "host=" 5, and the three characters of the value and
  // the last line break 4, together 16. In the last row "%70" is the INI escape for "p", so the
  // key is a password only after decoding.
  const std::pair<const char*, std::string> refused[] = {
      {"is not a text file", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
      {"is not a text file", std::string("[smtp]\nhost=a\0b\n", 16)},
      {"is not a text file", "[smtp]\nhost=\xFF\n"},
      {"line 1 is neither", "Dear Santa, I would like a bicycle.\n"},
      {"line 3 is neither", "[smtp]\nhost=smtp.example.com\nport 465\n"},
      {"smtp/Password", "[smtp]\nhost=smtp.example.com\nPassword=hunter2\n"},
      {"setting PASSWORD", "PASSWORD=hunter2\n"},
      {"mail/password", "[mail]\npassword=hunter2\n"},
      {"smtp/password", "[smtp]\n%70assword=hunter2\n"},
  };
  for (const auto& [failure, text] : refused) {
    SCOPED_TRACE(failure);
    const TempFolder folder;
    const std::filesystem::path file = folder.path() / "lumigram.conf";
    WriteText(file, text);
    try {
      LoadMailSettings(file);
      ADD_FAILURE() << "read without complaint";
    } catch (const MailError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(failure), std::string::npos) << message;
      EXPECT_NE(message.find(file.string()), std::string::npos) << message;
      EXPECT_EQ(message.find("hunter2"), std::string::npos) << message;
    }
  }

  const TempFolder folder;
  const std::filesystem::path dir = folder.path() / "lumigram.conf";
  std::filesystem::create_directory(dir);
  // A missing file means default settings, but a folder in its place has to be an error, or the
  // user's mistake would go unnoticed.
  EXPECT_THROW(LoadMailSettings(dir), MailError) << "a folder under the name";

  // What people and Qt write is read: comments, a byte order mark, blank
  // lines, values Qt quotes and a line that goes on in the next.
  const std::filesystem::path written = folder.path() / "written.conf";
  WriteText(written, "\xEF\xBB\xBF; mine\n# also mine\n\n[smtp]\nhost = smtp.example.com\nfrom=\"a@example.com\"\n"
                     "user=a@example.com\\\n\n[webmail]\nhost=mail.example.com\n");
  // Reading must not throw at any line of this file, and the host must be found although a byte
  // order mark, comments and spaces around "=" come before it.
  EXPECT_EQ(LoadMailSettings(written).smtp.host, "smtp.example.com");
  {
    // The block matters: QSettings writes the file at the latest when it is destroyed, and only
    // then can it be read. The values contain a comma, quotes and a line break so that Qt has to
    // quote and escape them.
    QSettings qt(QString::fromStdString((folder.path() / "qt.conf").string()), QSettings::IniFormat);
    qt.setValue("smtp/host", "smtp.example.com");
    qt.setValue("smtp/user", "mary, the \"first\"");
    qt.setValue("card/greeting", "Merry Christmas;\nand a happy year");
  }
  EXPECT_EQ(LoadMailSettings(folder.path() / "qt.conf").smtp.host, "smtp.example.com");
}

TEST(MailSettingsTest, file_is_below_xdg_config_home_else_home_config) {
  const TempFolder home;
  // HOME is redirected for the whole test, so neither check depends on the tester's own folder.
  // The first one shows that XDG_CONFIG_HOME takes precedence, since both are set then.
  const ScopedEnv homeVariable("HOME", home.path().string());
  {
    const ScopedEnv config("XDG_CONFIG_HOME", (home.path() / "elsewhere").string());
    EXPECT_EQ(MailSettingsPath(), home.path() / "elsewhere" / "lumigram" / "lumigram.conf");
  }
  // Unset and not merely left alone: when the block ends, the value the tester's session had is
  // back.
  const ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
  EXPECT_EQ(MailSettingsPath(), home.path() / ".config" / "lumigram" / "lumigram.conf");
}

// The check takes the text as it is and trims nothing, so a line break at the end is enough for a
// refusal. It also accepts ASCII only, and neither a quoted name nor an address in brackets as the
// domain.
TEST(MailAddressTest, one_plain_address_is_accepted) {
  const std::pair<const char*, bool> cases[] = {
      {"mary@example.com", true},
      {"mary.smith+cards@mail.example.co.uk", true},
      {"o'brien@example.ie", true},
      {"mary@localhost", true},
      {"mary", false},
      {"@example.com", false},
      {"mary@", false},
      {"mary@@example.com", false},
      {"mary smith@example.com", false},
      {"mary@exa mple.com", false},
      {".mary@example.com", false},
      {"mary..smith@example.com", false},
      {"mary@-example.com", false},
      {"mary@example..com", false},
      {"\"mary\"@example.com", false},
      {"mary@example.com\r\n", false},
      {"mary@example.com;eve@example.net", false},
      {"m\u00e1ria@example.com", false},
      {"mary@[127.0.0.1]", false},
  };
  for (const auto& [address, valid] : cases) EXPECT_EQ(IsPlainAddress(address), valid) << address;
}

// Blanks around an address are removed and not objected to, unlike a blank inside one. With true
// as its last argument, CheckedAddress gives back an empty text for a blank field, as for a cc
// nobody filled in.
TEST(MailAddressTest, blank_means_no_address) {
  EXPECT_TRUE(IsBlankAddress(""));
  EXPECT_TRUE(IsBlankAddress(" "));
  EXPECT_TRUE(IsBlankAddress(" \t "));
  EXPECT_FALSE(IsBlankAddress(" x "));
  EXPECT_EQ(CheckedAddress("  mary@example.com\t", AddressField::kFriend, false), "mary@example.com");
  EXPECT_EQ(CheckedAddress(" ", AddressField::kCc, true), "");
}

TEST(MailSettingsTest, loopback_hosts) {
  const std::pair<const char*, bool> cases[] = {
      {"localhost", true},      {"LocalHost", true},         {"127.0.0.1", true},       {"127.10.20.30", true},
      {"::1", true},            {"128.0.0.1", false},        {"127.0.0.256", false},    {"127.0.0", false},
      {"localhost.example.com", false}, {"0x7f000001", false}, {"smtp.example.com", false}, {"", false},
  };
  for (const auto& [host, loopback] : cases) EXPECT_EQ(IsLoopbackHost(host), loopback) << host;
}

// The host is the only variable part of the address. One with "/" or "#" in it would push the
// fixed path aside and lead to another page, so it is refused and not built in.
TEST(WebMailTest, inbox_page_of_the_host_over_https) {
  EXPECT_EQ(WebMailInboxUrl("mail.google.com"), "https://mail.google.com/mail/u/0/#inbox");
  EXPECT_EQ(WebMailInboxUrl("webmail.example.net"), "https://webmail.example.net/mail/u/0/#inbox");
  EXPECT_THROW(WebMailInboxUrl("evil.example/#x"), MailError);
  EXPECT_THROW(WebMailInboxUrl(""), MailError);
}

// How OpenWebMail ended, once it has reported (within a minute).
std::optional<std::optional<MailError>> WebMailOutcome(const std::string& host) {
  // Empty on return means that nothing was reported within the minute; otherwise the inner value
  // holds the failure, if there was one.
  std::optional<std::optional<MailError>> outcome;
  OpenWebMail(host, [&outcome](const std::optional<MailError>& failure) { outcome = failure; });
  const QDeadlineTimer patience(60000);
  while (!outcome && !patience.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return outcome;
}

TEST(WebMailTest, a_desktop_that_cannot_open_pages_is_reported) {
  // xdg-open fails when no browser is set up (a stand-in that fails as it
  // does); without xdg-open, the offscreen platform has no URL opener. Either
  // way the failure must reach the user.
  if (QGuiApplication::platformName() != "offscreen") GTEST_SKIP() << "needs the offscreen platform";
  const StandIns failingOpener{"xdg-open"};
  const TempFolder nothing;
  const std::pair<std::string, const char*> cases[] = {
      {failingOpener.SearchPath(), "xdg-open fails"},
      {nothing.path().string(), "no xdg-open"},
  };
  const ScopedEnv exitCode("LUMIGRAM_STANDIN_EXIT", "3");
  for (const auto& [path, name] : cases) {
    SCOPED_TRACE(name);
    const ScopedEnv searchPath("PATH", path);
    const auto outcome = WebMailOutcome("mail.google.com");
    // Both are ASSERTs because what() below goes through both levels, and reading an empty one is
    // undefined.
    ASSERT_TRUE(outcome) << "it never reported";
    ASSERT_TRUE(*outcome) << "opening did not fail";
    const std::string text = (*outcome)->what();
    EXPECT_NE(text.find("https://mail.google.com/mail/u/0/#inbox could not be opened"), std::string::npos) << text;
  }
  EXPECT_EQ(failingOpener.Arguments("xdg-open"), std::vector<std::string>{"https://mail.google.com/mail/u/0/#inbox"});
}

TEST(WebMailTest, the_desktop_url_opener_receives_the_inbox_page) {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display (the test script starts Xvfb)";
  const std::pair<const char*, const char*> cases[] = {
      {"", "https://mail.google.com/mail/u/0/#inbox"},
      {"[webmail]\nhost=webmail.example.net\n", "https://webmail.example.net/mail/u/0/#inbox"},
  };
  for (const auto& [ini, page] : cases) {
    SCOPED_TRACE(page);
    // New for each page, so that the record waited for below can't be that of the round before.
    const StandIns standIns{"xdg-open"};
    const TempFolder config;
    const std::filesystem::path file = config.path() / "lumigram.conf";
    WriteText(file, ini);
    QProcess program;
    // The changed environment goes to the started program alone, and this process keeps its own.
    // The program needs the xcb platform because the offscreen one has no URL opener.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("PATH", Q(standIns.SearchPath()));
    program.setProcessEnvironment(environment);
    program.start(LUMIGRAM_OPEN_WEB_MAIL, {Q(file)});
    ASSERT_TRUE(program.waitForFinished(-1));
    // The program's error output is added to the message, as a bare exit code would not tell what
    // went wrong.
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    // The opener is started detached and may finish after the program.
    const QDeadlineTimer patience(60000);
    std::optional<std::vector<std::string>> arguments;
    while (!(arguments = standIns.Arguments("xdg-open")) && !patience.hasExpired()) QThread::msleep(20);
    EXPECT_EQ(arguments, std::vector<std::string>{page});
  }
}

}  // namespace
}  // namespace lumigram
