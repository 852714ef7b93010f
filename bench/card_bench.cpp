// lumigram-bench: each stage of a card and the whole card, each beside the
// same canvas calls made through QPainter on QImage (see qpainter_replay.h).
// Single-threaded; wall-clock time. How to run and the figures: README.md.
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/qpainter_replay.h"
#include "palette/palette_strip.h"
#include "palette/personal_seed.h"
#include "tests/layer_support.h"

namespace lumigram::bench {
namespace {

using testing::Stage;
using testing::StagedCard;

constexpr const char* kFriend = "Mary";
constexpr const char* kYours = "John";

// A card painted up to the stage before `stage`; the state the stage reads is
// kept so that every iteration starts from it.
struct BeforeStage {
  explicit BeforeStage(Stage stage) {
    for (Stage s : testing::kStages) {
      if (s == stage) break;
      staged.PaintThrough(s);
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
std::unique_ptr<CallRecorder> Record(Stage stage) {
  StagedCard staged(kFriend, kYours);
  std::unique_ptr<CallRecorder> recorder;
  for (Stage s : testing::kStages) {
    if (s == stage) recorder = std::make_unique<CallRecorder>(*staged.card);
    staged.PaintThrough(s);
    if (s == stage) break;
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

void RunStage(benchmark::State& state, Stage stage, void (*paint)(Card&)) {
  BeforeStage before(stage);
  for (auto _ : state) {
    state.PauseTiming();
    before.Restore();
    state.ResumeTiming();
    paint(before.card());
  }
}

void BM_PaletteStrip(benchmark::State& state) {
  BeforeStage before(Stage::Base);
  const std::int64_t seed = PersonalSeed(std::string(kFriend) + kYours);
  for (auto _ : state) {
    before.card().rnd.Seed(static_cast<std::uint64_t>(seed));
    DrawPaletteStrip(before.card());
  }
}

// The base layer as a card runs it: the name prompts, the strip and its file,
// the notice, then the 300 dabs on two canvases.
void BM_BaseLayer(benchmark::State& state) {
  BeforeStage before(Stage::Base);
  for (auto _ : state) {
    state.PauseTiming();
    before.staged.runtime.Answer(kFriend);
    before.staged.runtime.Answer(kYours);
    state.ResumeTiming();
    PaintBaseLayer(before.card());
  }
}

void BM_BaseLayerQPainter(benchmark::State& state) { ReplayThroughQPainter(state, *Record(Stage::Base)); }

void BM_TrailLayer(benchmark::State& state) { RunStage(state, Stage::Trails, PaintTrailLayer); }
void BM_TrailLayerQPainter(benchmark::State& state) { ReplayThroughQPainter(state, *Record(Stage::Trails)); }

void BM_PatternLayer(benchmark::State& state) { RunStage(state, Stage::Pattern, PaintPatternLayer); }
void BM_PatternLayerQPainter(benchmark::State& state) { ReplayThroughQPainter(state, *Record(Stage::Pattern)); }

void BM_BubbleLayer(benchmark::State& state) { RunStage(state, Stage::Bubbles, PaintBubbleLayer); }
void BM_BubbleLayerQPainter(benchmark::State& state) { ReplayThroughQPainter(state, *Record(Stage::Bubbles)); }

void BM_OrnamentTree(benchmark::State& state) { RunStage(state, Stage::Tree, PaintOrnaments); }
void BM_OrnamentTreeQPainter(benchmark::State& state) { ReplayThroughQPainter(state, *Record(Stage::Tree)); }

void BM_Greeting(benchmark::State& state) { RunStage(state, Stage::Greeting, WriteGreeting); }

// The first card after start-up, from the clock reading to the greeting.
void BM_WholeCard(benchmark::State& state) {
  QtTextRenderer text;
  testing::ScriptedRuntime runtime;
  QTemporaryDir folder;
  for (auto _ : state) {
    state.PauseTiming();
    runtime.Answer(kFriend);
    runtime.Answer(kYours);
    auto card = std::make_unique<Card>(runtime, &text, folder.path().toStdString());
    StartUp(*card);
    state.ResumeTiming();
    NewCard(*card);
    state.PauseTiming();
    card.reset();
    state.ResumeTiming();
  }
}

void BM_WholeCardQPainter(benchmark::State& state) { ReplayThroughQPainter(state, *RecordWholeCard()); }

#define LUMIGRAM_BENCH(name) BENCHMARK(name)->Unit(benchmark::kMillisecond)->UseRealTime()
LUMIGRAM_BENCH(BM_PaletteStrip);
LUMIGRAM_BENCH(BM_BaseLayer);
LUMIGRAM_BENCH(BM_BaseLayerQPainter);
LUMIGRAM_BENCH(BM_TrailLayer);
LUMIGRAM_BENCH(BM_TrailLayerQPainter);
LUMIGRAM_BENCH(BM_PatternLayer);
LUMIGRAM_BENCH(BM_PatternLayerQPainter);
LUMIGRAM_BENCH(BM_BubbleLayer);
LUMIGRAM_BENCH(BM_BubbleLayerQPainter);
LUMIGRAM_BENCH(BM_OrnamentTree);
LUMIGRAM_BENCH(BM_OrnamentTreeQPainter);
LUMIGRAM_BENCH(BM_Greeting);
LUMIGRAM_BENCH(BM_WholeCard);
LUMIGRAM_BENCH(BM_WholeCardQPainter);

}  // namespace
}  // namespace lumigram::bench

int main(int argc, char** argv) {
  // The greeting and the strip notice need Qt's font engine.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
