// SPDX-License-Identifier: GPL-3.0-or-later
// lumigram-bench: each stage of a card and the whole card, each beside the
// same canvas calls made through QPainter on QImage (see qpainter_replay.h).
// Single-threaded; wall-clock time. How to run and the figures: README.md.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <optional>

#include "bench/floor.h"
#include "bench/qpainter_replay.h"
#include "layers/base_layer.h"
#include "layers/greeting.h"
#include "layers/ordered_lines.h"
#include "platform/qt/text_renderer_ahead.h"
#include "palette/palette_strip.h"
#include "palette/personal_seed.h"
#include "harness/staged_card.h"
#include "painting/pipeline.h"
#include "painting/stages.h"

namespace lumigram::bench {
namespace {

using testing::StagedCard;

constexpr const char* kFriend = "Mary";
constexpr const char* kYours = "John";

// A card painted up to the stage before `stage`; the state the stage reads is
// kept so that every iteration starts from it.
struct BeforeStage {
  explicit BeforeStage(StageId stage) {
    for (const Stage& s : kStages) {
      if (s.id == stage) break;
      staged.PaintThrough(s.id);
    }
    rnd = staged.card->rnd;
    picture5 = staged.card->Picture5;
  }
  void Restore() {
    staged.card->rnd = rnd;
    staged.card->Picture5 = picture5;
  }
  Card& card() { return *staged.card; }

