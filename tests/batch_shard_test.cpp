// SPDX-License-Identifier: GPL-3.0-or-later
// lumigram-card --batch --shard K/N as processes run at once into one folder:
// the parts paint exactly the whole batch's files, and parts that send
// (against a real SMTP server on loopback, tests/smtp_sink.py) mail each
// address once, also when one is killed and run again.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <signal.h>

#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/mail_support.h"
#include "tests/output_support.h"

namespace lumigram {
namespace {

namespace fs = std::filesystem;
using testing::Q;
using testing::ReadBytes;
using testing::SmtpSink;
using testing::TempFolder;
using testing::WriteText;

struct Outcome {
  int status = -1;
  std::string err;
};

// lumigram-card with the settings below config (XDG_CONFIG_HOME).
class Batch {
 public:
  Batch(const fs::path& config, const QStringList& args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", Q(config));
    env.remove("LUMIGRAM_SMTP_PASSWORD");
    process_.setProcessEnvironment(env);
    process_.start(LUMIGRAM_CARD_BIN, args);
    process_.waitForStarted(-1);
  }
  Outcome Wait() {
    process_.waitForFinished(-1);
    return {process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1,
            process_.readAllStandardError().toStdString()};
  }
  bool Running() const { return process_.state() == QProcess::Running; }
  void Kill() {
    ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
    process_.waitForFinished(-1);
  }

 private:
  QProcess process_;
};

// The names of the files in folder (hidden ones apart) and their bytes.
std::map<std::string, std::string> Files(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(".")) files[name] = ReadBytes(entry.path());
  }
  return files;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(BatchShard, four_parts_run_at_once_write_exactly_the_files_of_the_whole_batch) {
  const TempFolder folder;
  const fs::path list = folder.path() / "friends.txt";
  // 200 lines that ask for a card, between comments and blank lines (which
  // no part counts); one of them cannot make a card.
  std::string text = "# friends\n\n";
  int lineNumber = 2;
  int badLine = 0, badPlace = 0;
  for (int place = 1; place <= 200; ++place) {
    if (place % 37 == 0) {
      text += "# page " + std::to_string(place / 37) + "\n\t \n";
      lineNumber += 2;
    }
    ++lineNumber;
    if (place == 123) {
      text += std::string(60, 'x') + "\t" + std::string(60, 'y') + "\n";  // names too long together
      badLine = lineNumber;
      badPlace = place;
    } else {
      text += "Friend " + std::to_string(place) + "\tMe\n";
    }
  }
  WriteText(list, text);
  const fs::path config = folder.path() / "config";

  const Outcome whole = Batch(config, {"--batch", Q(list), "--out", Q(folder.path() / "whole")}).Wait();
  ASSERT_EQ(whole.status, 1) << whole.err;  // the bad line
  const std::map<std::string, std::string> expected = Files(folder.path() / "whole");
  ASSERT_EQ(expected.size(), 199u);

  const fs::path shared = folder.path() / "shared";
  std::vector<std::unique_ptr<Batch>> parts;
  for (int k = 1; k <= 4; ++k) {
    parts.push_back(std::make_unique<Batch>(
        config, QStringList{"--batch", Q(list), "--out", Q(shared), "--shard", QString("%1/4").arg(k), "--jobs", "2"}));
  }
  const std::string bad = "friends.txt:" + std::to_string(badLine) + ": ";
  const int badPart = (badPlace - 1) % 4 + 1;
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE("part " + std::to_string(k));
    const Outcome part = parts[k - 1]->Wait();
    // Each part paints its 50 lines once: together no line twice.
    EXPECT_EQ(part.status, k == badPart ? 1 : 0) << part.err;
    EXPECT_EQ(Has(part.err, bad), k == badPart) << part.err;
    EXPECT_TRUE(Has(part.err, (k == badPart ? "49" : "50") + std::string(" cards written to "))) << part.err;
  }
  const std::map<std::string, std::string> sharded = Files(shared);
  EXPECT_EQ(sharded.size(), expected.size());
  for (const auto& [name, bytes] : expected) {
    ASSERT_TRUE(sharded.contains(name)) << name << " is missing";
    EXPECT_TRUE(sharded.at(name) == bytes) << name << " differs from the whole batch's";
  }
  for (const auto& [name, bytes] : sharded) EXPECT_TRUE(expected.contains(name)) << name << " is not the whole batch's";

  // A part run again finds its cards there.
  const Outcome again = Batch(config, {"--batch", Q(list), "--out", Q(shared), "--shard", "2/4"}).Wait();
  EXPECT_TRUE(Has(again.err, "50 skipped")) << again.err;
}

