// Helpers for the layer tests: a card painted stage by stage in the pipeline's
// order, with the draws and yields each stage took, and a canvas observer that
// hands every call to a function.
#pragma once

#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "card/card.h"
#include "painting/pipeline.h"
#include "layers/base_layer.h"
#include "layers/bubble_layer.h"
#include "layers/greeting.h"
#include "layers/ornament_tree.h"
#include "layers/pattern_layer.h"
#include "layers/trail_layer.h"
#include "platform/qt/text_renderer_qt.h"
#include "tests/scripted_runtime.h"

namespace lumigram::testing {

inline constexpr Colour kTopColour = 5 + 256 * 10 + 65536 * 150;
inline constexpr Colour kStarColour = 249 + 256 * 239 + 65536 * 177;

// The stages of a card in the order the pipeline runs them. Base includes the
// name prompts, the seeding and the palette strip.
enum class Stage { Base, Trails, HandOver, Pattern, Bubbles, Tree, Greeting };
inline constexpr std::array<Stage, 7> kStages{Stage::Base,    Stage::Trails, Stage::HandOver, Stage::Pattern,
                                              Stage::Bubbles, Stage::Tree,   Stage::Greeting};

// Hands every call of the canvases it watches to a function; detaches itself
// when it goes.
class CallWatch : public CanvasObserver {
 public:
  using Handler = std::function<void(const Canvas&, const CanvasCall&)>;
  explicit CallWatch(Handler handler) : handler_(std::move(handler)) {}
  CallWatch(const CallWatch&) = delete;
  CallWatch& operator=(const CallWatch&) = delete;
  ~CallWatch() override {
    for (Canvas* c : watched_) c->SetObserver(nullptr);
  }
  void Watch(Canvas& canvas) {
    canvas.SetObserver(this);
    watched_.push_back(&canvas);
  }
  void Observe(const Canvas& canvas, const CanvasCall& call) override { handler_(canvas, call); }

 private:
  Handler handler_;
  std::vector<Canvas*> watched_;
};

// The pixel a call's coordinates select: nearest, halves to even.
inline std::pair<int, int> PixelOf(float x, float y) {
  return {static_cast<int>(RoundHalfEven(x)), static_cast<int>(RoundHalfEven(y))};
}

// What a canvas holds at a pixel, read without going through Point (and so
// without being seen by an observer). -1 off the canvas.
inline Colour Peek(const Canvas& canvas, int x, int y) {
  if (x < 0 || y < 0 || x >= canvas.Width() || y >= canvas.Height()) return -1;
  return static_cast<Colour>(canvas.Pixels()[static_cast<std::size_t>(y) * canvas.Width() + x]);
}

// A card for two names after start-up, as a fresh program holds it: for
// NewCard to paint whole, or painted stage by stage as the pipeline paints it,
// remembering each stage's draws and yields.
class StagedCard {
 public:
  StagedCard(const std::string& friendName, const std::string& yours)
      : runtime({friendName, yours}), card(std::make_unique<Card>(runtime, &text, folder.path().toStdString())) {
    StartUp(*card);
    card->greetingChoice.year = kPinnedYear;
    card->greeting = GreetingLine(kPinnedYear);
  }

  // The year the greeting of these cards names, so that they stay the same.
  static constexpr int kPinnedYear = 2025;

  // Runs the stages after the last one run, up to and including `last`.
  void PaintThrough(Stage last) {
    while (next_ < kStages.size() && kStages[next_] <= last) Run(kStages[next_++]);
  }

  std::uint64_t draws(Stage s) const { return draws_.at(s); }
  int yields(Stage s) const { return yields_.at(s); }

  QTemporaryDir folder;
  QtTextRenderer text;
  ScriptedRuntime runtime;
  std::unique_ptr<Card> card;

 private:
  void Run(Stage s) {
    const std::uint64_t draws = card->rnd.Draws();
    const int yields = runtime.yields;
    switch (s) {
      case Stage::Base: PaintBaseLayer(*card); break;
      case Stage::Trails: PaintTrailLayer(*card); break;
      case Stage::HandOver: card->Picture5.SetPicture(card->Picture2.Image()); break;
      case Stage::Pattern: PaintPatternLayer(*card); break;
      case Stage::Bubbles: PaintBubbleLayer(*card); break;
      case Stage::Tree: PaintOrnaments(*card); break;
      case Stage::Greeting: WriteGreeting(*card); break;
    }
    draws_[s] = card->rnd.Draws() - draws;
    yields_[s] = runtime.yields - yields;
  }

  std::size_t next_ = 0;
  std::map<Stage, std::uint64_t> draws_;
  std::map<Stage, int> yields_;
};

// The pixels where two images of one size differ, as (x, y).
inline std::vector<std::pair<int, int>> Changed(const Raster& before, const Raster& after) {
  std::vector<std::pair<int, int>> out;
  for (int y = 0; y < before.height; ++y) {
    for (int x = 0; x < before.width; ++x) {
      if (before.At(x, y) != after.At(x, y)) out.emplace_back(x, y);
    }
  }
  return out;
}

}  // namespace lumigram::testing
