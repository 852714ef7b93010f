// SPDX-License-Identifier: GPL-3.0-or-later
// An observer of the six canvases of a card, attached from construction until
// Detach or destruction; the recorders of the benchmarks build on it.
#pragma once

#include <array>
#include <cstdint>

#include "card/card.h"
#include "platform/canvas/canvas.h"

namespace lumigram::bench {

class CardObserver : public CanvasObserver {
 public:
  CardObserver(const CardObserver&) = delete;
  CardObserver& operator=(const CardObserver&) = delete;
  ~CardObserver() override { Detach(); }

  // Stops observing; needed before the card goes while the recording stays.
  void Detach() {
    for (Canvas*& c : canvases_) {
      if (c != nullptr) c->SetObserver(nullptr);
      c = nullptr;
    }
  }

 protected:
  explicit CardObserver(Card& card)
      : canvases_{&card.Picture1, &card.Picture2, &card.Picture3, &card.Picture4, &card.Picture5, &card.Picture6} {
    for (Canvas* c : canvases_) c->SetObserver(this);
  }

  const Canvas& canvas(int k) const { return *canvases_[k]; }

  // 0..5 for Picture1..Picture6.
  std::uint8_t IndexOf(const Canvas& canvas) const {
    std::uint8_t index = 0;
    while (canvases_[index] != &canvas) ++index;
    return index;
  }

 private:
  std::array<Canvas*, 6> canvases_;
};

}  // namespace lumigram::bench
