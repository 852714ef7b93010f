// SPDX-License-Identifier: GPL-3.0-or-later
// The card state: the six canvases, the shared variables every stage reads and
// leaves for the next, the palette table and the runtime services.
//
// Numbers keep their given short names (barva colour, izbor choice, imeslike
// picture name, sir/vis width and height, ...). Whole-number variables that a
// stage may make fractional are doubles; the state lives as long as its host
// and carries over from card to card, so no stage resets what it does not set.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "card/card_scale.h"
#include "card/greeting_year.h"
#include "card/paint_stage.h"
#include "palette/table/palette_table.h"
#include "platform/canvas/canvas.h"
#include "platform/random_source.h"
#include "platform/runtime.h"

namespace lumigram {

inline constexpr int kCardWidth = 800;
inline constexpr int kCardHeight = 600;

struct Card {
  // The card paints through runtime and writes into folder; text draws the
  // card canvas's lines (may be null: then nothing is printed).
  Card(Runtime& runtime, const TextRenderer* text, std::filesystem::path folder);

  Runtime& runtime;
  RandomSource rnd;
  std::filesystem::path folder;  // output folder: cards and the palette strip

  Canvas Picture1{kCardWidth, kCardHeight};  // copy of the base layer, trail colours
  Canvas Picture2{kCardWidth, kCardHeight};  // the working picture
  Canvas Picture3{400, 500};                 // never painted: the background colour
  Canvas Picture4{25, 600};                  // the palette strip
  Canvas Picture5{kCardWidth, kCardHeight};  // source of the wave distortion
  Canvas Picture6{kCardWidth, kCardHeight};  // the card

  double sir1 = 0, vis1 = 0;  // area where ring trails start; vis1 is also the tree's base
  double sir2 = 0, vis2 = 0;  // area of the base and pattern layers
  double sir3 = 0;            // width of Picture3
  double vis4 = 0;            // height of the palette strip
  Colour barva = 0;           // the current colour, packed
  int izbor = 0;              // row of the background sample
  int nn = 0;                 // counter: sample column, ring, step
  double fi1 = 0, fi2 = 0, fi3 = 0;     // wave phases
  double dfi1 = 0, dfi2 = 0, dfi3 = 0;  // their drift per pixel
  double r1 = 0, r2 = 0, r3 = 0;        // wave amplitudes
  double re = 0, gr = 0, bl = 0;        // components of the current colour
  double i = 0, j = 0;                  // the current point
  std::string t;                        // the two names joined
  std::string t1, t2, t3;               // prompt texts
  // The host's words for the notice above the prompts when the two names
  // are too long together, given their characters; empty: TooLongNotice.
  std::function<std::string(std::size_t characters)> tooLongNotice;
  std::string t4;                       // the friend's name as typed
  std::string t5;                       // the user's own name as typed
  double ret = 0, grt = 0, blt = 0;     // drawing colour of the ornament stages
  double r = 0;                         // the current circle radius
  double i2 = 0, j2 = 0;                // sample position of the pattern layer
  int deform = 0;                       // running pass of the pattern layer
  double ren = 0, grn = 0, bln = 0;     // the top colour
  double pr = 0;                        // weight of the top colour
  double jj = 0;                        // centre row of the star in hand
  double rez = 0, grz = 0, blz = 0;     // the star colour
  int lp = 0;                           // 1: the base layer samples the saved strip
  std::string imeslike;                 // the picture name, also the saved file's name
  std::string greeting;                 // the greeting's second line, stamped with imeslike
  GreetingChoice greetingChoice;        // what the host fixed of it (year or text)

  std::array<std::int16_t, 101> codes{};  // character codes of the joined names, 1..n
  PaletteTable pal{};

  // Threads the pattern layer paints with: 0 = one per core, 1 = the calling
  // thread alone, n = n threads. The card is the same whatever the number.
  int threads = 0;
  // For hosts that do not show the canvases while a card is painted
  // (lumigram-card): the base layer, trails, bubbles and tree keep their
  // shapes and draw them when each layer is done, in bands of rows on those
  // threads, the dabs from the last to the first (the tree's bands draw
  // while its tufts come). The same pixels; the host looks at each of these
  // layers only before and after it, not dab by dab at its yields.
  bool bands = false;
  // With bands, the working notice waits (AskNamesAndSeed) until the pattern
  // layer first writes Picture6: the text may still be coming meanwhile.
  bool noticePending = false;

  // At a scale above 1 (SetCardScale), the visible canvases' device-pixel
  // copies, which every stage draws on too; null at scale 1.
  std::optional<ScaledPictures> scaled;

  PaintStage stage = PaintStage::kFinished;  // how far the painting has come
};

// Start-up: creates the output folder (silently skipped when it exists or
// cannot be made), sets the prompt texts, fills the palette table and sets the
// start-up values. Paints nothing.
void StartUp(Card& card);

// Splits barva into re, gr, bl, each raised by 70; barva keeps green and blue.
void SplitColour(Card& card);

// SplitColour on plain values.
inline void SplitColour(Colour& barva, double& re, double& gr, double& bl) {
  if (barva >= 0) [[likely]] {  // the shifts give what the divisions below give
    re = (barva & 0xff) + 70;
    gr = ((barva >> 8) & 0xff) + 70;
    bl = (barva >> 16) + 70;
    barva &= ~0xff;
    return;
  }
  const int r = barva % 256;  // keeps the sign of barva
  barva -= r;
  bl = static_cast<int>(std::floor(barva / 65536.0)) + 70;
  gr = static_cast<int>(std::floor((barva % 65536) / 256.0)) + 70;
  re = r + 70;
}

// The zero floor: a component below 0 becomes 0.
inline void ZeroFloor(double& v) {
  if (v < 0) v = 0;
}
inline void ZeroFloor(Colour& v) {
  if (v < 0) v = 0;
}

}  // namespace lumigram
