// SPDX-License-Identifier: GPL-3.0-or-later
// lumigram-card-hashes: the card engine alone, without Qt, files or text.
// Paints the card of each name pair as the first card after start-up and
// prints one line per canvas, "FRIEND+YOURS PictureN HASH", so that builds
// (compilers, flags, CPUs, operating systems) can be compared line for line.
// The greeting is not drawn (no text renderer): Picture6 is the card before
// its text. The first pairs of the table are painted at scale 2 as well, and
// print the hashes of their device-pixel canvases, "PictureN@2".
//
// Usage: lumigram-card-hashes [FRIEND YOURS]...   (default: a fixed table)
#include <cinttypes>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "card/card.h"
#include "card/card_scale.h"
#include "painting/pipeline.h"
#include "platform/given_names_runtime.h"
#include "platform/canvas/raster_hash.h"
#include "platform/trig/trig.h"

namespace {

using namespace lumigram;

// The given names, a fixed clock, the strip kept in memory.
class NamesRuntime : public GivenNamesRuntime {
 public:
  using GivenNamesRuntime::GivenNamesRuntime;
  DateTime Now() override { return {2024, 12, 24, 18, 30, 5}; }
  PictureFiles& Files() override { return files_; }

 private:
  MemoryPictureFiles files_;
};

// Latin, accents, Greek, CJK, emoji, right to left, empty, and 100 characters.
const std::vector<std::pair<std::string, std::string>> kNames = {
    {"Mary", "John"},
    {"Ann", "Bob"},
    {"Renée", "Jürgen"},
    {"Σοφία", "Ζήσης"},
    {"美咲", "김민준"},
    {"🎄 Noël", "שרה"},
    {"", ""},
    {std::string(60, 'x'), std::string(40, 'y')},
};

// The pairs of the table also painted at this scale.
constexpr int kScaledPairs = 3;
constexpr int kScale = 2;

void PrintHashes(const std::string& friendName, const std::string& yours, int scale = 1) {
  NamesRuntime runtime(friendName, yours);
  Card card(runtime, nullptr, "");
  StartUp(card);
  SetCardScale(card, scale);
  PaintCard(card);
  const char* who[] = {friendName.c_str(), yours.c_str()};
  if (card.scaled) {
    const ScaledCanvas* scaled[] = {&card.scaled->picture2, &card.scaled->picture5, &card.scaled->picture6};
    const int number[] = {2, 5, 6};
    for (int k = 0; k < 3; ++k) {
      std::printf("%s+%s Picture%d@%d %016" PRIx64 "\n", who[0], who[1], number[k], scale,
                  RasterHash(scaled[k]->Image()));
    }
    return;
  }
  const Canvas* canvases[] = {&card.Picture1, &card.Picture2, &card.Picture3,
                              &card.Picture4, &card.Picture5, &card.Picture6};
  for (int k = 0; k < 6; ++k) {
    std::printf("%s+%s Picture%d %016" PRIx64 "\n", who[0], who[1], k + 1, RasterHash(canvases[k]->Image()));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && argc % 2 == 0) {
    std::fprintf(stderr, "usage: %s [FRIEND YOURS]...\n", argv[0]);
    return 2;
  }
  if (const std::string refusal = TrigLanesRefusal(); !refusal.empty()) {
    std::fprintf(stderr, "%s: %s\n", argv[0], refusal.c_str());
    return 2;
  }
  // On stderr, so that the hashes of every build compare line for line.
  std::fprintf(stderr, "trig lanes: %s\n", std::string(TrigLanesName(ActiveTrigLanes())).c_str());
  if (argc == 1) {
    for (const auto& [friendName, yours] : kNames) PrintHashes(friendName, yours);
    for (int k = 0; k < kScaledPairs; ++k) PrintHashes(kNames[k].first, kNames[k].second, kScale);
  }
  for (int k = 1; k + 1 < argc; k += 2) PrintHashes(argv[k], argv[k + 1]);
  return 0;
}
