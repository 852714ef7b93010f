// SPDX-License-Identifier: GPL-3.0-or-later
// lumigram-card --batch FILE --send against real SMTP servers on loopback
// (aiosmtpd, tests/smtp_sink.py): delivery, the server's faults, SIGKILL at
// random moments, the rate.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "output/send_journal.h"
#include "tests/mail_support.h"
#include "tests/output_support.h"

namespace lumigram {
namespace {

using testing::Q;
using testing::ReadBytes;
using testing::SmtpSink;
using testing::TempFolder;
using testing::WriteText;

// The sender address that goes into the settings of each test's server.
constexpr char kSender[] = "me@example.com";

struct Outcome {
  // Stays outside 0 to 255, the range of real exit codes, so -1 can stand for a run that did not
  // end by itself.
  int status = -1;
  std::string out, err;
};

// A folder for one test: the settings below it (XDG_CONFIG_HOME), the batch
// file, the cards.
class SendFolder {
 public:
  std::filesystem::path cards() const { return folder_.path() / "cards"; }
  std::filesystem::path list() const { return folder_.path() / "friends.csv"; }
  // The journal lies among the cards, so runs with the same --out folder share it. That is how a
  // second run knows what the first one sent.
  std::filesystem::path journal() const { return cards() / ".lumigram-sent"; }

  // Writes the whole settings file anew. A test calls it again to move to another server or rate,
  // and processes started afterwards read the new values.
  void Configure(const SmtpSink& sink, const std::string& more) const {
    WriteText(folder_.path() / "config" / "lumigram" / "lumigram.conf", testing::SinkSettings(sink, kSender, more));
  }

  // The caller's environment with two changes: settings come from the test's folder rather than
  // the user's own, and a password set outside is removed, so that it cannot stand in for the one
  // a test types.
  QProcessEnvironment Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", Q(folder_.path() / "config"));
    env.remove("LUMIGRAM_SMTP_PASSWORD");
    return env;
  }

  // Starts lumigram-card --batch list --out cards --send with more arguments,
  // in the desktop's language given (LANGUAGE), else in the one the tests run in.
  void Start(QProcess& process, const QStringList& more, const QString& language = {}) const {
    QProcessEnvironment env = Environment();
    if (!language.isEmpty()) {
      for (const char* name : {"LC_ALL", "LC_MESSAGES"}) env.remove(name);
      env.insert("LANG", "C.UTF-8");
      env.insert("LANGUAGE", language);
    }
    process.setProcessEnvironment(env);
    process.start(LUMIGRAM_CARD_BIN, QStringList{"--batch", Q(list()), "--out", Q(cards()), "--send"} << more);
  }

