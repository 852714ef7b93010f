// SPDX-License-Identifier: GPL-3.0-or-later
// lumigram-film-bench: a 10-second film of a card, MP4 and animated WebP, as
// lumigram-card --film makes it (painting, frames and encoding, every core).
// Counters: the film's size in bytes and its frames.
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>

#include "film/card_film.h"
#include "platform/qt/text_renderer_qt.h"

namespace lumigram::bench {
namespace {

void BM_Film(benchmark::State& state, const char* extension) {
  const QTemporaryDir dir;
  const QtTextRenderer text;
  FilmRequest request;
  request.friendName = "Mary";
  request.ownName = "John";
  request.file = std::filesystem::path(dir.path().toStdString()) / (std::string("film.") + extension);
  for (auto _ : state) MakeCardFilm(request, &text);
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(request.file));
  state.counters["frames"] = FilmFrames(request.seconds);
}

BENCHMARK_CAPTURE(BM_Film, Mp4_10s, "mp4")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Film, Webp_10s, "webp")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace lumigram::bench
