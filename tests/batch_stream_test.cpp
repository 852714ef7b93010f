// SPDX-License-Identifier: GPL-3.0-or-later
// lumigram-card --batch as a process: it reads its file as a stream (a 2 GB
// file and /dev/zero run under a limit of address space, a FIFO is read once,
// the memory of a run stays flat from a thousand lines to a hundred
// thousand), and it removes the strip folders that killed batches left.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/output_support.h"

namespace lumigram {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

constexpr rlim_t kAddressSpace = rlim_t{1536} << 20;  // far below the 2 GB file

struct Ended {
  pid_t pid = -1;
  int status = -1;      // exit status; -1 when killed by a signal
  long maxResidentKb = 0;
};

// Starts lumigram-card with args under the address space limit; stderr to
// errFile, the temporary folder temporary when given.
pid_t Start(const std::vector<std::string>& args, const fs::path& errFile, const fs::path& temporary = {}) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (!temporary.empty()) ::setenv("TMPDIR", temporary.c_str(), 1);
    const rlimit limit{kAddressSpace, kAddressSpace};
    ::setrlimit(RLIMIT_AS, &limit);
    const int in = ::open("/dev/null", O_RDONLY);
    const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(in, 0);
    ::dup2(err, 2);
    std::vector<char*> argv{const_cast<char*>(LUMIGRAM_CARD_BIN)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(LUMIGRAM_CARD_BIN, argv.data());
    ::_exit(127);
  }
  return pid;
}

Ended Wait(pid_t pid) {
  Ended run{pid};
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.maxResidentKb = usage.ru_maxrss;
  return run;
}

