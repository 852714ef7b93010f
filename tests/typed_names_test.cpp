// SPDX-License-Identifier: GPL-3.0-or-later
// Names as people type or paste them into the real name prompts of the window
// (Qt Test, the offscreen platform): empty, spaces only, 100 and 101
// characters in many scripts, combining accents, emoji, right-to-left text,
// control characters and a NUL pasted in. Each gives a card of exactly the
// names as the prompt returned them, or both prompts again; never a message
// or a crash. Each name is drawn on its own line, cut off at the card's edge,
// never wrapped onto the next.
#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "card/card.h"
#include "app/card_view.h"
#include "app/main_window.h"
#include "painting/pipeline.h"
#include "layers/greeting.h"
#include "palette/personal_seed.h"
#include "platform/qt/qt_image.h"
#include "platform/qt/text_renderer_qt.h"
#include "tests/dialog_answerer.h"
#include "tests/output_support.h"
#include "harness/scripted_runtime.h"

namespace lumigram {

namespace {

// The rows of Picture6 a name's ink may take: its line's text cell, from a
// little above (accents, italic swashes) to the top of the next line.
struct Band {
  int top;
  int bottom;  // exclusive
};
constexpr Band kFriendLine{440, 500 + 5};
constexpr Band kOwnLine{500, 530 + 35};

// The card the engine alone paints for two answers, from start-up.
Raster EngineCard(const std::string& friendName, const std::string& ownName, const std::filesystem::path& folder) {
  testing::ScriptedRuntime runtime({friendName, ownName});
  QtTextRenderer text;
  Card card(runtime, &text, folder);
  StartUp(card);
  NewCard(card);
  return card.Picture6.Image();
}

// The greeting alone on a blank card, with the two names.
Raster GreetingOnBlank(const std::string& friendName, const std::string& ownName) {
  testing::ScriptedRuntime runtime;
  QtTextRenderer text;
  testing::TempFolder folder;
  Card card(runtime, &text, folder.path());
  card.t4 = friendName;
  card.t5 = ownName;
  WriteGreeting(card);
  return card.Picture6.Image();
}

// Where the greeting with the name differs from the greeting without it.
struct Ink {
  int top = 600, bottom = -1, right = -1, pixels = 0;
};
Ink InkOf(const std::string& friendName, const std::string& ownName) {
  const Raster with = GreetingOnBlank(friendName, ownName), without = GreetingOnBlank("", "");
  Ink ink;
  for (int y = 0; y < with.height; ++y) {
    for (int x = 0; x < with.width; ++x) {
      if (with.At(x, y) == without.At(x, y)) continue;
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y + 1);
      ink.right = std::max(ink.right, x);
      ++ink.pixels;
    }
  }
  return ink;
}

QString Times(const QString& text, int count) { return text.repeated(count); }

enum Edge {
  kShort,         // the name ends well inside the card
  kLong,          // the name runs off the right edge: the card's own font draws it
  kLongWhenDrawn  // the same where a font for the script is installed, else nothing is drawn
};

}  // namespace

class TypedNamesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    home_.emplace();
    window_.emplace([] { return testing::ScriptedRuntime().clock; });  // the engine cards' clock
    window_->show();
  }
  void cleanup() {
    window_.reset();
    home_.reset();
  }

  void names_give_a_card_or_the_prompts_again_data();
  void names_give_a_card_or_the_prompts_again();

 private:
  std::optional<testing::TempHome> home_;
  std::optional<MainWindow> window_;
};

