// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/sharp_card.h"

#include <algorithm>
#include <cmath>

#include "card/card.h"
#include "painting/pipeline.h"
#include "platform/canvas/scaled_canvas.h"
#include "platform/files/picture_files.h"
#include "platform/given_names_runtime.h"

namespace lumigram {

namespace {

// The card's names at the prompts, its strip in memory: nothing on disk
// changes.
class RepaintRuntime : public GivenNamesRuntime {
 public:
  // Gives the card as pixels at a wanted scale, choosing between the copy at hand, a second
  // painting and plain enlargement. The second painting runs on a separate Card with the same
  // names and greeting, whose files live in memory, and it counts only when its 1x picture equals
  // the one shown.
  explicit RepaintRuntime(const Card& card) : GivenNamesRuntime(card.t4, card.t5) {}
  DateTime Now() override { return {}; }  // the card is stamped already
  PictureFiles& Files() override { return files_; }

 private:
  MemoryPictureFiles files_;
};

Raster Enlarged(const Canvas& canvas, int k) {
  ScaledCanvas scaled(canvas.Width(), canvas.Height(), k);
  scaled.Enlarge(canvas.Image());
  return scaled.Image();
}

}  // namespace

int CardWidthAt(int k) { return kCardWidth * k; }
int CardHeightAt(int k) { return kCardHeight * k; }

Raster CardAtScale(const Card& card, int k) {
  k = std::clamp(k, 1, kMaxCardScale);
  if (k == CardScale(card)) return ScaledCard(card);
  if (card.imeslike.empty()) return Enlarged(card.Picture6, k);
  RepaintRuntime runtime(card);
  Card again(runtime, card.Picture6.GetTextRenderer(), card.folder);
  StartUp(again);
  again.threads = card.threads;
  again.bands = true;  // nobody watches it
  again.greetingChoice = card.greetingChoice;
  again.imeslike = card.imeslike;
  again.greeting = card.greeting;
  SetCardScale(again, k);
  PaintCard(again);
  // A sharp picture of some other card would be wrong, so a single differing pixel at 1x falls
  // back to enlarging.
  if (again.Picture6.Image() != card.Picture6.Image()) return Enlarged(card.Picture6, k);
  return ScaledCard(again);
}

int PrintScale(double widthInches) {
  // Printed 8 inches wide, 800 pixels need 300 * 8 / 800 = 3; taking off 1e-9 keeps a rounding
  // error just above 3 from being raised to 4.
  const double wanted = std::ceil(kPrintDpi * widthInches / kCardWidth - 1e-9);
  return std::clamp(static_cast<int>(wanted), 1, kMaxCardScale);
}

}  // namespace lumigram
