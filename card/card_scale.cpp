// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/card_scale.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "card/card.h"

namespace lumigram {

// Keeps enlarged copies of three canvases in step with the canvases. SetCardScale makes or drops
// the copies as a set, and an empty card.scaled stands for scale 1. The drawing calls act on the
// canvas first, then on the copy ScaledOf finds, so a canvas without one is drawn as usual.
ScaledPictures::ScaledPictures(int width, int height, int k, const TextRenderer* text)
    : picture2(width, height, k), picture5(width, height, k), picture6(width, height, k) {
  for (ScaledCanvas* c : {&picture2, &picture5, &picture6}) c->SetTextRenderer(text);
}

void SetCardScale(Card& card, int k) {
  k = std::clamp(k, 1, kMaxCardScale);
  // An unchanged scale returns early and keeps the copies with what is drawn on them; 0 clamps to
  // 1, which leaves none.
  if (k == CardScale(card)) return;
  card.scaled.reset();
  if (k > 1) card.scaled.emplace(kCardWidth, kCardHeight, k, card.Picture6.GetTextRenderer());
}

int CardScale(const Card& card) { return card.scaled ? card.scaled->picture6.Scale() : 1; }

ScaledCanvas* ScaledOf(Card& card, const Canvas& canvas) {
  if (!card.scaled) return nullptr;
  // Matched by address, so only the card's own members find a copy, not an equal canvas elsewhere.
  if (&canvas == &card.Picture2) return &card.scaled->picture2;
  if (&canvas == &card.Picture5) return &card.scaled->picture5;
  if (&canvas == &card.Picture6) return &card.scaled->picture6;
  return nullptr;
}

Raster ScaledCard(const Card& card) { return card.scaled ? card.scaled->picture6.Image() : card.Picture6.Image(); }

}  // namespace lumigram

namespace lumigram {

void SetBackColor(Card& card, Canvas& canvas, Colour c) {
  canvas.SetBackColor(c);
  if (ScaledCanvas* scaled = ScaledOf(card, canvas)) scaled->Fill(canvas.BackColor());
}

void Cls(Card& card, Canvas& canvas) {
  canvas.Cls();
  if (ScaledCanvas* scaled = ScaledOf(card, canvas)) {
    scaled->Fill(canvas.BackColor());
    // The picture goes on after the fill, which would otherwise cover it.
    if (const std::optional<Raster> picture = canvas.Picture()) scaled->Enlarge(*picture);
  }
}

void SetPictureOf(Card& card, Canvas& canvas, const Canvas& source) {
  canvas.SetPictureOf(source);
  ScaledCanvas* const scaled = ScaledOf(card, canvas);
  if (scaled == nullptr) return;
  if (const ScaledCanvas* from = ScaledOf(card, source)) {
    scaled->CopyFrom(*from);
  } else {
    scaled->Fill(canvas.BackColor());
    scaled->Enlarge(source.Image());
  }
}

void Print(Card& card, Canvas& canvas, std::string_view utf8) {
  // Read before printing, which can move the print position; the copy must start where the canvas
  // did.
  const float x = canvas.CurrentX, y = canvas.CurrentY;
  canvas.Print(utf8);
  if (ScaledCanvas* scaled = ScaledOf(card, canvas)) {
    scaled->Print(utf8, FontSpec{canvas.FontName, canvas.FontSize, canvas.FontBold}, x, y, canvas.ForeColor);
  }
}

void Line(Card& card, Canvas& canvas, float x1, float y1, float x2, float y2, Colour c) {
  canvas.Line(x1, y1, x2, y2, c);
  if (ScaledCanvas* scaled = ScaledOf(card, canvas)) scaled->Line(x1, y1, x2, y2, c);
}

}  // namespace lumigram
