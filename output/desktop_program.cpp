// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/desktop_program.h"

#include <QFileInfo>
#include <QProcess>

#include <cstdio>
#include <memory>
#include <utility>

namespace lumigram {

void RunDesktopProgram(const QString& program, const QStringList& arguments, ProgramFinished finished) {
  auto* process = new QProcess;  // lives until it has reported
  // Standard output passes straight through, while standard error stays captured for the finished
  // handler to read.
  process->setProcessChannelMode(QProcess::ForwardedOutputChannel);
  // Both handlers share this one callback, and the first to report empties it, so a second signal
  // finds nothing to call.
  auto report = std::make_shared<ProgramFinished>(std::move(finished));
  QObject::connect(process, &QProcess::errorOccurred, process, [process, report](QProcess::ProcessError error) {
    // A crash raises errorOccurred too, but finished follows it and reports there; after
    // FailedToStart no finished signal comes.
    if (error != QProcess::FailedToStart || !*report) return;
    ProgramOutcome outcome;
    outcome.error = process->errorString().toStdString();
    std::exchange(*report, nullptr)(outcome);
    process->deleteLater();
  });
  QObject::connect(process, &QProcess::finished, process, [process, report](int code, QProcess::ExitStatus status) {
    if (!*report) return;
    ProgramOutcome outcome;
    outcome.started = true;
    outcome.exited = status == QProcess::NormalExit;
    outcome.exitCode = code;
    if (!outcome.exited) outcome.error = process->errorString().toStdString();
    outcome.standardError = QString::fromLocal8Bit(process->readAllStandardError()).trimmed().toStdString();
    // Emptied before the call, so a signal arriving during the callback cannot report twice.
    std::exchange(*report, nullptr)(outcome);
    process->deleteLater();
  });
  // Started after both connections, so an early failure is not missed.
  process->start(program, arguments);
}

void LogProgramOutput(const QString& program, const std::string& text) {
  if (text.empty()) return;
  std::fprintf(stderr, "lumigram: %s said: %s\n", qPrintable(QFileInfo(program).fileName()), text.c_str());
}

}  // namespace lumigram
