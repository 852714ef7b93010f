// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: a Qt application for text drawing and image
// files, an output folder of their own, and a runtime that answers the name
// prompts from the input.
#pragma once

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>

#include "platform/qt/image_file.h"
#include "platform/runtime.h"

namespace lumigram::fuzzing {

// Starts the Qt application (offscreen: no display needed) once and makes the
// folder the cards write into; both live until the program ends.
inline const std::filesystem::path& StartQt() {
  static int argc = 1;
  static char name[] = "lumigram-fuzz";
  static char* argv[] = {name, nullptr};
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication app(argc, argv);
  static QTemporaryDir folder;
  static const std::filesystem::path path = folder.path().toStdString();
  return path;
}

// Answers the two name prompts with the given names, and every later prompt
// (asked when the joined names are too long) with Cancel. Counts yields and
// calls stopAt, when set, at the given one.
class AnsweringRuntime : public Runtime {
 public:
  AnsweringRuntime(std::string friendName, std::string ownName) : answers_{std::move(friendName), std::move(ownName)} {}

  void Yield() override {
    ++yields;
    if (stopAt != 0 && yields == stopAt) throw Stop{};
  }
  std::string InputBox(const std::string&, const std::string&, TwipsPosition, const std::string&) override {
    if (answers_.empty()) return "";
    std::string answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
  }
  DateTime Now() override { return {2024, 12, 24, 18, 30, 5}; }
  PictureFiles& Files() override { return files_; }

  // Thrown at yield number stopAt: the card goes no further.
  struct Stop {};
  int yields = 0;
  int stopAt = 0;

 private:
  std::deque<std::string> answers_;
  BitmapFiles files_;
};

}  // namespace lumigram::fuzzing
