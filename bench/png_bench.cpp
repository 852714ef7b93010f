// SPDX-License-Identifier: GPL-3.0-or-later
// lumigram-png-bench: a finished card encoded as PNG by EncodePng (libdeflate
// level 1, Sub filter) beside the encoding it replaced, Qt's PNG writer at its
// default (libpng, zlib level 6). One thread; wall-clock time; the counter
// `bytes` is the file's size. How to run and the figures: README.md.
#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QThread>

#include <benchmark/benchmark.h>

#include "platform/files/png_encoder.h"
#include "platform/qt/qt_image.h"
#include "harness/staged_card.h"
#include "painting/stages.h"

namespace lumigram::bench {
namespace {

// The finished card of Mary and John.
const Raster& Card() {
  static const Raster card = [] {
    testing::StagedCard staged("Mary", "John");
    staged.PaintThrough(StageId::kGreeting);
    return staged.card->Picture6.Image();
  }();
  return card;
}

void BM_EncodePng(benchmark::State& state) {
  const Raster& card = Card();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string png = EncodePng(card);
    bytes = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_EncodePngQt(benchmark::State& state) {
  const Raster& card = Card();
  std::size_t bytes = 0;
  for (auto _ : state) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    if (!writer.write(ToQImage(card).convertToFormat(QImage::Format_RGB888))) state.SkipWithError("Qt failed");
    bytes = static_cast<std::size_t>(png.size());
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

// The card three times as large (each pixel a 3 x 3 block, 2400 x 1800), as
// a sharp card at 3x is encoded: its row groups deflated on N threads (/0:
// one per core this process may use).
void BM_EncodePngLarge(benchmark::State& state) {
  const Raster& card = Card();
  static const Raster large = [&] {
    Raster r(3 * card.width, 3 * card.height, 0);
    for (int y = 0; y < r.height; ++y) {
      for (int x = 0; x < r.width; ++x) {
        r.pixels[static_cast<std::size_t>(y) * r.width + x] = card.pixels[static_cast<std::size_t>(y / 3) * card.width + x / 3];
      }
    }
    return r;
  }();
  const int threads = state.range(0) > 0 ? static_cast<int>(state.range(0)) : QThread::idealThreadCount();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string png = EncodePng(large, threads);
    bytes = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["threads"] = threads;
}

BENCHMARK(BM_EncodePng)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EncodePngLarge)->Arg(1)->Arg(6)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EncodePngQt)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace lumigram::bench
