// SPDX-License-Identifier: GPL-3.0-or-later
// A card for two names after start-up, as a fresh program holds it, painted
// whole by NewCard or stage by stage from the pipeline's table of stages,
// with the random draws and the yields each stage took. For the tests and
// the benchmarks.
#pragma once

#include <QTemporaryDir>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "card/card.h"
#include "harness/scripted_runtime.h"
#include "layers/greeting.h"
#include "painting/stages.h"
#include "platform/qt/text_renderer_qt.h"

namespace lumigram::testing {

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
  void PaintThrough(StageId last) {
    while (next_ < kStages.size() && kStages[next_].id <= last) Run(kStages[next_++]);
  }

  std::uint64_t draws(StageId s) const { return draws_.at(s); }
  int yields(StageId s) const { return yields_.at(s); }

  QTemporaryDir folder;
  QtTextRenderer text;
  ScriptedRuntime runtime;
  std::unique_ptr<Card> card;

 private:
  void Run(const Stage& s) {
    const std::uint64_t draws = card->rnd.Draws();
    const int yields = runtime.yields;
    RunStage(*card, s);
    draws_[s.id] = card->rnd.Draws() - draws;
    yields_[s.id] = runtime.yields - yields;
  }

  std::size_t next_ = 0;
  std::map<StageId, std::uint64_t> draws_;
  std::map<StageId, int> yields_;
};

}  // namespace lumigram::testing
