// SPDX-License-Identifier: GPL-3.0-or-later
// A runtime for engine tests and benchmarks: answers the input boxes from a script, records
// what was asked, counts yields and reads a fixed clock.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/image_file.h"
#include "platform/runtime.h"

namespace lumigram::testing {

struct Prompt {
  std::string prompt;
  std::string title;
  TwipsPosition where;
  std::string typed;  // the field's text as the box opened
};

class ScriptedRuntime : public Runtime {
 public:
  explicit ScriptedRuntime(std::vector<std::string> answers = {}) : answers_(answers.begin(), answers.end()) {}

  void Yield() override {
    ++yields;
    if (onYield) onYield();
  }
  std::string InputBox(const std::string& prompt, const std::string& title, TwipsPosition where,
                       const std::string& typed) override {
    asked.push_back({prompt, title, where, typed});
    if (onAsk) onAsk(asked.back());
    if (answers_.empty()) return "";  // Cancel
    std::string answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  DateTime Now() override { return clock; }
  PictureFiles& Files() override { return files; }

  void Answer(const std::string& text) { answers_.push_back(text); }

  int yields = 0;
  std::function<void()> onYield;
  std::function<void(const Prompt&)> onAsk;
  std::vector<Prompt> asked;
  DateTime clock{2024, 12, 24, 18, 30, 5};
  BitmapFiles files;

 private:
  std::deque<std::string> answers_;
};

}  // namespace lumigram::testing
