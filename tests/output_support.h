// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the output tests: a temporary home folder, a small asymmetric
// card picture, and running the tools that read what the program wrote.
#pragma once

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/canvas/canvas.h"

namespace lumigram::testing {

// A fresh folder below the system's temporary folder, removed with all it
// holds when the test ends.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lumigram-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// HOME pointed at a fresh temporary folder while it lives, so that ~/wimgx and
// ~/baza-slik are the test's own.
class TempHome {
 public:
  TempHome() {
    if (const char* old = std::getenv("HOME")) old_ = old;
    setenv("HOME", folder_.path().c_str(), 1);
  }
  ~TempHome() {
    if (old_) {
      setenv("HOME", old_->c_str(), 1);
    } else {
      unsetenv("HOME");
    }
  }
  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  TempFolder folder_;
  std::optional<std::string> old_;
};

// Paints a card-sized picture that shows a flip, a channel swap or an offset
// at a glance: a dark blue ground, a red frame one pixel wide, a yellow "F" at
// the top left and a green circle right of the centre.
inline void PaintSample(Canvas& c) {
  c.SetBackColor(RGB(20, 40, 160));
  const float right = static_cast<float>(c.Width() - 1);
  const float bottom = static_cast<float>(c.Height() - 1);
  const Colour red = RGB(230, 20, 30);
  c.Line(0, 0, right, 0, red);
  c.Line(right, 0, right, bottom, red);
  c.Line(right, bottom, 0, bottom, red);
  c.Line(0, bottom, 0, 0, red);
  const Colour yellow = RGB(250, 220, 0);
  for (int k = 0; k < 8; ++k) {
    const float x = 40.0f + static_cast<float>(k);
    c.Line(x, 40, x, 160, yellow);
    c.Line(x, 40 + static_cast<float>(k), 120, 40 + static_cast<float>(k), yellow);
    c.Line(x, 96 + static_cast<float>(k), 100, 96 + static_cast<float>(k), yellow);
  }
  for (int r = 60; r < 120; r += 3) c.Circle(520, 330, static_cast<float>(r), RGB(30, 200, 90));
}

struct ToolRun {
  int exitCode = -1;  // -1: it could not be started or crashed
  QByteArray out;
  QByteArray err;
};

// Runs a program to its end without an event loop and collects its output.
inline ToolRun RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  ToolRun run;
  if (!process.waitForStarted() || !process.waitForFinished(-1)) return run;
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  if (process.exitStatus() == QProcess::NormalExit) run.exitCode = process.exitCode();
  return run;
}

inline QString Q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

}  // namespace lumigram::testing
