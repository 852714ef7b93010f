// Golden canvases: a card is a function of the names, so a change that moves
// one pixel of a layer shows here.
//
// Each row is {friend, yours, canvas, hash}. A new row starts with hash 0: the
// run fails and prints the row to paste. With LUMIGRAM_GOLDEN_PRINT=1 every row
// prints with the hash it has now (to reprint the table after a deliberate
// change); with LUMIGRAM_GOLDEN_BMP=DIR the canvases are written there as BMP
// for a person to look at. "Picture6" is the card just before the greeting:
// the text depends on the installed font build and is checked elsewhere.
#include <gtest/gtest.h>

#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <ostream>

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

// The canvases of one card, painted once per name pair and process.
const std::map<std::string, Raster>& Canvases(const std::string& friendName, const std::string& yours) {
  static std::map<std::pair<std::string, std::string>, std::map<std::string, Raster>> cache;
  auto& canvases = cache[{friendName, yours}];
  if (canvases.empty()) {
    StagedCard staged(friendName, yours);
    staged.PaintThrough(StageId::kTree);
    Card& card = *staged.card;
    canvases = {{"Picture1", card.Picture1.Image()},
                {"Picture2", card.Picture2.Image()},
                {"Picture4", card.Picture4.Image()},
                {"Picture5", card.Picture5.Image()},
                {"Picture6", card.Picture6.Image()}};
  }
  return canvases;
}

class GoldenTest : public ::testing::TestWithParam<Golden> {};

TEST_P(GoldenTest, canvas_hash_is_unchanged) {
  const Golden& row = GetParam();
  const Raster& canvas = Canvases(row.friendName, row.yours).at(row.canvas);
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
                           // Test names take ASCII letters and digits only.
                           std::string name;
                           for (const char* part : {info.param.friendName, info.param.yours, "_", info.param.canvas}) {
                             for (const char* c = part; *c != '\0'; ++c) {
                               if (std::isalnum(static_cast<unsigned char>(*c)) || *c == '_') name += *c;
                             }
                           }
                           return name;
                         });

}  // namespace
}  // namespace lumigram