  StagedCard staged{kFriend, kYours};
  RandomSource rnd;
  Canvas picture5{1, 1};
};

// The calls one stage makes on the six canvases, from a real card.
std::unique_ptr<CallRecorder> Record(StageId stage) {
  StagedCard staged(kFriend, kYours);
  std::unique_ptr<CallRecorder> recorder;
  for (const Stage& s : kStages) {
    if (s.id == stage) recorder = std::make_unique<CallRecorder>(*staged.card);
    staged.PaintThrough(s.id);
    if (s.id == stage) break;
  }
  recorder->Detach();
  return recorder;
}

// The calls of a whole card made by the pipeline.
std::unique_ptr<CallRecorder> RecordWholeCard() {
  QtTextRenderer text;
  testing::ScriptedRuntime runtime({kFriend, kYours});
  QTemporaryDir folder;
  auto card = std::make_unique<Card>(runtime, &text, folder.path().toStdString());
  StartUp(*card);
  auto recorder = std::make_unique<CallRecorder>(*card);
  NewCard(*card);
  recorder->Detach();
  return recorder;
}

void ReplayThroughQPainter(benchmark::State& state, const CallRecorder& recording) {
  QtTextRenderer text;
  QPainterCanvases painters(recording.sizes, &text);
  for (auto _ : state) {
    painters.Replay(recording);
    benchmark::DoNotOptimize(painters.sink());
  }
  state.counters["calls"] = static_cast<double>(recording.calls.size());
}

// The stage from the state it starts in, again and again; setUp, when given,
// sets the card's host settings once, before the runs.
void TimeStage(benchmark::State& state, StageId stage, const std::function<void(Card&)>& setUp = nullptr) {
  BeforeStage before(stage);
  if (setUp) setUp(before.card());
  for (auto _ : state) {
    state.PauseTiming();
    before.Restore();
    state.ResumeTiming();
    StageOf(stage).paint(before.card());
  }
}

// The stage on the argument's thread count (Card::threads), in bands or not.
void TimeStageOnThreads(benchmark::State& state, StageId stage, bool bands) {
  const int threads = static_cast<int>(state.range(0));
  TimeStage(state, stage, [&](Card& card) {
    card.threads = threads;
    card.bands = bands;
  });
  state.counters["threads"] = ThreadCount(threads);
}

void BM_PaletteStrip(benchmark::State& state) {
  BeforeStage before(StageId::kBase);
  const std::int64_t seed = PersonalSeed(std::string(kFriend) + kYours);
  for (auto _ : state) {
    before.card().rnd.Seed(static_cast<std::uint64_t>(seed));
    DrawPaletteStrip(before.card());
  }
}

// The base layer as a card runs it: the name prompts, the strip and its file,
// the notice, then the 300 dabs on two canvases.
void BM_BaseLayer(benchmark::State& state) {
  BeforeStage before(StageId::kBase);
  for (auto _ : state) {
    state.PauseTiming();
    before.staged.runtime.Answer(kFriend);
    before.staged.runtime.Answer(kYours);
    state.ResumeTiming();
    PaintBaseLayer(before.card());
  }
}

void BM_BaseLayerQPainter(benchmark::State& state) { ReplayThroughQPainter(state, *Record(StageId::kBase)); }

void BM_TrailLayer(benchmark::State& state) { TimeStage(state, StageId::kTrails); }
void BM_TrailLayerQPainter(benchmark::State& state) { ReplayThroughQPainter(state, *Record(StageId::kTrails)); }

// Argument: the card's thread count (Card::threads).
void BM_PatternLayer(benchmark::State& state) { TimeStageOnThreads(state, StageId::kPattern, false); }
void BM_PatternLayerQPainter(benchmark::State& state) { ReplayThroughQPainter(state, *Record(StageId::kPattern)); }

void BM_BubbleLayer(benchmark::State& state) { TimeStage(state, StageId::kBubbles); }
void BM_BubbleLayerQPainter(benchmark::State& state) { ReplayThroughQPainter(state, *Record(StageId::kBubbles)); }

void BM_OrnamentTree(benchmark::State& state) { TimeStage(state, StageId::kTree); }
// Argument: the card's thread count; drawn in bands on them, as the card
// painted on every core draws the tree.
void BM_OrnamentTreeInBands(benchmark::State& state) { TimeStageOnThreads(state, StageId::kTree, true); }
void BM_OrnamentTreeQPainter(benchmark::State& state) { ReplayThroughQPainter(state, *Record(StageId::kTree)); }

void BM_Greeting(benchmark::State& state) { TimeStage(state, StageId::kGreeting); }

// The first card after start-up, from the clock reading to the greeting, on
// `threads` threads (Card::threads), in bands when `bands`; with `textAhead`
// its texts drawn on a thread of their own meanwhile, as lumigram-card has
// them drawn; at `scale` (card/card_scale.h).
void WholeCard(benchmark::State& state, int threads, bool bands, bool textAhead = false, int scale = 1) {
  QtTextRenderer text;
  testing::ScriptedRuntime runtime;
  if (bands) runtime.files.WriteBehind();  // as lumigram-card and the batch write the strip
  QTemporaryDir folder;
  for (auto _ : state) {
    state.PauseTiming();
    runtime.Answer(kFriend);
    runtime.Answer(kYours);
    const DateTime moment = runtime.Now();
    std::optional<AheadTextRenderer> ahead;
    if (textAhead) ahead.emplace(text, CardTexts(kFriend, GreetingFor(GreetingChoice{}, moment), kYours, scale));
    const TextRenderer* drawing = ahead ? static_cast<const TextRenderer*>(&*ahead) : &text;
    auto card = std::make_unique<Card>(runtime, drawing, folder.path().toStdString());
    StartUp(*card);
    card->threads = threads;
    card->bands = bands;
    SetCardScale(*card, scale);
    state.ResumeTiming();
    StampCard(*card, moment);
    PaintCard(*card);
    state.PauseTiming();
    card.reset();
    ahead.reset();
    state.ResumeTiming();
  }
}

// One core; and all cores with the bands of a single card (lumigram-card).
void BM_WholeCard(benchmark::State& state) { WholeCard(state, 1, true); }
void BM_WholeCardAllCores(benchmark::State& state) {
  WholeCard(state, 0, true, true);
  state.counters["threads"] = ThreadCount(0);
}
// All cores for the pattern layer alone, as the window paints.
void BM_WholeCardAllCoresNoBands(benchmark::State& state) {
  WholeCard(state, 0, false);
  state.counters["threads"] = ThreadCount(0);
}

// Argument: the scale. One core, as a batch paints; all cores, as
// lumigram-card paints a single card.
void BM_WholeCardScaled(benchmark::State& state) {
  WholeCard(state, 1, true, false, static_cast<int>(state.range(0)));
}
void BM_WholeCardScaledAllCores(benchmark::State& state) {
  WholeCard(state, 0, true, true, static_cast<int>(state.range(0)));
  state.counters["threads"] = ThreadCount(0);
}

void BM_WholeCardQPainter(benchmark::State& state) { ReplayThroughQPainter(state, *RecordWholeCard()); }

// The pixel writes of the whole card, from a real card, and the wave
// parameters its pattern layer ran with. Made once: the floor benchmarks share
// it.
struct FloorRecording {
  std::unique_ptr<WriteRecorder> writes;
  WaveParameters waves{};
};

const FloorRecording& Floor() {
  static const FloorRecording recording = [] {
    QtTextRenderer text;
    testing::ScriptedRuntime runtime({kFriend, kYours});
    QTemporaryDir folder;
    Card card(runtime, &text, folder.path().toStdString());
    StartUp(card);
    FloorRecording r;
    r.writes = std::make_unique<WriteRecorder>(card);
    NewCard(card);
    r.writes->Detach();
    // The phases start where the card's did, near enough: the cost of a sine
    // does not depend on the last bits of its argument.
    const double steps = 2 * card.sir2 * card.vis2;
    r.waves = {card.fi1 - steps * card.dfi1, card.fi2 - steps * card.dfi2, card.fi3 - steps * card.dfi3,
               card.dfi1, card.dfi2, card.dfi3, card.r1, card.r2, card.r3,
               static_cast<int>(card.sir2), static_cast<int>(card.vis2)};
    return r;
  }();
  return recording;
}

void FloorCounters(benchmark::State& state) {
  state.counters["writes"] = static_cast<double>(Floor().writes->pixels.size());
  state.counters["steps"] = 2.0 * Floor().waves.width * Floor().waves.height;
}

// The floor: every pixel write of the whole card as a plain store, and the
// pattern layer's trigonometry for every pixel step; one core.
void BM_Floor(benchmark::State& state) {
  PlainStores stores(*Floor().writes);
  for (auto _ : state) {
    stores.Replay();
    benchmark::DoNotOptimize(WaveTrigonometry(Floor().waves));
    benchmark::DoNotOptimize(stores.sink());
  }
  FloorCounters(state);
}

// The floor's two parts alone.
void BM_FloorStores(benchmark::State& state) {
  PlainStores stores(*Floor().writes);
  for (auto _ : state) {
    stores.Replay();
    benchmark::DoNotOptimize(stores.sink());
  }
  FloorCounters(state);
}
void BM_FloorTrigonometry(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(WaveTrigonometry(Floor().waves));
  FloorCounters(state);
}

#define LUMIGRAM_BENCH(name) BENCHMARK(name)->Unit(benchmark::kMillisecond)->UseRealTime()
LUMIGRAM_BENCH(BM_PaletteStrip);
LUMIGRAM_BENCH(BM_BaseLayer);
LUMIGRAM_BENCH(BM_BaseLayerQPainter);
LUMIGRAM_BENCH(BM_TrailLayer);
LUMIGRAM_BENCH(BM_TrailLayerQPainter);
LUMIGRAM_BENCH(BM_PatternLayer)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(0);
LUMIGRAM_BENCH(BM_PatternLayerQPainter);
LUMIGRAM_BENCH(BM_BubbleLayer);
LUMIGRAM_BENCH(BM_BubbleLayerQPainter);
LUMIGRAM_BENCH(BM_OrnamentTree);
LUMIGRAM_BENCH(BM_OrnamentTreeInBands)->Arg(1)->Arg(2)->Arg(0);
LUMIGRAM_BENCH(BM_OrnamentTreeQPainter);
LUMIGRAM_BENCH(BM_Greeting);
LUMIGRAM_BENCH(BM_WholeCard);
LUMIGRAM_BENCH(BM_WholeCardAllCores);
LUMIGRAM_BENCH(BM_WholeCardAllCoresNoBands);
LUMIGRAM_BENCH(BM_WholeCardScaled)->Arg(2)->Arg(3)->Arg(4);
LUMIGRAM_BENCH(BM_WholeCardScaledAllCores)->Arg(2)->Arg(3)->Arg(4);
LUMIGRAM_BENCH(BM_WholeCardQPainter);
LUMIGRAM_BENCH(BM_Floor);
LUMIGRAM_BENCH(BM_FloorStores);
LUMIGRAM_BENCH(BM_FloorTrigonometry);

}  // namespace
}  // namespace lumigram::bench
