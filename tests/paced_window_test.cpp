// SPDX-License-Identifier: GPL-3.0-or-later
// The window paints at a pace a person can follow and stays responsive; a
// click on the card, Space or Esc finishes the card at once; the finished card
// is lumigram-card's all the same. "Save film…" makes the film of the card.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/card_view.h"
#include "app/main_window.h"
#include "app/save_film.h"
#include "painting/pipeline.h"
#include "output/save_card.h"
#include "platform/qt/image_file.h"
#include "platform/qt/qt_image.h"
#include "tests/dialog_answerer.h"
#include "tests/layer_support.h"

namespace lumigram {

namespace {

// Picture6 of the first card after start-up for the names, from the engine.
Raster EngineCard(const std::string& friendName, const std::string& yours) {
  testing::StagedCard fresh(friendName, yours);
  NewCard(*fresh.card);
  return fresh.card->Picture6.Image();
}

void PressNew(MainWindow& window) {
  QTest::mouseClick(window.findChild<QPushButton*>("Command2"), Qt::LeftButton);
}

}  // namespace

class PacedWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    home_.emplace();
    QVERIFY(home_->isValid());
    qputenv("HOME", home_->path().toLocal8Bit());
    // The clock of the engine's cards (harness/scripted_runtime.h): the same
    // greeting year.
    window_.emplace([] { return testing::ScriptedRuntime().clock; });
    window_->show();
    window_->activateWindow();  // the keys are the window's shortcuts
    QVERIFY(QTest::qWaitForWindowActive(&*window_));
  }
  void cleanup() {
    window_.reset();
    home_.reset();
  }

  void paced_card_takes_its_time_stays_responsive_and_is_lumigram_cards();
  void finishing_at_once_data();
  void finishing_at_once();
  void save_during_a_paced_card_takes_the_card_as_it_stands();
  void save_film_makes_the_film_of_the_card();
  void cancelled_film_leaves_nothing();

 private:
  std::optional<QTemporaryDir> home_;
  std::optional<MainWindow> window_;
};

void PacedWindowTest::paced_card_takes_its_time_stays_responsive_and_is_lumigram_cards() {
  constexpr double kSeconds = 3;
  window_->SetPaintSeconds(kSeconds);
  testing::Answerer answerer({"Mary", "John"});
  // A timer that should fire every 5 ms: the longest gap between its ticks
  // while the card is painted is how long input waits at most.
  QElapsedTimer sinceTick;
  qint64 longestGap = 0;
  QStringList shownStages;
  int distinctShown = 0;
  QImage lastShown;
  QTimer tick;
  connect(&tick, &QTimer::timeout, [&] {
    if (sinceTick.isValid()) longestGap = std::max(longestGap, sinceTick.elapsed());
    sinceTick.start();
    if (window_->cardView().shown() != lastShown) {
      lastShown = window_->cardView().shown();
      ++distinctShown;
    }
  });
  QElapsedTimer painting;
  painting.start();
  tick.start(5);
  PressNew(*window_);
  tick.stop();
  const double seconds = painting.elapsed() / 1000.0;
  qInfo("paced card: %.2f s, %d pictures shown, input waited %lld ms at most", seconds, distinctShown, longestGap);
  QVERIFY2(seconds >= kSeconds * 0.95, qPrintable(QString::number(seconds)));
  QVERIFY2(distinctShown >= 40, qPrintable(QString::number(distinctShown)));
  QVERIFY2(longestGap < 150, qPrintable(QString::number(longestGap)));  // loosely: 50 ms is the aim
  QVERIFY(window_->card().Picture6.Image() == EngineCard("Mary", "John"));
  QVERIFY(FromQImage(window_->cardView().shown()) == window_->card().Picture6.Image());
}

void PacedWindowTest::finishing_at_once_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("click on the card") << "click";
  QTest::newRow("Space") << "space";
  QTest::newRow("Esc") << "esc";
  QTest::newRow("Esc on the new button just pressed") << "esc on Command2";
  QTest::newRow("Esc on the main menu button") << "esc on MainMenu";
}

