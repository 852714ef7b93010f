// SPDX-License-Identifier: GPL-3.0-or-later
// Several lumigram-card runs at once in one output folder, as two windows or
// a window and a script share ~/wimgx: every card is the card its names give
// when painted alone (the palette strip of one never reaches another), and
// cards saved under one picture name each keep a file of their own.
#include <gtest/gtest.h>

#include <QProcess>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "tests/output_support.h"

namespace lumigram {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

QString Q(const fs::path& p) { return QString::fromStdString(p.string()); }

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Names {
  const char* friendName;
  const char* ownName;
};
constexpr std::array<Names, 2> kPair = {{{"Mary", "John"}, {"Ann", "Bob"}}};

std::unique_ptr<QProcess> StartCard(const QStringList& args) {
  auto process = std::make_unique<QProcess>();
  process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process->start(LUMIGRAM_CARD_BIN, args);
  return process;
}

bool Finished(QProcess& process) {
  return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The card of each pair's names painted alone, in a folder of its own.
std::array<std::string, 2> CardsAlone(const fs::path& folder) {
  std::array<std::string, 2> cards;
  for (std::size_t k = 0; k < kPair.size(); ++k) {
    const fs::path alone = folder / ("alone-" + std::to_string(k));
    fs::create_directory(alone);
    auto run = StartCard({"-o", Q(alone / "card.bmp"), "--", kPair[k].friendName, kPair[k].ownName});
    EXPECT_TRUE(Finished(*run));
    cards[k] = Read(alone / "card.bmp");
  }
  return cards;
}

// Each run saves its card into the shared folder beside the shared strip;
// every card saved must be one of the two painted alone.
TEST(SharedFolder, two_hundred_pairs_painting_at_once_in_one_folder_each_paint_the_card_painted_alone) {
  TempFolder folder;
  const std::array<std::string, 2> alone = CardsAlone(folder.path());
  ASSERT_NE(alone[0], alone[1]);
  const fs::path shared = folder.path() / "shared";
  constexpr int kPairs = 200;
  constexpr int kPairsAtOnce = 4;
  int wrong = 0, cards = 0;
  for (int round = 0; round < kPairs / kPairsAtOnce; ++round) {
    std::vector<std::unique_ptr<QProcess>> runs;
    for (int p = 0; p < kPairsAtOnce; ++p) {
      for (const Names& names : kPair) {
        runs.push_back(StartCard({"--folder", Q(shared), "--", names.friendName, names.ownName}));
      }
    }
    for (auto& run : runs) ASSERT_TRUE(Finished(*run)) << "round " << round;
    std::array<int, 2> found{};
    for (const auto& entry : fs::directory_iterator(shared)) {
      if (!entry.path().filename().string().starts_with("GREETINGS")) continue;
      const std::string card = Read(entry.path());
      found[0] += card == alone[0];
      found[1] += card == alone[1];
      wrong += card != alone[0] && card != alone[1];
      ++cards;
      fs::remove(entry.path());
    }
    EXPECT_GE(found[0], 1) << "round " << round;
    EXPECT_GE(found[1], 1) << "round " << round;
  }
  EXPECT_EQ(wrong, 0) << "cards in other cards' colours, of " << cards << " saved by " << 2 * kPairs << " runs";
  EXPECT_EQ(Read(shared / "paleta00.jpg").substr(0, 2), "BM") << "the strip is still written where it was";
}

// Three runs in one loop, in the same second: each card keeps a file, and
// each run prints the name its card went to.
TEST(SharedFolder, cards_saved_at_once_under_one_picture_name_each_keep_a_file) {
  TempFolder folder;
  const std::array<std::string, 2> alone = CardsAlone(folder.path());
  const fs::path shared = folder.path() / "shared";
  std::vector<std::unique_ptr<QProcess>> runs;
  const std::size_t which[] = {0, 1, 1};  // the last two the same card
  for (const std::size_t k : which) {
    runs.push_back(StartCard({"--folder", Q(shared), kPair[k].friendName, kPair[k].ownName}));
  }
  for (std::size_t r = 0; r < runs.size(); ++r) {
    ASSERT_TRUE(Finished(*runs[r]));
    // The path printed is the file this run's card went to.
    const std::string printed = runs[r]->readAllStandardOutput().trimmed().toStdString();
    EXPECT_EQ(Read(printed), alone[which[r]]) << printed;
  }

  std::map<std::string, int> found;  // card bytes: files holding them
  for (const auto& entry : fs::directory_iterator(shared)) {
    if (entry.path().filename().string().starts_with("GREETINGS")) ++found[Read(entry.path())];
  }
  EXPECT_GE(found[alone[0]], 1);
  EXPECT_GE(found[alone[1]], 1) << "the same card twice may keep one file";
  EXPECT_EQ(found.size(), 2u) << "every file is one of the cards";
}

}  // namespace
}  // namespace lumigram
