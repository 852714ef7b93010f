// SPDX-License-Identifier: GPL-3.0-or-later
// lumigram-card-hashes: the card engine alone, without Qt, files or text.
// Paints the card of each name pair as the first card after start-up and
// prints one line per canvas, "FRIEND+YOURS PictureN HASH", so that builds
// (compilers, flags, CPUs, operating systems) can be compared line for line.
// The greeting is not drawn (no text renderer): Picture6 is the card before
// its text. The first pairs of the table are painted at scale 2 as well, and
// print the hashes of their device-pixel canvases, "PictureN@2". A last line,
// "trig SINES COSINES", hashes the batch sine and cosine (in the lanes the
// build runs) over arguments of every kind, those no card reaches included.
//
// Usage: lumigram-card-hashes [FRIEND YOURS]...   (default: a fixed table)
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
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

// Arguments of every kind: multiples of pi/4 and their neighbours a few
// units in the last place away (where the quadrant changes), zeros, the
// smallest and largest, the edge of the reduced range, infinities, NaN, and
// a spread of others.
std::vector<double> TrigArguments() {
  std::vector<double> x;
  for (int k = -64; k <= 64; ++k) {
    double v = k * 0.78539816339744830962;
    for (int u = 0; u < 3; ++u) v = std::nextafter(v, -INFINITY);
    for (int u = 0; u < 7; ++u, v = std::nextafter(v, INFINITY)) x.push_back(v);
  }
  const double inf = std::numeric_limits<double>::infinity();
  for (double v : {0.0, -0.0, 5e-324, 1e-300, 1e-8, 0x1p+20, std::nextafter(0x1p+20, inf),
                   std::nextafter(0x1p+20, 0.0), 1e6, 1e10, 1e300, inf, -inf,
                   std::numeric_limits<double>::quiet_NaN()}) {
    x.push_back(v);
    x.push_back(-v);
  }
  std::uint64_t state = 0x853c49e6748fea9b;
  for (int k = 0; k < 4096; ++k) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    x.push_back((static_cast<double>(state >> 11) * 0x1p-53 - 0.5) * 0x1p+22);
  }
  return x;
}

// FNV-1a over the values' bits.
std::uint64_t BitsHash(const std::vector<double>& values) {
  std::uint64_t h = 0xcbf29ce484222325;
  for (double v : values) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int b = 0; b < 64; b += 8) h = (h ^ ((bits >> b) & 0xff)) * 0x100000001b3;
  }
  return h;
}

void PrintTrigHashes() {
  const std::vector<double> x = TrigArguments();
  std::vector<double> sines(x.size()), cosines(x.size()), alone(x.size());
  SinCosMany(x.data(), sines.data(), cosines.data(), x.size());
  SinMany(x.data(), alone.data(), x.size());
  if (BitsHash(alone) != BitsHash(sines)) std::printf("trig SinMany differs from SinCosMany\n");
  std::printf("trig %016" PRIx64 " %016" PRIx64 "\n", BitsHash(sines), BitsHash(cosines));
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
    PrintTrigHashes();
  }
  for (int k = 1; k + 1 < argc; k += 2) PrintHashes(argv[k], argv[k + 1]);
  return 0;
}