void TypedNamesTest::names_give_a_card_or_the_prompts_again_data() {
  QTest::addColumn<QString>("friendName");
  QTest::addColumn<QString>("ownName");
  QTest::addColumn<bool>("paste");        // through the clipboard, else typed
  QTest::addColumn<int>("edge");  // Edge: whether the friend's name runs off the card's right edge

  QTest::newRow("empty") << "" << "" << false << int(kShort);
  QTest::newRow("spaces only") << "   " << " " << false << int(kShort);
  // 60 + 40 and 60 + 41 characters of one script; 101 brings both prompts back.
  const struct {
    const char* name;
    QString character;
    Edge edge;
  } scripts[] = {
      {"latin", "m", kLong},
      {"greek", QString::fromUtf8("ω"), kLongWhenDrawn},
      {"cyrillic", QString::fromUtf8("ж"), kLongWhenDrawn},
      {"hebrew", QString::fromUtf8("ש"), kLongWhenDrawn},
      {"arabic", QString::fromUtf8("ع"), kLongWhenDrawn},
      {"devanagari", QString::fromUtf8("क"), kLongWhenDrawn},
      {"thai", QString::fromUtf8("ก"), kLongWhenDrawn},
      {"han", QString::fromUtf8("中"), kLongWhenDrawn},
      {"hangul", QString::fromUtf8("한"), kLongWhenDrawn},
      {"emoji", QString::fromUtf8("🎄"), kLongWhenDrawn},
  };
  for (const auto& script : scripts) {
    QTest::newRow(qPrintable(QString("100 %1").arg(script.name)))
        << Times(script.character, 60) << Times(script.character, 40) << false << int(script.edge);
    QTest::newRow(qPrintable(QString("101 %1").arg(script.name)))
        << Times(script.character, 60) << Times(script.character, 41) << false << int(script.edge);
  }
  QTest::newRow("combining accents") << QString::fromUtf8("Zoe\u0308 Bronte\u0308") << QString::fromUtf8("Jose\u0301")
                                     << false << int(kShort);
  QTest::newRow("emoji sequences") << QString::fromUtf8("👨‍👩‍👧 🎅🏽") << QString::fromUtf8("❄️🇸🇮") << false
                                   << int(kShort);
  QTest::newRow("right to left") << QString::fromUtf8("שרה כהן") << QString::fromUtf8("محمد علي") << false
                                 << int(kShort);
  QTest::newRow("mixed directions") << QString::fromUtf8("Mary מרים 3") << QString::fromUtf8("\u202eJohn") << false
                                    << int(kShort);
  QTest::newRow("control characters pasted") << QString("Mary\tAnn\r\nSmith") << QString("Jo\ahn\x1b[31m") << true
                                             << int(kShort);
  QTest::newRow("a NUL pasted") << QString("Ma") + QChar(0) + QString("ry") << QString(QChar(0)) << true
                                << int(kShort);
}

void TypedNamesTest::names_give_a_card_or_the_prompts_again() {
  QFETCH(QString, friendName);
  QFETCH(QString, ownName);
  QFETCH(bool, paste);
  QFETCH(int, edge);
  const std::string friendText = friendName.toStdString(), ownText = ownName.toStdString();
  const bool tooLong = CodePoints(friendText + ownText).size() > kMaxJoinedNames;

  testing::Answerer answerer({friendName, ownName, "Ann", "Bob"});
  answerer.paste = paste;
  QTest::mouseClick(window_->findChild<QPushButton*>("Command2"), Qt::LeftButton);

  QCOMPARE(answerer.messages, QStringList());
  QVERIFY(window_->isVisible());
  QVERIFY(!window_->painting());
  QCOMPARE(answerer.dialogs.size(), std::size_t(tooLong ? 4 : 2));
  const Card& card = window_->card();
  QVERIFY(FromQImage(window_->cardView().shown()) == card.Picture6.Image());
  if (tooLong) {
    QCOMPARE(QString::fromStdString(card.t4 + "/" + card.t5), QString("Ann/Bob"));
    return;
  }
  // Exactly the names as the prompts returned them, and their card.
  QVERIFY(card.t4 == friendText);
  QVERIFY(card.t5 == ownText);
  QVERIFY(card.Picture6.Image() == EngineCard(friendText, ownText, home_->path() / "engine"));

  // Each name on its own line; a long one cut off at the edge.
  const Ink friendInk = InkOf(friendText, ""), ownInk = InkOf("", ownText);
  for (const auto& [ink, band] : {std::pair{friendInk, kFriendLine}, std::pair{ownInk, kOwnLine}}) {
    if (ink.pixels == 0) continue;  // nothing to draw: blanks, controls
    QVERIFY2(ink.top >= band.top && ink.bottom <= band.bottom,
             qPrintable(QString("ink in rows %1..%2").arg(ink.top).arg(ink.bottom)));
  }
  if (edge == kLong) QVERIFY(friendInk.pixels > 0);
  if (edge == kLong || (edge == kLongWhenDrawn && friendInk.pixels > 0)) QCOMPARE(friendInk.right, 799);
}

}  // namespace lumigram

QTEST_MAIN(lumigram::TypedNamesTest)
#include "typed_names_test.moc"