  Outcome Send(const QStringList& more = {}, const QString& language = {}) const {
    QProcess process;
    Start(process, more, language);
    process.waitForFinished(300000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
  }

 private:
  // Each SendFolder has its own folder, so no test sees another's settings, cards or journal.
  TempFolder folder_;
};

// How many messages each address received, over all the servers given.
std::map<std::string, int> Received(std::initializer_list<const SmtpSink*> sinks) {
  std::map<std::string, int> count;
  for (const SmtpSink* sink : sinks) {
    for (const QJsonObject& message : sink->Messages()) {
      // Counts recipients, not messages: one message to two addresses adds one to each.
      for (const QJsonValue& to : message["rcpt_tos"].toArray()) ++count[to.toString().toStdString()];
    }
  }
  // An address that received nothing is missing from the map rather than there with 0, so callers
  // check contains or the size.
  return count;
}

std::string CsvLines(const std::vector<std::string>& addresses) {
  std::string text = "friend,yours,address,message\n";
  for (std::size_t k = 0; k < addresses.size(); ++k) {
    text += "Friend" + std::to_string(k + 1) + ",Me," + addresses[k] + ",Hello " + std::to_string(k + 1) + "\n";
  }
  return text;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(BatchSend, fifty_lines_each_to_its_address_with_its_own_card_over_one_connection) {
  SmtpSink sink;
  ASSERT_NE(sink.port(), 0);
  SendFolder folder;
  folder.Configure(sink, "rate=6000\n");
  // Each line: friend, address as written, the address mailed, the message.
  struct Line {
    std::string csv, address, message;
  };
  std::vector<Line> lines = {
      {"Mary,John,mary@example.com,\"Merry Christmas, Mary!\"", "mary@example.com", "Merry Christmas, Mary!"},
      {"Ann,,ann@münchen.de,", "ann@xn--mnchen-3ya.de", "for everyone"},
      {"Zoë,John, zoe@example.org ,\"Two lines\nand a \"\"quote\"\"\"", "zoe@example.org",
       "Two lines\nand a \"quote\""},
      {"Δήμητρα,John,δήμητρα@παράδειγμα.ελ,Χρόνια πολλά", "δήμητρα@xn--hxajbheg2az3al.xn--qxam", "Χρόνια πολλά"},
      // Quotes in the card's file name, and a line of just a dot in the text.
      {"\"Bob \"\"the\"\" Builder\",Me,bob@example.com,\"first\n.\nlast\"", "bob@example.com", "first\n.\nlast"},
  };
  while (lines.size() < 50) {
    const std::string k = std::to_string(lines.size() + 1);
    lines.push_back({"Friend" + k + ",Me,friend" + k + "@example.net,Hello " + k, "friend" + k + "@example.net",
                     "Hello " + k});
  }
  std::string csv = "\xEF\xBB\xBF" "friend,yours,address,message\r\n";
  std::vector<int> numbers;  // the line each record starts on
  for (const Line& line : lines) {
    numbers.push_back(static_cast<int>(std::count(csv.begin(), csv.end(), '\n')) + 1);
    csv += line.csv + "\r\n";
  }
  WriteText(folder.list(), csv);

  const Outcome run = folder.Send({"--message", "for everyone"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Has(run.err, "sent 50, skipped 0 (already sent), failed 0, unknown 0")) << run.err;

  const std::vector<QJsonObject> messages = sink.Messages();
  ASSERT_EQ(messages.size(), 50u);
  EXPECT_EQ(sink.Connections(), 1);  // one connection for all fifty
  for (std::size_t k = 0; k < lines.size(); ++k) {
    SCOPED_TRACE(lines[k].csv);
    const QJsonObject& m = messages[k];
    EXPECT_EQ(m["rcpt_tos"].toArray(), QJsonArray{QString::fromStdString(lines[k].address)});
    EXPECT_EQ(m["to_address"].toString().toStdString(), lines[k].address);
    EXPECT_TRUE(m["cc"].isNull());
    EXPECT_EQ(m["subject"].toString(), "greetings");
    const std::string body = QString(m["body"].toString()).replace("\r\n", "\n").toStdString();
    EXPECT_EQ(body.substr(0, body.find("\n\nA Christmas card for ")), lines[k].message);
    EXPECT_TRUE(m["attachments"].toArray().isEmpty());
    const QJsonObject shown = m["shown"].toObject();  // the card in the HTML part
    const std::string name = shown["filename"].toString().toStdString();
    EXPECT_EQ(name.substr(0, 4), (numbers[k] < 10 ? "00" : "0") + std::to_string(numbers[k]) + "-");
    EXPECT_EQ(shown["content_type"].toString(), "image/png");
    EXPECT_TRUE(ReadBytes(shown["file"].toString().toStdString()) == ReadBytes(folder.cards() / name));
    // The name goes in 7-bit ASCII whatever it holds, a plain one beside the
    // encoded one for readers that know no encoding.
    const std::string raw = sink.RawMessage(static_cast<int>(k) + 1);
    const std::size_t disposition = raw.find("Content-Disposition: inline;");
    ASSERT_NE(disposition, std::string::npos);
    const std::string header = raw.substr(disposition, raw.find("\r\n", disposition) - disposition);
    EXPECT_TRUE(std::all_of(header.begin(), header.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        << header;
    if (k == 2) {
      EXPECT_TRUE(Has(header, "filename*=UTF-8''004-Zo%C3%AB.png; filename=\"004-Zo_.png\"")) << header;
    }
  }

  // Run again: everything was accepted, nothing goes twice.
  const Outcome again = folder.Send();
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_TRUE(Has(again.err, "sent 0, skipped 50 (already sent)")) << again.err;
  EXPECT_EQ(sink.Messages().size(), 50u);
}

TEST(BatchSend, faults_end_each_line_as_it_happened_and_a_run_again_sends_exactly_the_missing_ones) {
  SendFolder folder;
  // The line numbers: the header is line 1.
  const std::vector<std::string> addresses = {
      "ok1@example.com",         // 2: sent
      "refuse1@example.com",     // 3: 550 at RCPT: failed
      "busy1@example.com",       // 4: 451 twice, then sent on the third try
      "cutdata1@example.com",    // 5: reset while the message goes: not sent, tried 4 times, failed
      "cutafter1@example.com",   // 6: whole message received, closed unanswered: unknown
      "stall1@example.com",      // 7: RCPT never answered: timed out, failed
      "stallafter1@example.com", // 8: whole message received, never answered: unknown
      "not an address",          // 9: never sent
      "ok2@example.com",         // 10: sent, on a new connection after the faults
  };
  WriteText(folder.list(), CsvLines(addresses) + "NoAddress,Me,,\n");
  std::map<std::string, int> first;
  {
    SmtpSink faulty(std::nullopt, false, {"--faults"});
    ASSERT_NE(faulty.port(), 0);
    folder.Configure(faulty, "rate=6000\ntimeout=2\n");  // a loaded machine answers within 2 s
    const Outcome run = folder.Send();
    EXPECT_EQ(run.status, 1) << run.err;
    const std::string& err = run.err;
    EXPECT_TRUE(Has(err, "sent 3, skipped 0 (already sent), failed 5, unknown 2")) << err;
    EXPECT_TRUE(Has(err, "friends.csv:3: refuse1@example.com (003-Friend2.png): not sent: the mail server refused "
                         "it: 550 5.1.1 No such mailbox")) << err;
    EXPECT_TRUE(Has(err, "friends.csv:5: cutdata1@example.com (005-Friend4.png): not sent: the connection to the "
                         "mail server")) << err;
    EXPECT_TRUE(Has(err, "friends.csv:6: cutafter1@example.com (006-Friend5.png): may have been delivered")) << err;
    EXPECT_TRUE(Has(err, "friends.csv:7: stall1@example.com (007-Friend6.png): not sent: the mail server "
                         "127.0.0.1:" + std::to_string(faulty.port()) + " did not answer within 2 s")) << err;
    EXPECT_TRUE(Has(err, "friends.csv:8: stallafter1@example.com (008-Friend7.png): may have been delivered"))
        << err;
    EXPECT_TRUE(Has(err, "friends.csv:9: \"not an address\" is not one e-mail address")) << err;
    EXPECT_TRUE(Has(err, "friends.csv:11: no e-mail address")) << err;
    faulty.Stop();
    first = Received({&faulty});
    // What the server holds: the three sent and the two unknown.
    EXPECT_EQ(first, (std::map<std::string, int>{{"ok1@example.com", 1},
                                                 {"busy1@example.com", 1},
                                                 {"cutafter1@example.com", 1},
                                                 {"stallafter1@example.com", 1},
                                                 {"ok2@example.com", 1}}));
    // The journal agrees: its latest word on each message.
    const SendJournal journal(folder.journal());
    EXPECT_EQ(journal.ignoredLines(), 0);
    // A refusal is journalled in the server's words.
    EXPECT_TRUE(std::regex_search(ReadBytes(folder.journal()),
                                  std::regex("not-sent\t[^\t]*\trefuse1@example.com\t[^\t]*\t003-Friend2.png\t550 "
                                             "5.1.1 No such mailbox\t")))
        << ReadBytes(folder.journal());
    const std::map<std::string, std::optional<SendState>> states = {
        {"ok1@example.com", SendState::kSent},           {"refuse1@example.com", SendState::kNotSent},
        {"busy1@example.com", SendState::kSent},         {"cutdata1@example.com", SendState::kNotSent},
        {"cutafter1@example.com", SendState::kUnknown},  {"stall1@example.com", SendState::kNotSent},
        {"stallafter1@example.com", SendState::kUnknown}, {"ok2@example.com", SendState::kSent}};
    for (std::size_t k = 0; k < addresses.size(); ++k) {
      if (!states.contains(addresses[k])) continue;
      const std::string card = FileHash(folder.cards() / ((k + 2 < 10 ? "00" : "0") + std::to_string(k + 2) +
                                                          "-Friend" + std::to_string(k + 1) + ".png"));
      EXPECT_EQ(journal.StateOf(addresses[k], card), states.at(addresses[k])) << addresses[k];
    }
  }

  // The faults mended: a run again sends the three that failed, and holds back
  // the two that may have arrived, listing them.
  SmtpSink healthy;
  folder.Configure(healthy, "rate=6000\n");
  const Outcome again = folder.Send();
  EXPECT_EQ(again.status, 1) << again.err;
  EXPECT_TRUE(Has(again.err, "sent 3, skipped 3 (already sent), failed 2, unknown 2")) << again.err;
  EXPECT_TRUE(Has(again.err, "friends.csv:6: cutafter1@example.com (006-Friend5.png): may have been delivered by an "
                             "earlier run; not sent again without --resend-unknown")) << again.err;
  EXPECT_TRUE(Has(again.err, "friends.csv:8: stallafter1@example.com")) << again.err;
  std::map<std::string, int> all = Received({&healthy});
  EXPECT_EQ(all, (std::map<std::string, int>{
                     {"refuse1@example.com", 1}, {"cutdata1@example.com", 1}, {"stall1@example.com", 1}}));
  for (const auto& [address, count] : first) all[address] += count;
  for (const auto& [address, count] : all) EXPECT_EQ(count, 1) << address;  // no duplicate
  EXPECT_EQ(all.size(), 8u);  // every good address has its message

  // Asked to, the unknown ones go again (and only they).
  const Outcome resend = folder.Send({"--resend-unknown"});
  EXPECT_TRUE(Has(resend.err, "sent 2, skipped 6 (already sent), failed 2, unknown 0")) << resend.err;
  EXPECT_EQ(Received({&healthy}).size(), 5u);
}

TEST(BatchSend, killed_at_random_moments_then_run_again_every_address_has_one_message_but_the_listed_unknowns) {
  SmtpSink sink;
  ASSERT_NE(sink.port(), 0);
  SendFolder folder;
  folder.Configure(sink, "rate=6000\n");
  std::vector<std::string> addresses;
  for (int k = 1; k <= 100; ++k) addresses.push_back("friend" + std::to_string(k) + "@example.com");
  WriteText(folder.list(), CsvLines(addresses));
  // The cards first, all at once, so that the kills fall while mail goes.
  QProcess paint;
  paint.start(LUMIGRAM_CARD_BIN, {"--batch", Q(folder.list()), "--out", Q(folder.cards())});
  ASSERT_TRUE(paint.waitForFinished(300000));
  ASSERT_EQ(paint.exitCode(), 0) << paint.readAllStandardError().toStdString();

  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  // Ten runs, each killed at a random moment (ms after its start; sending
  // begins after ~150 ms and the whole takes more than a second: 100
  // messages, at most 100 a second), then one let finish. The first is killed
  // once the server has its first message, however fast the machine is.
  std::uniform_int_distribution<int> delay(150, 1200);
  int kills = 0;
  for (int run = 0; run < 10; ++run) {
    QProcess process;
    folder.Start(process, {});
    ASSERT_TRUE(process.waitForStarted());
    if (run == 0) {
      while (sink.Messages().empty() && process.state() == QProcess::Running) QThread::msleep(20);
    } else if (process.waitForFinished(delay(random))) {
      break;
    }
    ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
    process.waitForFinished(-1);
    ++kills;
  }
  const Outcome last = folder.Send();
  ASSERT_NE(last.status, -1) << "seed " << seed;
  EXPECT_GE(kills, 1);
  sink.Stop();  // every message it took is written

  // The addresses listed as unknown; every other one has exactly one message.
  std::set<std::string> unknown;
  const std::regex listed("friends\\.csv:[0-9]+: ([^ ]+) \\([^)]*\\): may have been delivered by an earlier run");
  for (auto it = std::sregex_iterator(last.err.begin(), last.err.end(), listed); it != std::sregex_iterator(); ++it) {
    unknown.insert((*it)[1].str());
  }
  const std::map<std::string, int> received = Received({&sink});
  int duplicates = 0, lost = 0, messages = 0;
  for (const std::string& address : addresses) {
    const int count = received.contains(address) ? received.at(address) : 0;
    messages += count;
    duplicates += count > 1 ? count - 1 : 0;
    if (!unknown.contains(address)) {
      EXPECT_EQ(count, 1) << address << "; seed " << seed;
      lost += count == 0 ? 1 : 0;
    }
  }
  EXPECT_EQ(duplicates, 0);
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(last.status, unknown.empty() ? 0 : 1) << last.err;
  EXPECT_EQ(SendJournal(folder.journal()).ignoredLines(), 0);
  std::printf("seed %u: %d kills, %d messages for 100 addresses, %zu unknown (%d of them received), %d duplicates, "
              "%d lost\n", seed, kills, messages, unknown.size(),
              static_cast<int>(std::count_if(unknown.begin(), unknown.end(),
                                             [&](const std::string& a) { return received.contains(a); })),
              duplicates, lost);
}

// Unlike a kill, Ctrl-C lets the program end in order, so no message may be left unknown and the
// second run has to end with 0.
TEST(BatchSend, ctrl_c_finishes_the_message_on_its_way_and_a_run_again_sends_the_rest) {
  SmtpSink sink;
  ASSERT_NE(sink.port(), 0);
  SendFolder folder;
  folder.Configure(sink, "rate=60\n");  // one a second: Ctrl-C comes between two
  std::vector<std::string> addresses;
  for (int k = 1; k <= 10; ++k) addresses.push_back("friend" + std::to_string(k) + "@example.com");
  WriteText(folder.list(), CsvLines(addresses));
  QProcess process;
  folder.Start(process, {});
  ASSERT_TRUE(process.waitForStarted());
  while (sink.Messages().size() < 2 && process.state() == QProcess::Running) QThread::msleep(20);
  ::kill(static_cast<pid_t>(process.processId()), SIGINT);
  ASSERT_TRUE(process.waitForFinished(30000));
  // By shell convention 128 plus the signal's number, and SIGINT is 2.
  EXPECT_EQ(process.exitCode(), 130);
  const std::string err = process.readAllStandardError().toStdString();
  EXPECT_TRUE(Has(err, "interrupted; every message the server accepted is in the journal")) << err;
  // Read after the process has ended, so a message that was on its way when the signal came is
  // included.
  const std::size_t before = sink.Messages().size();
  // At least one address must still be waiting, or the second run would have nothing to prove.
  EXPECT_LT(before, addresses.size());

  folder.Configure(sink, "rate=6000\n");
  const Outcome again = folder.Send();
  EXPECT_EQ(again.status, 0) << again.err;
  // The two numbers add up to ten: with 3 messages before, this expects "sent 7, skipped 3". Had
  // an accepted message been missing from the journal, more would be sent and fewer skipped.
  EXPECT_TRUE(Has(again.err, "sent " + std::to_string(10 - before) + ", skipped " + std::to_string(before))) << again.err;
  const std::map<std::string, int> received = Received({&sink});
  EXPECT_EQ(received.size(), addresses.size());
  for (const auto& [address, count] : received) EXPECT_EQ(count, 1) << address;
}

TEST(BatchSend, sixty_messages_at_600_a_minute_take_at_least_six_seconds) {
  SmtpSink sink;
  ASSERT_NE(sink.port(), 0);
  SendFolder folder;
  folder.Configure(sink, "rate=600\n");
  std::vector<std::string> addresses;
  for (int k = 1; k <= 60; ++k) addresses.push_back("friend" + std::to_string(k) + "@example.com");
  WriteText(folder.list(), CsvLines(addresses));
  QElapsedTimer timer;
  // Started before the process, so starting up and painting the cards count too. They can only
  // lengthen the time, which a lower bound allows.
  timer.start();
  const Outcome run = folder.Send();
  const double seconds = timer.elapsed() / 1000.0;
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(sink.Messages().size(), 60u);
  // 59 gaps of 0.1 s at least; a lower bound only, the machine may be slow.
  EXPECT_GE(seconds, 5.8);
  // 60 messages have 59 gaps of 60 s / 600 = 0.1 s, together 5.9 s; the bound above leaves 0.1 s
  // for inexact timing.
  std::printf("60 messages at smtp/rate=600: %.1f s\n", seconds);
}

// Runs lumigram-card on a new pseudo-terminal with the folder's settings,
// typing `typed` once `prompt` shows; returns all it wrote there.
std::string RunOnTerminal(const SendFolder& folder, const std::string& prompt, const std::string& typed,
                          int* status) {
  const std::vector<std::string> args = {LUMIGRAM_CARD_BIN, "--batch", folder.list().string(), "--out",
                                         folder.cards().string(), "--send"};
  // execv wants pointers ending with a null. They point into the strings of args, which therefore
  // must stay alive and unchanged until the child has called it.
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const std::string config = folder.Environment().value("XDG_CONFIG_HOME").toStdString();
  int terminal = -1;
  // The child gets the new terminal as its input, output and error, so the program acts as it
  // would for a person; the parent reads and types at the other end.
  const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
  if (child == 0) {
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    unsetenv("LUMIGRAM_SMTP_PASSWORD");
    execv(LUMIGRAM_CARD_BIN, argv.data());
    // execv returns only when it failed. _exit leaves at once, without running the exit handlers
    // of the test program copied by the fork, and 127 is what shells use for a command not found.
    _exit(127);
  }
  std::string seen;
  bool answered = false;
  char buffer[4096];
  // Runs until the child's end of the terminal is closed. Linux then reports an error rather than
  // an end of file, and n > 0 stops the loop on either.
  for (ssize_t n; (n = read(terminal, buffer, sizeof buffer)) > 0;) {
    seen.append(buffer, static_cast<std::size_t>(n));
    // Searches all the text so far, not just the last piece, because a prompt may arrive split
    // over two reads. Once the answer has gone out it is not typed again.
    if (!answered && Has(seen, prompt)) {
      answered = write(terminal, typed.data(), typed.size()) == static_cast<ssize_t>(typed.size());
    }
  }
  close(terminal);
  int wait = 0;
  // Collects the child's exit status, without which it would stay behind as a zombie. Death by a
  // signal is passed on as -1.
  waitpid(child, &wait, 0);
  *status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
  return seen;
}

TEST(BatchSend, password_asked_once_on_the_terminal_without_echo_and_a_progress_bar) {
  SmtpSink sink(std::make_pair(std::string("mary@example.com"), std::string("s3cret-Pa55")));
  ASSERT_NE(sink.port(), 0);
  SendFolder folder;
  // The settings name a user but no password, and the environment has none either, so the program
  // has to ask for it.
  folder.Configure(sink, "rate=6000\nuser=mary@example.com\n");
  // The last line asks for the first one's card again: it goes once.
  WriteText(folder.list(), CsvLines({"ann@example.org", "bob@example.org", "cy@example.org"}) +
                               "Friend1,Me,ann@example.org,Hello again\n");
  int status = -1;
  const std::string seen = RunOnTerminal(folder, "Password of mary@example.com at the mail server 127.0.0.1:",
                                         "s3cret-Pa55\n", &status);
  EXPECT_EQ(status, 0) << seen;
  EXPECT_EQ(sink.Messages().size(), 3u);
  EXPECT_EQ(sink.Connections(), 1);
  // Whatever the terminal echoes comes back to the reader, so a password typed with echo on would
  // be in seen.
  EXPECT_FALSE(Has(seen, "s3cret")) << seen;  // never shown
  const std::string prompt = "Password of mary@example.com";
  // The first and the last place of the prompt are the same, so it occurs once, though three
  // messages were sent.
  EXPECT_EQ(seen.find(prompt), seen.rfind(prompt)) << seen;  // asked once
  // The carriage return draws the bar over itself on the same line. It reaches 4/4 with only 3
  // sent, because a skipped line counts as done.
  EXPECT_TRUE(std::regex_search(seen, std::regex("\r\\[#+\\] 4/4  sent 3  failed 0  0:00 left"))) << seen;
  EXPECT_TRUE(Has(seen, "friends.csv:5: ann@example.org (005-Friend1.png): the same card to the same address as "
                        "line 2; not sent twice")) << seen;
  EXPECT_TRUE(Has(seen, "sent 3, skipped 1 (already sent)")) << seen;
  EXPECT_FALSE(Has(ReadBytes(folder.journal()), "s3cret"));

  // A wrong password: the login is refused once and the batch stops.
  std::filesystem::remove(folder.journal());
  // With the journal removed the lines are due again; left in place, it would have them all
  // skipped as already sent.
  const std::string wrong = RunOnTerminal(folder, "Password of", "guess\n", &status);
  EXPECT_EQ(status, 1) << wrong;
  EXPECT_TRUE(Has(wrong, "stopped: The mail server 127.0.0.1 refused the login of mary@example.com")) << wrong;
  // One refused login ends the batch, and all four lines count as failed, including the repeated
  // one.
  EXPECT_TRUE(Has(wrong, "failed 4 ")) << wrong;
  EXPECT_EQ(sink.Messages().size(), 3u);
}

// The cards --batch paints from a CSV file are the very ones --send would
// mail: painted first and looked at, then sent as they are.
TEST(BatchSend, a_csv_file_gives_batch_the_cards_that_send_mails) {
  SmtpSink sink;
  SendFolder folder;
  folder.Configure(sink, "");
  WriteText(folder.list(), CsvLines({"mary@example.com", "ann@example.org"}));
  QProcess batch;
  batch.setProcessEnvironment(folder.Environment());
  batch.start(LUMIGRAM_CARD_BIN, QStringList{"--batch", Q(folder.list()), "--out", Q(folder.cards()), "--jobs", "2"});
  ASSERT_TRUE(batch.waitForFinished(300000));
  ASSERT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().toStdString();
  std::vector<std::string> painted;
  for (const auto& entry : std::filesystem::directory_iterator(folder.cards())) {
    painted.push_back(entry.path().filename().string());
  }
  std::sort(painted.begin(), painted.end());
  EXPECT_EQ(painted, (std::vector<std::string>{"002-Friend1.png", "003-Friend2.png"}));

  const Outcome dry = folder.Send({"--dry-run"});
  EXPECT_EQ(dry.status, 0) << dry.err;
  EXPECT_TRUE(Has(dry.out, "002-Friend1.png to mary@example.com, message: Hello 1")) << dry.out;
  EXPECT_TRUE(Has(dry.out, "003-Friend2.png to ann@example.org, message: Hello 2")) << dry.out;
  EXPECT_FALSE(Has(dry.out, "to be painted")) << dry.out;
}

// An international sender goes as a recipient does: its domain in ASCII form.
// A sender that is no address is refused for that reason.
TEST(BatchSend, an_international_sender_is_taken_and_one_that_is_no_address_named) {
  SmtpSink sink;
  SendFolder folder;
  WriteText(folder.list(), CsvLines({"mary@example.com"}));
  const auto configure = [&](const std::string& from) {
    WriteText(folder.Environment().value("XDG_CONFIG_HOME").toStdString() + "/lumigram/lumigram.conf",
              testing::SinkSettings(sink, from));
  };
  configure("anna@müller.de");
  const Outcome sent = folder.Send();
  ASSERT_EQ(sent.status, 0) << sent.err;
  const std::vector<QJsonObject> messages = sink.Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0]["mail_from"].toString(), "anna@xn--mller-kva.de");
  EXPECT_EQ(messages[0]["from"].toString(), "Me <anna@xn--mller-kva.de>");  // the own name on the card

  configure("anna at müller.de");
  const Outcome refused = folder.Send({"--force"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(Has(refused.err, "The sender address \"anna at müller.de\" in smtp/from is not one e-mail address"))
      << refused.err;
  EXPECT_FALSE(Has(refused.err, "No sender address is set up")) << refused.err;
  EXPECT_EQ(sink.Messages().size(), 1u);
}

// A server that wants a login stops the batch with the reason and the way
// out, in the desktop's language; the server's name and the settings file
// stay as written.
TEST(BatchSend, a_server_that_asks_for_a_login_is_named_in_the_desktops_language) {
  const SmtpSink sink(std::make_pair(std::string("anna"), std::string("secret")));
  ASSERT_NE(sink.port(), 0);
  SendFolder folder;
  WriteText(folder.list(), CsvLines({"mary@example.com"}));
  folder.Configure(sink, "");  // no smtp/user
  const struct {
    QString language;
    std::string sentence;
  } cases[] = {
      {"en", "lumigram-card: stopped: The mail server 127.0.0.1 asks for a login; the card was not sent. Set "
             "smtp/user in "},
      {"de", "lumigram-card: angehalten: Der E-Mail-Server 127.0.0.1 verlangt eine Anmeldung; die Karte wurde nicht "
             "gesendet. Trage in "},
      {"fr", "lumigram-card: arrêté : Le serveur de messagerie 127.0.0.1 demande une connexion avec identifiant ; la "
             "carte n’a pas été envoyée. Indiquez votre nom de compte dans smtp/user de "},
  };
  for (const auto& c : cases) {
    const Outcome run = folder.Send({"--force"}, c.language);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_TRUE(Has(run.err, c.sentence)) << c.language.toStdString() << ": " << run.err;
    EXPECT_TRUE(Has(run.err, "lumigram.conf")) << run.err;
  }
  EXPECT_TRUE(sink.Messages().empty());
}

TEST(BatchSend, dry_run_without_a_server_and_usage) {
  SmtpSink sink;
  SendFolder folder;
  folder.Configure(sink, "");
  WriteText(folder.list(), CsvLines({"mary@example.com", "ann@example.org"}));
  const Outcome dry = folder.Send({"--dry-run", "--message", "unused"});
  EXPECT_EQ(dry.status, 0) << dry.err;
  EXPECT_TRUE(std::regex_search(dry.out, std::regex("2: [^\\n]*002-Friend1.png to mary@example.com \\(card to be "
                                                    "painted\\), message: Hello 1\\n")))
      << dry.out;
  EXPECT_TRUE(Has(dry.out, "003-Friend2.png to ann@example.org")) << dry.out;
  EXPECT_TRUE(Has(dry.err, "dry run: would send 2, skipped 0 (already sent), failed 0, unknown 0")) << dry.err;
  EXPECT_TRUE(sink.Messages().empty());
  EXPECT_FALSE(std::filesystem::exists(folder.cards()));

  // The address as typed, the form sent beside it where it differs; an empty
  // message says so.
  WriteText(folder.list(), "friend,yours,address,message\nAnna,Me,anna@m\xC3\xBCller.de,\n");
  const Outcome typed = folder.Send({"--dry-run"});
  EXPECT_EQ(typed.status, 0) << typed.err;
  EXPECT_TRUE(Has(typed.out, "to anna@m\xC3\xBCller.de (anna@xn--mller-kva.de) (card to be painted), message: (none)\n"))
      << typed.out;

  WriteText(folder.Environment().value("XDG_CONFIG_HOME").toStdString() + "/lumigram/lumigram.conf", "[smtp]\n");
  const Outcome refused = folder.Send();
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(Has(refused.err, "--send needs a mail server: no smtp/host is set in ")) << refused.err;
  EXPECT_TRUE(sink.Messages().empty());

  for (const QStringList& args : {QStringList{"--batch", "x", "--dry-run"}, QStringList{"--batch", "x", "--message",
                                                                                         "hi"},
                                  QStringList{"--send", "Mary"}, QStringList{"--batch", "x", "--resend-unknown"}}) {
    QProcess process;
    process.start(LUMIGRAM_CARD_BIN, args);
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 2) << args.join(" ").toStdString();
  }
}

}  // namespace
}  // namespace lumigram
