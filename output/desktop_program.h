// SPDX-License-Identifier: GPL-3.0-or-later
// A program of the desktop (the mail composer, the URL opener), run without
// waiting for it: the window goes on while it runs, and hears how it ended.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <string>

namespace lumigram {

// How a program run by RunDesktopProgram ended.
struct ProgramOutcome {
  bool started = false;  // false: it could not be started at all
  bool exited = false;   // it exited by itself (did not crash), with exitCode
  int exitCode = -1;
  std::string error;          // why it did not start or exit, in Qt's words
  std::string standardError;  // what it wrote on its standard error, for the log

  bool Succeeded() const { return exited && exitCode == 0; }
};

using ProgramFinished = std::function<void(const ProgramOutcome&)>;

// Starts program with arguments (each one argument, never through a shell)
// and returns at once; finished is called once, from the event loop, when it
// has ended or failed to start. Its standard output goes to ours.
void RunDesktopProgram(const QString& program, const QStringList& arguments, ProgramFinished finished);

// Writes "lumigram: <program> said: <text>" on standard error when text is
// not empty: another program's words belong in the log, not in a message box.
void LogProgramOutput(const QString& program, const std::string& text);

}  // namespace lumigram
