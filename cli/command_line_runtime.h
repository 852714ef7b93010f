// The runtime of lumigram-card: the names are given up front.
#pragma once

#include <deque>
#include <string>

#include "platform/clock.h"
#include "platform/image_file.h"
#include "platform/runtime.h"

namespace lumigram {

// Answers the prompts with the two names it was given, the same two again if
// the prompts come back; never yields to anything.
class CommandLineRuntime : public Runtime {
 public:
  CommandLineRuntime(std::string friendName, std::string ownName)
      : answers_{std::move(friendName), std::move(ownName)} {}
  void Yield() override {}
  std::string InputBox(const std::string&, const std::string&, TwipsPosition) override {
    std::string answer = answers_.front();
    answers_.pop_front();
    answers_.push_back(answer);
    return answer;
  }
  DateTime Now() override { return LocalNow(); }
  PictureFiles& Files() override { return files_; }

 private:
  std::deque<std::string> answers_;
  BitmapFiles files_;
};

}  // namespace lumigram
