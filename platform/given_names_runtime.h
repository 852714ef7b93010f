// SPDX-License-Identifier: GPL-3.0-or-later
// A runtime for painting without a person at the prompts: the names are given
// up front. The clock and the picture files are the host's.
#pragma once

#include <deque>
#include <string>

#include "platform/runtime.h"

namespace lumigram {

// Answers the prompts with the two names it was given, the same two again if
// the prompts come back; never yields to anything.
class GivenNamesRuntime : public Runtime {
 public:
  GivenNamesRuntime(std::string friendName, std::string ownName)
      : answers_{std::move(friendName), std::move(ownName)} {}
  void Yield() override {}
  std::string InputBox(const std::string&, const std::string&, TwipsPosition, const std::string&) override {
    std::string answer = answers_.front();
    answers_.pop_front();
    answers_.push_back(answer);
    return answer;
  }

 private:
  std::deque<std::string> answers_;
};

}  // namespace lumigram
