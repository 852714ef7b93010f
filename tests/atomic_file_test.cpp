// SPDX-License-Identifier: GPL-3.0-or-later
// Writing files whole and never through a link: whatever is under the name
// (a file, links of every kind, a folder, a FIFO, a socket, a device node made
// in the test's own folder), the writer replaces only a file or a link, and
// leaves everything else, and what links point at, as it was.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "platform/files/atomic_file.h"
#include "platform/qt/image_file.h"
#include "tests/output_support.h"
#include "tests/under_the_name.h"

namespace lumigram {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::UnderTheName;

// A file that cannot be opened reads as "", so a missing file fails the comparison with its
// expected bytes instead of throwing.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Files in folder whose names were not there before: temporary leftovers.
int Entries(const fs::path& folder) {
  // Each entry directly in the folder counts, whatever its kind or age, so the tests compare with
  // a count taken earlier or with an exact number.
  return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(AtomicFile, replaces_files_and_links_never_what_a_link_points_at) {
  for (const UnderTheName kind : testing::kReplaceable) {
    TempFolder folder;
    const testing::Placed placed = testing::Place(kind, folder.path(), "card.bmp");
    // Counted after Place, so what Place itself puts in the folder is not taken for a leftover.
    const int before = Entries(folder.path());

    WriteFileAtomically(placed.name, "new bytes");

    SCOPED_TRACE(testing::Describe(kind));
    // symlink_status looks at the name itself; a link left in place would fail here even if it led
    // to a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(placed.name)));
    EXPECT_EQ(Read(placed.name), "new bytes");
    placed.ExpectTargetUntouched();
    // Replacing keeps the number of entries; only where nothing stood under the name does the
    // write add one. A stray temporary would make the count too high.
    EXPECT_EQ(Entries(folder.path()), before + (kind == UnderTheName::kNothing ? 1 : 0)) << "no temporary file";
  }
}

TEST(AtomicFile, refuses_folders_fifos_sockets_and_devices_and_changes_nothing) {
  for (const UnderTheName kind : testing::kRefused) {
    TempFolder folder;
    const testing::Placed placed = testing::Place(kind, folder.path(), "paleta00.jpg");
    if (!placed.made) continue;  // a device node needs root
    SCOPED_TRACE(testing::Describe(kind));
    const int before = Entries(folder.path());

    // A refusal must come as a FileError that carries the name and a word for the kind of thing
    // found there. Should the write return, the failure is recorded and the checks below still
    // run.
    try {
      WriteFileAtomically(placed.name, "new bytes");
      ADD_FAILURE() << "written";
    } catch (const FileError& error) {
      EXPECT_EQ(error.file(), placed.name);
      EXPECT_NE(error.reason().find(testing::KindWord(kind)), std::string::npos) << error.reason();
    }
    EXPECT_TRUE(placed.Unchanged());
    EXPECT_EQ(Entries(folder.path()), before) << "no temporary file";
    EXPECT_EQ(WriteNewFileAtomically(folder.path() / "other.bmp", "x"), NewFile::kWritten);
  }
}

TEST(AtomicFile, a_new_file_never_replaces_a_file_but_replaces_a_link) {
  TempFolder folder;
  const fs::path card = folder.path() / "GREETINGS20241224183005.bmp";
  EXPECT_EQ(WriteNewFileAtomically(card, "first"), NewFile::kWritten);
  // A taken name is a return value, not an exception, and the count of 1 below shows that the
  // refused write left no temporary.
  EXPECT_EQ(WriteNewFileAtomically(card, "second"), NewFile::kTaken);
  EXPECT_EQ(Read(card), "first");
  EXPECT_EQ(Entries(folder.path()), 1);

  const testing::Placed link = testing::Place(UnderTheName::kLinkToFile, folder.path(), "linked.bmp");
  EXPECT_EQ(WriteNewFileAtomically(link.name, "card"), NewFile::kWritten);
  EXPECT_EQ(Read(link.name), "card");
  link.ExpectTargetUntouched();
}

TEST(AtomicFile, of_many_writers_of_one_new_name_exactly_one_wins) {
  TempFolder folder;
  const fs::path name = folder.path() / "GREETINGS20241224183005.bmp";
  constexpr int kWriters = 16;
  std::atomic<int> won{0}, winner{-1};
  std::vector<std::thread> writers;
  for (int k = 0; k < kWriters; ++k) {
    // k is copied, since the loop changes it while the threads run; the rest is shared by
    // reference and outlives them because of the joins below.
    writers.emplace_back([&, k] {
      if (WriteNewFileAtomically(name, "card " + std::to_string(k)) == NewFile::kWritten) {
        ++won;
        winner = k;
      }
    });
  }
  for (std::thread& t : writers) t.join();
  EXPECT_EQ(won, 1);
  // With exactly one win, winner was stored once: if it is 7, the file must hold "card 7". A later
  // replacement by a losing writer would show here.
  EXPECT_EQ(Read(name), "card " + std::to_string(winner));
  EXPECT_EQ(Entries(folder.path()), 1);
}

TEST(AtomicFile, keeps_the_permissions_of_the_file_it_replaces) {
  TempFolder folder;
  const fs::path file = folder.path() / "card.bmp";
  WriteFileAtomically(file, "one");
  ::chmod(file.c_str(), 0640);
  WriteFileAtomically(file, "two");
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The mask drops the file type bits: 0100640 & 0777 is 0640.
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(AtomicFile, a_missing_folder_is_named) {
  TempFolder folder;
  const fs::path missing = folder.path() / "wimgx";
  try {
    WriteFileAtomically(missing / "paleta00.jpg", "strip");
    ADD_FAILURE() << "written";
  } catch (const FileError& error) {
    EXPECT_NE(error.reason().find("the folder " + missing.string() + " does not exist"), std::string::npos)
        << error.reason();
  }
  if (geteuid() == 0) return;  // root may write anywhere
  ::chmod(folder.path().c_str(), 0555);
  try {
    WriteFileAtomically(missing / "paleta00.jpg", "strip");
  } catch (const FileError& error) {
    // The reason now names the parent, whose mode 0555 keeps wimgx from being made in it.
    EXPECT_NE(error.reason().find("cannot be made, as " + folder.path().string() + " is not writable"),
              std::string::npos)
        << error.reason();
  }
}

TEST(AtomicFile, reads_back_only_regular_files_and_never_waits) {
  TempFolder folder;
  WriteFileAtomically(folder.path() / "strip.bmp", "0123456789");
  EXPECT_EQ(ReadRegularFile(folder.path() / "strip.bmp", 10), "0123456789");
  // The limit is inclusive: 10 bytes pass a limit of 10. A longer file gives nothing at all,
  // rather than its first bytes.
  EXPECT_EQ(ReadRegularFile(folder.path() / "strip.bmp", 9), std::nullopt) << "longer than the limit";
  EXPECT_EQ(ReadRegularFile(folder.path() / "none", 10), std::nullopt);
  // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a
  // reader that waited would hang the test.
  for (const UnderTheName kind : {UnderTheName::kLinkToFile, UnderTheName::kFifo, UnderTheName::kFolder}) {
    const testing::Placed placed = testing::Place(kind, folder.path(), "thing" + std::to_string(int(kind)));
    EXPECT_EQ(ReadRegularFile(placed.name, 100), std::nullopt) << testing::Describe(kind);
  }
}

}  // namespace
}  // namespace lumigram

namespace lumigram {
namespace {

// A writer killed mid-write (SIGKILL: nothing of it runs after) in a process
// of its own; returns its temporary file.
fs::path KilledWriterIn(const fs::path& folder) {
  int names[2];
  EXPECT_EQ(::pipe(names), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const OpenTemporary made = MakeTemporaryBeside(folder / "card.png");
    [[maybe_unused]] const ssize_t n = ::write(made.fd, "part of a card", 14);
    const std::string name = made.path.string() + "\n";
    // write goes straight to the pipe, so the name is out before SIGKILL, which would lose
    // anything still in a stream's buffer.
    [[maybe_unused]] const ssize_t m = ::write(names[1], name.data(), name.size());
    ::raise(SIGKILL);
  }
  ::close(names[1]);
  // The parent has closed its own write end, so a child that dies early ends the loop at end of
  // file instead of blocking it; the name is then empty or cut short.
  std::string name;
  char c = 0;
  while (::read(names[0], &c, 1) == 1 && c != '\n') name += c;
  ::close(names[0]);
  ::waitpid(pid, nullptr, 0);
  // The child has been waited for, so it is gone and its descriptors are closed when the caller
  // looks for abandoned files.
  return name;
}

TEST(AtomicFile, the_temporary_files_of_killed_writers_are_removed_and_no_others) {
  const TempFolder root;
  const fs::path folder = root.path() / "cards";
  fs::create_directories(folder);
  const OpenTemporary alive = MakeTemporaryBeside(folder / "other.png");  // this process writes it still
  const fs::path dead = KilledWriterIn(folder);
  ASSERT_TRUE(fs::exists(dead)) << dead;
  std::ofstream(folder / ".notes.lumigram-1-nothex!.tmp") << "not ours";
  std::ofstream(folder / ".notes.tmp") << "not ours";
  // Only the dead writer's file counts: the other temporary is still open in this process, and the
  // two .notes names merely resemble one.
  EXPECT_EQ(RemoveAbandonedTemporaries(folder), 1);
  EXPECT_FALSE(fs::exists(dead));
  EXPECT_TRUE(fs::exists(alive.path));
  EXPECT_EQ(Entries(folder), 3);
  ::close(alive.fd);
  fs::remove(alive.path);

  // A later write into the folder cleans up by itself.
  const fs::path other = root.path() / "more";
  fs::create_directories(other);
  const fs::path left = KilledWriterIn(other);
  ASSERT_TRUE(fs::exists(left));
  WriteFileAtomically(other / "card.png", "a card");
  EXPECT_FALSE(fs::exists(left));
  // Only card.png is left: the dead writer's file and the new write's own temporary are both gone.
  EXPECT_EQ(Entries(other), 1);
}

}  // namespace
}  // namespace lumigram