// How many messages each address received.
std::map<std::string, int> Received(const SmtpSink& sink) {
  std::map<std::string, int> count;
  for (const QJsonObject& message : sink.Messages()) {
    for (const QJsonValue& to : message["rcpt_tos"].toArray()) ++count[to.toString().toStdString()];
  }
  return count;
}

TEST(BatchShard, three_sending_parts_mail_each_address_once_and_once_again_after_a_kill_and_a_run_again) {
  SmtpSink sink;
  ASSERT_NE(sink.port(), 0);
  const TempFolder folder;
  const fs::path config = folder.path() / "config";
  // Five messages a second for each part: the kill comes while its part sends.
  WriteText(config / "lumigram" / "lumigram.conf", testing::SinkSettings(sink, "me@example.com", "rate=300\n"));
  const fs::path list = folder.path() / "friends.csv";
  const fs::path cards = folder.path() / "cards";
  std::string csv = "friend,yours,address,message\n";
  std::vector<std::string> addresses;
  for (int k = 1; k <= 45; ++k) {
    addresses.push_back("friend" + std::to_string(k) + "@example.com");
    csv += "Friend" + std::to_string(k) + ",Me," + addresses.back() + ",Hello\n";
  }
  WriteText(list, csv);
  const auto part = [&](const QString& shard) {
    return std::make_unique<Batch>(config, QStringList{"--batch", Q(list), "--out", Q(cards), "--send", "--shard", shard});
  };

  std::vector<std::unique_ptr<Batch>> parts;
  for (const char* shard : {"1/3", "2/3", "3/3"}) parts.push_back(part(shard));
  // Shard 2/3 takes lines 2, 5, 8, ... of the list: friend2, friend5, ...
  const auto sentByPart2 = [&] {
    int sent = 0;
    for (const auto& [address, count] : Received(sink)) sent += (std::stoi(address.substr(6)) - 2) % 3 == 0 ? count : 0;
    return sent;
  };
  while (sentByPart2() < 3 && parts[1]->Running()) QThread::msleep(20);
  ASSERT_TRUE(parts[1]->Running()) << "shard 2/3 ended before it could be killed: " << parts[1]->Wait().err;
  parts[1]->Kill();
  for (const int k : {0, 2}) {
    const Outcome done = parts[k]->Wait();
    EXPECT_EQ(done.status, 0) << done.err;
    EXPECT_TRUE(Has(done.err, "sent 15, skipped 0")) << done.err;
  }
  const Outcome rerun = part("2/3")->Wait();

  // The addresses the run again lists as may-have-arrived: killed between the
  // server's answer and the journal's record.
  std::set<std::string> unknown;
  const std::regex listed("friends\\.csv:[0-9]+: ([^ ]+) \\([^)]*\\): may have been delivered by an earlier run");
  for (auto it = std::sregex_iterator(rerun.err.begin(), rerun.err.end(), listed); it != std::sregex_iterator(); ++it) {
    unknown.insert((*it)[1].str());
  }
  EXPECT_EQ(rerun.status, unknown.empty() ? 0 : 1) << rerun.err;
  EXPECT_LE(unknown.size(), 1u) << rerun.err;
  const std::map<std::string, int> received = Received(sink);
  for (const std::string& address : addresses) {
    const int count = received.contains(address) ? received.at(address) : 0;
    if (unknown.contains(address)) {
      EXPECT_LE(count, 1) << address;
    } else {
      EXPECT_EQ(count, 1) << address;
    }
  }
  for (const char* journal : {".lumigram-sent-1-of-3", ".lumigram-sent-2-of-3", ".lumigram-sent-3-of-3"}) {
    EXPECT_TRUE(fs::is_regular_file(cards / journal)) << journal;
  }
  EXPECT_FALSE(fs::exists(cards / ".lumigram-sent"));

  // The list sent whole, or split another way, sends nothing again: every
  // run heeds the parts' journals.
  const std::size_t before = sink.Messages().size();
  const Outcome whole =
      Batch(config, {"--batch", Q(list), "--out", Q(cards), "--send"}).Wait();
  EXPECT_TRUE(Has(whole.err, "sent 0, skipped " + std::to_string(45 - unknown.size()))) << whole.err;
  const Outcome halves = Batch(config, {"--batch", Q(list), "--out", Q(cards), "--send", "--shard", "1/2"}).Wait();
  EXPECT_TRUE(Has(halves.err, "sent 0, skipped ")) << halves.err;
  EXPECT_EQ(sink.Messages().size(), before);
}

}  // namespace
}  // namespace lumigram
