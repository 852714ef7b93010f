// SPDX-License-Identifier: GPL-3.0-or-later
#include "layers/base_layer.h"

#include <cmath>

#include "card/card.h"
#include "layers/band_drawing.h"
#include "palette/palette_strip.h"
#include "palette/personal_seed.h"
#include "platform/canvas/disc_ring.h"

namespace lumigram {

void PaintBaseLayer(Card& card) {
  AskNamesAndSeed(card);
  card.stage = PaintStage::kGround;  // until the first dab: the watcher still sees the strip
  RandomSource& rnd = card.rnd;

  card.izbor = static_cast<int>(std::floor(rnd.Next() * 22.0 + 1));
  card.nn = static_cast<int>(std::floor((card.sir3 - 10) * rnd.Next() + 5));
  card.barva = card.Picture3.Point(card.nn, card.izbor);
  ZeroFloor(card.barva);
  card.Picture1.SetBackColor(card.barva);
  SetBackColor(card, card.Picture2, card.barva);
  if (card.lp == 1) card.Picture4.SetPicture(card.runtime.Files().Load(StripFilePath(card)));

  // Both canvases get the same drawing and start alike: unless someone looks
  // at every call, each dab is one stamp on both, drawn at once; for a host
  // that does not show the canvases meanwhile, all of them when done, from
  // the last to the first (in bands on the card's threads).
  const bool copyDabs = !card.Picture1.Observed() && !card.Picture2.Observed() &&
                        card.Picture1.Width() == card.Picture2.Width() &&
                        card.Picture1.Height() == card.Picture2.Height();
  BandDrawing dabs(card.Picture1, copyDabs ? BandThreads(card, {&card.Picture1, &card.Picture2}) : 1,
                   {.mirror = copyDabs ? &card.Picture2 : nullptr,
                    .backToFront = copyDabs && card.bands,
                    .scaled = copyDabs ? ScaledOf(card, card.Picture2) : nullptr});
  // Drawn call by call, Picture2 takes its rings through a drawing of its own.
  BandDrawing picture2(card.Picture2, 1, {.scaled = copyDabs ? nullptr : ScaledOf(card, card.Picture2)});
  DiscRings rings;
  for (int dab = 0; dab < 300; ++dab) {
    card.runtime.Yield();
    card.stage = PaintStage::kDabs;
    const double y = (card.vis4 - 20) * rnd.Next() + 10;
    card.barva = card.Picture4.Point(15, y);
    ZeroFloor(card.barva);
    const int radius = static_cast<int>(std::floor(rnd.Next() * 30.0 + 50));
    const double aspect = rnd.Next() + 0.5;
    card.i = std::floor((card.sir2 - 10) * rnd.Next() + 5);
    card.j = std::floor((card.vis2 - 10) * rnd.Next() + 5);
    SplitColour(card);
    rings.Start(static_cast<float>(aspect));
    for (card.nn = 0; card.nn <= radius; ++card.nn) {
      // Repeated subtraction, as the rings are laid one after another.
      const Colour c = DarkerRing(card.re, card.gr, card.bl, 1.2);
      if (copyDabs) {
        rings.Add(static_cast<float>(card.nn), c);
      } else {
        DiscRing(card.Picture1, card.i, card.j, card.nn, c, aspect);
        picture2.DiscRing(card.i, card.j, card.nn, c, static_cast<float>(aspect));
      }
    }
    if (copyDabs) dabs.Disc(card.i, card.j, rings);
  }
  dabs.Finish();
}

}  // namespace lumigram
