// SPDX-License-Identifier: GPL-3.0-or-later
// Golden canvases: a card is a function of the names, so a change that moves
// one pixel of a layer shows here.
//
// Each row of kGolden is {friend, yours, canvas, hash}: a canvas once the card
// is painted. Each row of kStageGolden is {friend, yours, stage, hash}: all
// canvases after that stage of the pipeline's table (painting/stages.h), so
// that a change names the first stage it moved.
// A new row starts with hash 0: the run fails and prints the row to paste (a
// stage without rows prints its rows too). With LUMIGRAM_GOLDEN_PRINT=1 every
// row prints with the hash it has now (to reprint the tables after a
// deliberate change); with LUMIGRAM_GOLDEN_BMP=DIR the canvases are written
// there as BMP for a person to look at. "Picture6" is the card just before the
// greeting, and the stages end before it: the text depends on the installed
// font build and is checked elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/image_file.h"
#include "platform/canvas/raster_hash.h"
#include "tests/layer_support.h"

namespace lumigram {
namespace {

using testing::StagedCard;

struct Golden {
  const char* friendName;
  const char* yours;
  const char* canvas;
  std::uint64_t hash;
};

void PrintTo(const Golden& g, std::ostream* os) { *os << g.friendName << " + " << g.yours << ", " << g.canvas; }

const Golden kGolden[] = {
    {"Mary", "John", "Picture1", 0x908d89b3055b6842},
    {"Mary", "John", "Picture2", 0xe1cbbf2091164f98},
    {"Mary", "John", "Picture4", 0x2e2241eb27f5ec88},
    {"Mary", "John", "Picture5", 0x017766d9caf6297c},
    {"Mary", "John", "Picture6", 0x0da8915190e166cb},
    {"Ann", "Bob", "Picture1", 0xb7b7cb638f668a4b},
    {"Ann", "Bob", "Picture2", 0xf5ec67f8e068a53f},
    {"Ann", "Bob", "Picture4", 0x1527dc91d25ff3af},
    {"Ann", "Bob", "Picture5", 0xefed43654e418219},
    {"Ann", "Bob", "Picture6", 0xfe0d3872e9ad1080},
    {"Renée", "Jürgen", "Picture1", 0xafafa8d9ac201449},
    {"Renée", "Jürgen", "Picture2", 0x87abcf13c6cb286b},
    {"Renée", "Jürgen", "Picture4", 0x28a1c48525ea6287},
    {"Renée", "Jürgen", "Picture5", 0xbf76dbaa925fa68c},
    {"Renée", "Jürgen", "Picture6", 0xa6a546c0f6a185ad},
};

struct StageGolden {
  const char* friendName;
  const char* yours;
  const char* stage;  // its name in kStages
  std::uint64_t hash;
};

void PrintTo(const StageGolden& g, std::ostream* os) {
  *os << g.friendName << " + " << g.yours << ", after " << g.stage;
}

const StageGolden kStageGolden[] = {
    {"Mary", "John", "base", 0x5706305b3d76657f},
    {"Mary", "John", "trails", 0x3c0ac4e65f34ef43},
    {"Mary", "John", "hand-over", 0x96f5ca032d074d5e},
    {"Mary", "John", "pattern", 0x70f2d32c6245fa3f},
    {"Mary", "John", "bubbles", 0x18f2faf4b5fb43ec},
    {"Mary", "John", "tree", 0x93d5c5933ef4ff1a},
    {"Ann", "Bob", "base", 0x76dae7a62efa4ff1},
    {"Ann", "Bob", "trails", 0xb7678357e24464a9},
    {"Ann", "Bob", "hand-over", 0x379bc6cc57a7d1f9},
    {"Ann", "Bob", "pattern", 0x00974a08a3d5e506},
    {"Ann", "Bob", "bubbles", 0x8b2cb0c0589e7046},
    {"Ann", "Bob", "tree", 0x2c1f5fb2617302a0},
    {"Renée", "Jürgen", "base", 0xfa2ddb2f3a448b0f},
    {"Renée", "Jürgen", "trails", 0x987bd264a80d92d0},
    {"Renée", "Jürgen", "hand-over", 0x70c3b8b47036dc5f},
    {"Renée", "Jürgen", "pattern", 0x519a4ec488e94a0e},
    {"Renée", "Jürgen", "bubbles", 0xc61768c31f863daa},
    {"Renée", "Jürgen", "tree", 0x678decde8d8cf7b2},
};

// The stages before the greeting, in the pipeline's order.
std::vector<const Stage*> StagesBeforeTheGreeting() {
  std::vector<const Stage*> stages;
  for (const Stage& stage : kStages) {
    if (stage.id == StageId::kGreeting) break;
    stages.push_back(&stage);
  }
  return stages;
}

// The canvases of one card once painted, and the hash of all its canvases
// after each stage, by the stage's name.
struct Painted {
  std::map<std::string, Raster> canvases;
  std::map<std::string, std::uint64_t, std::less<>> afterStage;
};

// Picture1 to Picture6 in order, as one hash.
std::uint64_t AllCanvasesHash(const Card& card) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (const Canvas* c : {&card.Picture1, &card.Picture2, &card.Picture3, &card.Picture4, &card.Picture5,
                          &card.Picture6}) {
    const std::uint64_t canvas = RasterHash(c->Image());
    for (int shift = 0; shift < 64; shift += 8) {
      h ^= (canvas >> shift) & 0xff;
      h *= 0x100000001b3ULL;
    }
  }
  return h;
}

// One card, painted once per name pair and process.
const Painted& PaintedCard(const std::string& friendName, const std::string& yours) {
  static std::map<std::pair<std::string, std::string>, Painted> cache;
  Painted& painted = cache[{friendName, yours}];
  if (painted.canvases.empty()) {
    StagedCard staged(friendName, yours);
    for (const Stage* stage : StagesBeforeTheGreeting()) {
      staged.PaintThrough(stage->id);
      painted.afterStage.emplace(stage->name, AllCanvasesHash(*staged.card));
    }
    Card& card = *staged.card;
    painted.canvases = {{"Picture1", card.Picture1.Image()},
                        {"Picture2", card.Picture2.Image()},
                        {"Picture4", card.Picture4.Image()},
                        {"Picture5", card.Picture5.Image()},
                        {"Picture6", card.Picture6.Image()}};
  }
  return painted;
}

// Test names take ASCII letters and digits only.
std::string TestName(std::initializer_list<const char*> parts) {
  std::string name;
  for (const char* part : parts) {
    for (const char* c = part; *c != '\0'; ++c) {
      if (std::isalnum(static_cast<unsigned char>(*c)) || *c == '_') name += *c;
    }
  }
  return name;
}

void PrintRow(const char* friendName, const char* yours, std::string_view stage, std::uint64_t hash) {
  std::printf("    {\"%s\", \"%s\", \"%.*s\", 0x%016" PRIx64 "},\n", friendName, yours,
              static_cast<int>(stage.size()), stage.data(), hash);
}

class GoldenTest : public ::testing::TestWithParam<Golden> {};

TEST_P(GoldenTest, canvas_hash_is_unchanged) {
  const Golden& row = GetParam();
  const Raster& canvas = PaintedCard(row.friendName, row.yours).canvases.at(row.canvas);
  const std::uint64_t hash = RasterHash(canvas);
  if (const char* dir = std::getenv("LUMIGRAM_GOLDEN_BMP"); dir != nullptr && *dir != '\0') {
    const std::string file = std::string(row.friendName) + "+" + row.yours + "-" + row.canvas + ".bmp";
    SavePicture(canvas, std::filesystem::path(dir) / file);
  }
  const bool reprint = std::getenv("LUMIGRAM_GOLDEN_PRINT") != nullptr;
  if (reprint || row.hash == 0) {
    std::printf("    {\"%s\", \"%s\", \"%s\", 0x%016" PRIx64 "},\n", row.friendName, row.yours, row.canvas, hash);
  }
  ASSERT_NE(row.hash, 0u) << "a new row: paste the hash printed above";
  EXPECT_EQ(hash, row.hash) << std::hex << "0x" << hash;
}

INSTANTIATE_TEST_SUITE_P(Cards, GoldenTest, ::testing::ValuesIn(kGolden),
                         [](const ::testing::TestParamInfo<Golden>& info) {
                           return TestName({info.param.friendName, info.param.yours, "_", info.param.canvas});
                         });

class StageGoldenTest : public ::testing::TestWithParam<StageGolden> {};

TEST_P(StageGoldenTest, canvases_after_the_stage_are_unchanged) {
  const StageGolden& row = GetParam();
  const Painted& painted = PaintedCard(row.friendName, row.yours);
  const auto found = painted.afterStage.find(std::string_view(row.stage));
  ASSERT_NE(found, painted.afterStage.end()) << "no stage \"" << row.stage << "\" before the greeting";
  const std::uint64_t hash = found->second;
  if (std::getenv("LUMIGRAM_GOLDEN_PRINT") != nullptr || row.hash == 0) {
    PrintRow(row.friendName, row.yours, row.stage, hash);
  }
  ASSERT_NE(row.hash, 0u) << "a new row: paste the hash printed above";
  EXPECT_EQ(hash, row.hash) << std::hex << "0x" << hash << ": the canvases moved in " << row.stage
                            << " or a stage before it";
}

INSTANTIATE_TEST_SUITE_P(Cards, StageGoldenTest, ::testing::ValuesIn(kStageGolden),
                         [](const ::testing::TestParamInfo<StageGolden>& info) {
                           const StageGolden& row = info.param;
                           return TestName({row.friendName, row.yours, "_after_", row.stage});
                         });

// Every stage before the greeting has a row for every name pair of kGolden;
// the rows missing print as they would be pasted.
TEST(StageGolden, every_stage_has_a_row_for_each_name_pair) {
  std::set<std::pair<std::string, std::string>> pairs;
  for (const Golden& row : kGolden) pairs.emplace(row.friendName, row.yours);
  int missing = 0;
  for (const auto& pair : pairs) {
    const std::string& friendName = pair.first;  // named, not bound: lambdas capture them
    const std::string& yours = pair.second;
    for (const Stage* stage : StagesBeforeTheGreeting()) {
      const bool listed = std::any_of(std::begin(kStageGolden), std::end(kStageGolden), [&](const StageGolden& row) {
        return row.friendName == friendName && row.yours == yours && row.stage == stage->name;
      });
      if (listed) continue;
      PrintRow(friendName.c_str(), yours.c_str(), stage->name,
               PaintedCard(friendName, yours).afterStage.find(stage->name)->second);
      ++missing;
    }
  }
  EXPECT_EQ(missing, 0) << "rows missing from kStageGolden: paste those printed above";
}

}  // namespace
}  // namespace lumigram
