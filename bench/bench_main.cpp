// SPDX-License-Identifier: GPL-3.0-or-later
// The main of every benchmark program here but the window's: the cards'
// greeting and strip notice need Qt's font engine, so a QGuiApplication
// (offscreen unless told otherwise) stands around Google Benchmark's run.
#include <QGuiApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
