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

// The picture of the names' card before its text, and its palette strip.
struct UnwrittenCard {
  Raster picture, strip;
};
UnwrittenCard EngineCardBeforeText(const std::string& friendName, const std::string& yours) {
  testing::StagedCard fresh(friendName, yours);
  StampCard(*fresh.card, fresh.runtime.Now());
  PaintPicture(*fresh.card);
  return {fresh.card->Picture6.Image(), fresh.card->Picture4.Image()};
}

// True when every pixel of the picture is one colour.
bool OneColour(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  const QRgb first = rgb.pixel(0, 0);
  for (int y = 0; y < rgb.height(); ++y) {
    for (int x = 0; x < rgb.width(); ++x) {
      if (rgb.pixel(x, y) != first) return false;
    }
  }
  return true;
}

// True when the picture's left columns are the whole strip.
bool ShowsTheStrip(const QImage& image, const Raster& strip) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < strip.height; ++y) {
    for (int x = 0; x < strip.width; ++x) {
      const std::uint32_t c = strip.pixels[static_cast<std::size_t>(y) * strip.width + x];
      if (rgb.pixel(x, y) != qRgb(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff)) return false;
    }
  }
  return true;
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

// Speed-free properties only: the painting takes at least its pace (a lower
// bound), events posted meanwhile are handled while it goes on, and the card
// is seen growing. How long input waits and how many pictures a second are
// shown is measured by lumigram-window-bench (bench/window_bench.cpp).
void PacedWindowTest::paced_card_takes_its_time_stays_responsive_and_is_lumigram_cards() {
  constexpr double kSeconds = 3;
  window_->SetPaintSeconds(kSeconds);
  testing::Answerer answerer({"Mary", "John"});
  // A timer's ticks while the card is painted: each is an event the window
  // handled during the painting; at each, whether the picture shown changed.
  int ticksWhilePainting = 0;
  int distinctShown = 0;
  QImage lastShown;
  // What the pictures shown were: never one colour (the cleared card, the
  // working pictures erased for the dabs), the whole strip before the dabs,
  // the finished tree before the text.
  const UnwrittenCard unwritten = EngineCardBeforeText("Mary", "John");
  int oneColour = 0, wholeStrip = 0, finishedTree = 0;
  QTimer tick;
  connect(&tick, &QTimer::timeout, [&] {
    if (!window_->painting()) return;
    ++ticksWhilePainting;
    if (window_->cardView().shown() != lastShown) {
      lastShown = window_->cardView().shown();
      ++distinctShown;
      if (OneColour(lastShown) && distinctShown > 1) ++oneColour;  // the first: the card before, cleared
      if (ShowsTheStrip(lastShown, unwritten.strip)) ++wholeStrip;
      if (FromQImage(lastShown) == unwritten.picture) ++finishedTree;
    }
  });
  QElapsedTimer painting;
  painting.start();
  tick.start(5);
  PressNew(*window_);
  tick.stop();
  const double seconds = painting.elapsed() / 1000.0;
  qInfo("paced card: %.2f s, %d ticks handled while painting, %d pictures shown", seconds, ticksWhilePainting,
        distinctShown);
  QVERIFY2(seconds >= kSeconds * 0.95, qPrintable(QString::number(seconds)));
  QVERIFY2(ticksWhilePainting >= 2, qPrintable(QString::number(ticksWhilePainting)));
  // Pictures before the finished one: the painting is shown as it grows.
  QVERIFY2(distinctShown >= 2, qPrintable(QString::number(distinctShown)));
  QCOMPARE(oneColour, 0);
  QVERIFY(wholeStrip > 0);
  QVERIFY(finishedTree > 0);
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

// A card paced to a day is finished at once by a click, Space or Esc on the
// card, or Esc wherever the focus is in the window: the press of "new"
// returns with the card finished (left to its pace, it would outlast the
// test's timeout); meanwhile the status line says how.
void PacedWindowTest::finishing_at_once() {
  QFETCH(QString, how);
  window_->SetPaintSeconds(24 * 3600);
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
  PressNew(*window_);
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