// The run of pid when it ends within the deadline; else it is killed and
// nullopt: a hang, not a wait, fails the test.
std::optional<Ended> WaitAtMost(pid_t pid, std::chrono::seconds deadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  for (;;) {
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, WNOHANG, &usage) == pid) {
      return Ended{pid, WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss};
    }
    if (std::chrono::steady_clock::now() > end) {
      ::kill(pid, SIGKILL);
      Wait(pid);
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// Whether pid has file open, polled until the deadline.
bool HasOpen(pid_t pid, const fs::path& file, std::chrono::seconds deadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (std::chrono::steady_clock::now() < end) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
      if (fs::read_symlink(entry.path(), error) == file) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BatchStream, a_2_gb_file_runs_in_bounded_memory_its_long_line_reported_and_the_rest_painted) {
  TempFolder folder;
  const fs::path list = folder.path() / "huge.txt";
  {
    std::ofstream(list) << "Mary\tJohn\n";
    std::error_code error;
    fs::resize_file(list, (std::uintmax_t{2} << 30) + 10, error);  // a hole of zero bytes, no disk
    ASSERT_FALSE(error) << error.message();
    std::ofstream(list, std::ios::app) << "\nAnn\tBob\n";
  }
  const fs::path err = folder.path() / "err.txt";
  const Ended run = Wait(Start({"--batch", list.string(), "--out", (folder.path() / "cards").string(), "--jobs", "2"}, err));

  EXPECT_EQ(run.status, 1) << Read(err);
  EXPECT_NE(Read(err).find(list.string() + ":2: longer than 4096 bytes"), std::string::npos) << Read(err);
  EXPECT_TRUE(fs::exists(folder.path() / "cards" / "001-Mary.png"));
  EXPECT_TRUE(fs::exists(folder.path() / "cards" / "003-Ann.png"));
}

// The bytes the process pid has read so far (/proc/PID/io's rchar); 0 once
// it is gone.
std::uint64_t BytesRead(pid_t pid) {
  std::ifstream io("/proc/" + std::to_string(pid) + "/io");
  std::string key;
  std::uint64_t value = 0;
  while (io >> key >> value) {
    if (key == "rchar:") return value;
  }
  return 0;
}

TEST(BatchStream, dev_zero_is_read_in_bounded_memory_until_ctrl_c) {
  TempFolder folder;
  const fs::path err = folder.path() / "err.txt";
  const pid_t pid = Start({"--batch", "/dev/zero", "--out", folder.path().string()}, err);
  // Twice its address space read, and still reading: the file is a stream.
  constexpr std::uint64_t kEnough = 2 * std::uint64_t{kAddressSpace};
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
  while (BytesRead(pid) < kEnough && ::waitpid(pid, &status, WNOHANG) == 0 &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_EQ(::waitpid(pid, &status, WNOHANG), 0) << "ended early: " << Read(err);  // still reading
  EXPECT_GE(BytesRead(pid), kEnough);
  ::kill(pid, SIGINT);
  const Ended run = Wait(pid);
  EXPECT_EQ(run.status, 130) << Read(err);
  EXPECT_LT(run.maxResidentKb, 512 * 1024);
}

TEST(BatchStream, a_fifo_is_read_once_and_its_cards_are_numbered_from_001) {
  TempFolder folder;
  const fs::path err = folder.path() / "err.txt";
  const fs::path fifo = folder.path() / "list.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const pid_t pid = Start({"--batch", fifo.string(), "--out", folder.path().string(), "--format", "bmp"}, err);
  {
    std::ofstream writer(fifo);
    writer << "Mary\tJohn\n# note\nAnn\n";
  }
  const Ended run = Wait(pid);
  EXPECT_EQ(run.status, 0) << Read(err);
  EXPECT_TRUE(fs::exists(folder.path() / "001-Mary.bmp"));
  EXPECT_TRUE(fs::exists(folder.path() / "003-Ann.bmp"));
  EXPECT_NE(Read(err).find("2 cards written"), std::string::npos) << Read(err);
}

// A FIFO where a file belongs: the batch list, read as a stream on purpose,
// is waited on for a writer until Ctrl-C; the settings file and the journal
// of sent mail are refused at once, each with what is there.
TEST(BatchStream, a_fifo_where_a_file_belongs_never_hangs_a_run) {
  constexpr std::chrono::seconds kHang{120};
  TempFolder folder;
  const fs::path config = folder.path() / "config";
  const fs::path settings = config / "lumigram" / "lumigram.conf";
  fs::create_directories(settings.parent_path());
  const fs::path list = folder.path() / "list.txt";
  std::ofstream(list) << "Mary\tJohn\tmary@example.com\n";
  const fs::path fifo = folder.path() / "list.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path err = folder.path() / "err.txt";
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  const auto cards = [&](const char* name) { return (folder.path() / name).string(); };

  for (const bool send : {false, true}) {
    SCOPED_TRACE(send ? "--batch FIFO --send" : "--batch FIFO");
    std::ofstream(settings) << "[smtp]\nhost=127.0.0.1\nport=9\ntls=none\nfrom=me@example.com\n";
    std::vector<std::string> args{"--batch", fifo.string(), "--out", cards("cards")};
    if (send) args.push_back("--send");
    const pid_t pid = Start(args, err);
    ASSERT_TRUE(HasOpen(pid, fifo, kHang)) << Read(err);
    ::kill(pid, SIGINT);
    const std::optional<Ended> run = WaitAtMost(pid, kHang);
    ASSERT_TRUE(run.has_value()) << "Ctrl-C did not stop a batch that waits for its FIFO";
    EXPECT_EQ(run->status, 130) << Read(err);
    EXPECT_NE(Read(err).find("interrupted"), std::string::npos) << Read(err);
  }

  const fs::path journal = folder.path() / "sent" / ".lumigram-sent";
  fs::create_directories(journal.parent_path());
  ASSERT_EQ(::mkfifo(journal.c_str(), 0600), 0);
  const std::optional<Ended> sending =
      WaitAtMost(Start({"--batch", list.string(), "--out", journal.parent_path().string(), "--send"}, err), kHang);
  ASSERT_TRUE(sending.has_value()) << "a FIFO as the journal hung --send";
  EXPECT_EQ(sending->status, 1);
  EXPECT_NE(Read(err).find(journal.string() + ": cannot open the journal of sent mail: it is a FIFO (named pipe), "
                                              "not a file"),
            std::string::npos)
      << Read(err);

  fs::remove(settings);
  ASSERT_EQ(::mkfifo(settings.c_str(), 0600), 0);
  const std::optional<Ended> card = WaitAtMost(Start({"--folder", cards("one"), "Mary", "John"}, err), kHang);
  ::unsetenv("XDG_CONFIG_HOME");
  ASSERT_TRUE(card.has_value()) << "a FIFO as the settings file hung a single card";
  EXPECT_NE(card->status, 0);
  EXPECT_NE(Read(err).find("The settings file " + settings.string() + " cannot be read: it is a FIFO (named pipe), "
                                                                     "not a file"),
            std::string::npos)
      << Read(err);
}

// Lines that make no card (each reported) go through the reader as cards do;
// a hundred times as many take no more memory.
TEST(BatchStream, resident_memory_stays_flat_from_a_thousand_lines_to_a_hundred_thousand) {
  TempFolder folder;
  long resident[2] = {0, 0};
  const int lines[2] = {1000, 100000};
  for (int k = 0; k < 2; ++k) {
    const fs::path list = folder.path() / ("list" + std::to_string(k) + ".txt");
    {
      std::ofstream out(list);
      for (int n = 0; n < lines[k]; ++n) out << "friend number " << n << "\ttoo\tmany\ttabs\n";  // more than two TABs: fails at once
    }
    const Ended run = Wait(Start({"--batch", list.string(), "--out", folder.path().string()}, folder.path() / "err"));
    EXPECT_EQ(run.status, 1);
    resident[k] = run.maxResidentKb;
  }
  EXPECT_LT(resident[1] - resident[0], 4 * 1024) << resident[0] << " kB for 1000 lines, " << resident[1]
                                                 << " kB for 100000";
}

// The strip folders in temporary of the batch running as pid.
int StripFolders(const fs::path& temporary, pid_t pid) {
  int n = 0;
  for (const auto& entry : fs::directory_iterator(temporary)) {
    n += entry.path().filename().string().starts_with("lumigram-card-" + std::to_string(pid) + "-");
  }
  return n;
}

// Waits until the batch running as pid has made the strip folders of both
// its workers (--jobs 2).
void WaitForStripFolders(const fs::path& temporary, pid_t pid) {
  for (int k = 0; k < 600 && StripFolders(temporary, pid) < 2; ++k) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

TEST(BatchStream, the_strip_folders_of_a_killed_batch_are_removed_by_the_next_and_a_running_ones_kept) {
  TempFolder folder;
  const fs::path temporary = folder.path() / "tmp";
  fs::create_directory(temporary);
  const fs::path list = folder.path() / "list.txt";
  {
    std::ofstream out(list);
    for (int n = 0; n < 400; ++n) out << "Friend " << n << "\tMe\n";
  }
  const fs::path one = folder.path() / "one.txt";
  std::ofstream(one) << "Mary\tJohn\n";
  const auto batch = [&](const fs::path& file, const char* out) {
    return Start({"--batch", file.string(), "--out", (folder.path() / out).string(), "--jobs", "2"},
                 folder.path() / (std::string(out) + ".err"), temporary);
  };

  const pid_t killed = batch(list, "killed");
  WaitForStripFolders(temporary, killed);
  ::kill(killed, SIGKILL);
  Wait(killed);
  ASSERT_EQ(StripFolders(temporary, killed), 2) << "a killed batch leaves its folders";
  const pid_t running = batch(list, "running");
  WaitForStripFolders(temporary, running);

  EXPECT_EQ(Wait(batch(one, "next")).status, 0);

  EXPECT_EQ(StripFolders(temporary, killed), 0) << "removed by the next batch";
  EXPECT_EQ(StripFolders(temporary, running), 2) << "a running batch's folders are kept";
  ::kill(running, SIGINT);
  EXPECT_EQ(Wait(running).status, 130);
  EXPECT_EQ(StripFolders(temporary, running), 0) << "a batch that ends removes its folders";

  // --send cleans up as --batch does (its server here refuses the connection:
  // the cleaning comes before).
  const pid_t killedAgain = batch(list, "killed-again");
  WaitForStripFolders(temporary, killedAgain);
  ::kill(killedAgain, SIGKILL);
  Wait(killedAgain);
  ASSERT_EQ(StripFolders(temporary, killedAgain), 2);
  const fs::path settings = folder.path() / "config" / "lumigram" / "lumigram.conf";
  fs::create_directories(settings.parent_path());
  std::ofstream(settings) << "[smtp]\nhost=127.0.0.1\nport=9\ntls=none\nfrom=me@example.com\n";
  std::ofstream(one) << "Mary\tJohn\tmary@example.com\n";
  ::setenv("XDG_CONFIG_HOME", (folder.path() / "config").c_str(), 1);
  const Ended send = Wait(Start({"--batch", one.string(), "--out", (folder.path() / "sent").string(), "--send"},
                                folder.path() / "send.err", temporary));
  ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(send.status, 1) << Read(folder.path() / "send.err");
  EXPECT_EQ(StripFolders(temporary, killedAgain), 0) << "removed by --send";
}

}  // namespace
}  // namespace lumigram
