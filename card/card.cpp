// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/card.h"

#include <cmath>

#include "platform/files/folders.h"

namespace lumigram {

// Gives the six canvases one text renderer, then fills the shared state with the values the first
// card starts from.
Card::Card(Runtime& rt, const TextRenderer* text, std::filesystem::path outputFolder)
    : runtime(rt), folder(std::move(outputFolder)) {
  for (Canvas* canvas : {&Picture1, &Picture2, &Picture3, &Picture4, &Picture5, &Picture6}) {
    canvas->SetTextRenderer(text);
  }
}

void StartUp(Card& card) {
  MakeFolder(card.folder);
  card.t1 = "ENTER YOUR FRIEND'S NAME AND SURNAME";
  card.t2 = "CASE SENSITIVE (Mary not equal mary)";
  card.t3 = "ENTER YOUR NAME AND SURNAME";
  FillPaletteTable(card.pal);
  card.lp = 1;
  card.sir1 = 800;
  card.vis1 = 600;
  card.sir2 = 800;
  card.vis2 = 600;
  card.sir3 = 400;
  card.vis4 = 600;
  card.ren = 5;
  card.grn = 10;
  card.bln = 150;
  card.rez = 249;
  card.grz = 239;
  card.blz = 177;
}

// The overload works on the card's fields by reference, so barva loses its low byte: 0x030201
// gives re 71, gr 72, bl 73 and leaves 0x030200.
void SplitColour(Card& card) { SplitColour(card.barva, card.re, card.gr, card.bl); }

}  // namespace lumigram