// A card paced to 10 minutes is finished at once by a click, Space or Esc on
// the card, or Esc wherever the focus is in the window; meanwhile the status
// line says how.
void PacedWindowTest::finishing_at_once() {
  QFETCH(QString, how);
  window_->SetPaintSeconds(600);
  testing::Answerer answerer({"Ann", "Bob"});
  QString statusWhilePainting;
  QTimer::singleShot(500, [&] {
    statusWhilePainting = window_->statusText();
    CardView& card = window_->cardView();
    if (how == "click") QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(400, 300));
    if (how == "space") QTest::keyClick(&card, Qt::Key_Space);
    if (how == "esc") QTest::keyClick(&card, Qt::Key_Escape);
    if (how.startsWith("esc on ")) {
      // The offscreen platform leaves the closed name prompt the active
      // window; a desktop gives the main window back, as here.
      QApplication::setActiveWindow(&*window_);
      auto* button = window_->findChild<QWidget*>(how.mid(7));
      button->setFocus();
      QTest::keyClick(button, Qt::Key_Escape);
    }
  });
  QElapsedTimer painting;
  painting.start();
  PressNew(*window_);
  QVERIFY2(painting.elapsed() < 60000, "the card was not finished at once");
  QVERIFY(!window_->painting());
  QVERIFY(window_->card().Picture6.Image() == EngineCard("Ann", "Bob"));
  QVERIFY(answerer.messages.isEmpty());
  QCOMPARE(statusWhilePainting, QString("Painting… click the card or press Esc to finish now"));
  QCOMPARE(window_->statusText(), QString("Painted the card for Ann from Bob"));
}

// The output buttons take Picture6 as it stands, paced or not.
void PacedWindowTest::save_during_a_paced_card_takes_the_card_as_it_stands() {
  window_->SetPaintSeconds(600);
  testing::Answerer answerer({"Mary", "John"});
  Raster atSave;
  QTimer::singleShot(500, [&] {
    QVERIFY(window_->painting());
    atSave = window_->card().Picture6.Image();
    QTest::mouseClick(window_->findChild<QPushButton*>("Command4"), Qt::LeftButton);
    window_->FinishPainting();
  });
  PressNew(*window_);
  QVERIFY(answerer.messages.isEmpty());
  QVERIFY(LoadPicture(SavedCardPath(window_->card())) == atSave);
  QVERIFY(window_->card().Picture6.Image() == EngineCard("Mary", "John"));
}

void PacedWindowTest::save_film_makes_the_film_of_the_card() {
  auto* action = window_->findChild<QAction*>("SaveFilm");
  QVERIFY(action);
  QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
  QVERIFY(window_->cardView().actions().contains(action));
  QCOMPARE(window_->cardView().contextMenuPolicy(), Qt::ActionsContextMenu);

  testing::Answerer answerer({"Mary", "John"});
  PressNew(*window_);
  const std::filesystem::path film = std::filesystem::path(home_->path().toStdString()) / "card.webp";
  QVERIFY(SaveFilm(*window_, film));
  QVERIFY(answerer.messages.isEmpty());
  std::ifstream in(film, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  QVERIFY(bytes.size() > 100000);
  QCOMPARE(bytes.substr(0, 4), std::string("RIFF"));
  QCOMPARE(bytes.substr(8, 4), std::string("WEBP"));
  QVERIFY(!answerer.progress.isEmpty());
}

void PacedWindowTest::cancelled_film_leaves_nothing() {
  testing::Answerer answerer({"Mary", "John"});
  PressNew(*window_);
  const std::filesystem::path folder = std::filesystem::path(home_->path().toStdString()) / "films";
  std::filesystem::create_directories(folder);
  answerer.cancelProgress = true;
  QVERIFY(!SaveFilm(*window_, folder / "card.mp4"));
  QCOMPARE(answerer.progress.size(), 1);
  QVERIFY(std::filesystem::is_empty(folder));
}

}  // namespace lumigram

QTEST_MAIN(lumigram::PacedWindowTest)
#include "paced_window_test.moc"
