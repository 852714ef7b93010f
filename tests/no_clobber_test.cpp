// SPDX-License-Identifier: GPL-3.0-or-later
// Every file lumigram-card writes, with a link, a folder, a FIFO, a socket or
// a device node under its name: the palette strip, -o, the canvases of
// --layers and a batch card; and the save button's card in process. A link is
// replaced by the file, its target untouched; anything else is an error that
// names the file (status 1) and nothing is changed.
#include <gtest/gtest.h>

#include <QProcess>

#include <filesystem>
#include <fstream>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "card/card.h"
#include "output/save_card.h"
#include "platform/qt/image_file.h"
#include "tests/output_support.h"
#include "harness/scripted_runtime.h"
#include "tests/under_the_name.h"

namespace lumigram {
namespace {

namespace fs = std::filesystem;
using testing::Placed;
using testing::TempFolder;
using testing::UnderTheName;

struct Outcome {
  int status = -1;
  std::string err;
};

Outcome RunCard(const QStringList& args, const QString& home = {}) {
  QProcess process;
  if (!home.isEmpty()) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    process.setProcessEnvironment(env);
  }
  process.start(LUMIGRAM_CARD_BIN, args);
  if (!process.waitForFinished(60000)) process.kill();
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardError().toStdString()};
}

QString Q(const fs::path& p) { return QString::fromStdString(p.string()); }

// A writer of lumigram-card: the name it writes in folder and how to run it.
struct Writer {
  const char* what;
  const char* name;
  QStringList (*arguments)(const fs::path& folder);
};

const Writer kWriters[] = {
    {"the palette strip", "paleta00.jpg",
     [](const fs::path& f) { return QStringList{"--folder", Q(f), "Mary", "John"}; }},
    {"-o", "out.bmp", [](const fs::path& f) { return QStringList{"--folder", Q(f), "-o", Q(f / "out.bmp"), "Mary"}; }},
    {"--layers", "Picture3.bmp",
     [](const fs::path& f) {
       return QStringList{"--folder", Q(f), "--layers", Q(f), "Mary", "John"};
     }},
    {"a batch card", "001-Mary.bmp",
     [](const fs::path& f) {
       std::ofstream(f / "list.txt") << "Mary\tJohn\n";
       return QStringList{"--batch", Q(f / "list.txt"), "--out", Q(f), "--format", "bmp", "--force"};
     }},
};

TEST(NoClobber, every_writer_of_lumigram_card_replaces_a_link_and_refuses_the_rest) {
  for (const Writer& writer : kWriters) {
    for (const UnderTheName kind : {UnderTheName::kLinkToFile, UnderTheName::kDanglingLink,
                                    UnderTheName::kLinkToFolder, UnderTheName::kFolder, UnderTheName::kFifo,
                                    UnderTheName::kSocket, UnderTheName::kDevice}) {
      TempFolder folder;
      const Placed placed = testing::Place(kind, folder.path(), writer.name);
      if (!placed.made) continue;  // a device node needs root
      SCOPED_TRACE(std::string(writer.what) + " over " + testing::Describe(kind));

      const Outcome run = RunCard(writer.arguments(folder.path()));

      if (testing::KindWord(kind)[0] == '\0') {
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(placed.name)));
        EXPECT_EQ(testing::ReadAll(placed.name).substr(0, 2), "BM");
        placed.ExpectTargetUntouched();
      } else {
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(placed.name.string()), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(testing::KindWord(kind)), std::string::npos) << run.err;
        EXPECT_TRUE(placed.Unchanged());
      }
    }
  }
}

TEST(NoClobber, the_saved_card_replaces_a_link_and_refuses_the_rest) {
  for (const UnderTheName kind : {UnderTheName::kLinkToFile, UnderTheName::kDanglingLink, UnderTheName::kLinkToFolder,
                                  UnderTheName::kFolder, UnderTheName::kFifo, UnderTheName::kDevice}) {
    TempFolder folder;
    testing::ScriptedRuntime runtime;
    Card card{runtime, nullptr, folder.path()};
    card.imeslike = "GREETINGS20241224183005";
    const Placed placed = testing::Place(kind, folder.path(), "GREETINGS20241224183005.bmp");
    if (!placed.made) continue;
    SCOPED_TRACE(testing::Describe(kind));

    if (testing::KindWord(kind)[0] == '\0') {
      EXPECT_EQ(SaveCard(card), placed.name);
      EXPECT_TRUE(LoadPicture(placed.name) == card.Picture6.Image());
      placed.ExpectTargetUntouched();
    } else {
      EXPECT_THROW(SaveCard(card), FileError);
      EXPECT_TRUE(placed.Unchanged());
    }
  }
}

// A card that cannot be saved (the disk full: here a limit of file size that
// the strip fits and the card does not) leaves the palette strip of the card
// saved before it; a card saved replaces the strip with its own.
TEST(NoClobber, the_strip_in_the_output_folder_is_replaced_only_with_a_card_saved) {
  TempFolder folder;
  const fs::path strip = folder.path() / "paleta00.jpg";
  std::ofstream(strip) << "the strip of the card saved before";
  QProcess full;
  full.setChildProcessModifier([] {
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
    const rlimit limit{200000, 200000};  // the strip's 46 kB fit, the card's 1.4 MB do not
    ::setrlimit(RLIMIT_FSIZE, &limit);
  });
  full.start(LUMIGRAM_CARD_BIN, {"--folder", Q(folder.path()), "Mary", "John"});
  ASSERT_TRUE(full.waitForFinished(120000));
  EXPECT_EQ(full.exitCode(), 1);
  EXPECT_NE(full.readAllStandardError().toStdString().find("GREETINGS"), std::string::npos);
  EXPECT_TRUE(testing::ReadAll(strip) == "the strip of the card saved before") << "the failed card's strip replaced it";
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);

  const Outcome saved = RunCard({"--folder", Q(folder.path()), "Mary", "John"});
  ASSERT_EQ(saved.status, 0) << saved.err;
  EXPECT_EQ(testing::ReadAll(strip).substr(0, 2), "BM");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

// The output folder ~/wimgx cannot be made at start-up: the message names it
// and why, not "No such file or directory".
TEST(NoClobber, an_output_folder_that_cannot_be_made_is_named_with_the_reason) {
  TempFolder folder;
  const fs::path fileHome = folder.path() / "home-is-a-file";
  std::ofstream(fileHome) << "not a folder\n";
  struct Case {
    fs::path home;
    std::string says;
  };
  std::vector<Case> cases = {{fileHome, "the folder " + (fileHome / "wimgx").string() +
                                            " does not exist and cannot be made, as " + fileHome.string() +
                                            " is a file, not a folder"}};
  const fs::path readOnlyHome = folder.path() / "read-only-home";
  fs::create_directory(readOnlyHome);
  fs::permissions(readOnlyHome, fs::perms::owner_read | fs::perms::owner_exec);
  if (::access(readOnlyHome.c_str(), W_OK) != 0) {  // not as root
    cases.push_back({readOnlyHome, "the folder " + (readOnlyHome / "wimgx").string() +
                                       " does not exist and cannot be made, as " + readOnlyHome.string() +
                                       " is not writable (Permission denied)"});
  }
  for (const Case& c : cases) {
    const Outcome run = RunCard({"Mary", "John"}, Q(c.home));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("No such file or directory"), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace lumigram
