// SPDX-License-Identifier: GPL-3.0-or-later
// lumigram-window-bench: the real window painting a card at a pace a person
// can follow, offscreen. BM_PacedCard/SECONDS paces a whole card to SECONDS;
// its counters say how long input waited at most while the card was painted
// (`longest_gap_ms`: the longest gap between the ticks of a 5 ms timer, 50 ms
// the aim) and how many different pictures a second were shown
// (`pictures_per_s`). The time is the card's, the pace included.
#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <deque>

#include "app/card_view.h"
#include "app/main_window.h"

namespace lumigram {
namespace {

// Answers the name prompts with the next names, from a timer that runs while
// they are open.
class NameAnswers : public QObject {
 public:
  explicit NameAnswers(std::deque<QString> names) : names_(std::move(names)) {
    connect(&poll_, &QTimer::timeout, this, [this] {
      auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible() || names_.empty()) return;
      box->setTextValue(names_.front());
      names_.pop_front();
      box->accept();
    });
    poll_.start(1);
  }

 private:
  std::deque<QString> names_;
  QTimer poll_;
};

void BM_PacedCard(benchmark::State& state) {
  QTemporaryDir home;
  qputenv("HOME", home.path().toLocal8Bit());
  MainWindow window;
  window.SetPaintSeconds(static_cast<double>(state.range(0)));
  window.show();
  double longestGap = 0;
  double picturesPerSecond = 0;
  for (auto _ : state) {
    NameAnswers answers({"Mary", "John"});
    QElapsedTimer sinceTick;
    qint64 gap = 0;
    int shown = 0;
    QImage lastShown;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
      if (!window.painting()) return;
      if (sinceTick.isValid()) gap = std::max(gap, sinceTick.elapsed());
      sinceTick.start();
      if (window.cardView().shown() != lastShown) {
        lastShown = window.cardView().shown();
        ++shown;
      }
    });
    QElapsedTimer painting;
    painting.start();
    tick.start(5);
    QTest::mouseClick(window.findChild<QPushButton*>("Command2"), Qt::LeftButton);
    tick.stop();
    state.SetIterationTime(painting.elapsed() / 1000.0);
    longestGap = std::max(longestGap, static_cast<double>(gap));
    picturesPerSecond = shown / (painting.elapsed() / 1000.0);
  }
  state.counters["longest_gap_ms"] = longestGap;
  state.counters["pictures_per_s"] = picturesPerSecond;
}
BENCHMARK(BM_PacedCard)->Arg(2)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumigram

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);  // the window needs widgets
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
