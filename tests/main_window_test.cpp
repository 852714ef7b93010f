// SPDX-License-Identifier: GPL-3.0-or-later
// The window in process, on the offscreen platform: its controls, the name
// prompts (the real dialogs, answered from a timer as a person would), "new",
// abandoning a card, failures, exit, and the card against lumigram-card's.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontMetrics>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "card/card.h"
#include "app/card_view.h"
#include "app/main_window.h"
#include "painting/pipeline.h"
#include "palette/palette_strip.h"
#include "platform/qt/image_file.h"
#include "platform/qt/qt_image.h"
#include "platform/qt/text_renderer_qt.h"
#include "harness/scripted_runtime.h"
#include "tests/dialog_answerer.h"

using namespace lumigram;

namespace {

constexpr QSize kRoomyWindow(864, 680);  // the window's size on a screen with room for it

const QString kFriendPrompt = "ENTER YOUR FRIEND'S NAME AND SURNAME\nCASE SENSITIVE (Mary not equal mary)";
const QString kOwnPrompt = "ENTER YOUR NAME AND SURNAME\nCASE SENSITIVE (Mary not equal mary)";
constexpr DateTime kChristmasEve{2024, 12, 24, 18, 30, 5};

// When a test acts on a card being painted.
enum Moment { kPromptOpen, kFirstYield, kPartWay };

// What a name prompt showed when it opened.
struct SeenPrompt {
  QString title;
  QString label;
  QString text;
  QPoint position;
  QRect geometry;
  QString selected;  // the field's selected text
  bool okAndCancel = false;
  bool picture6Blank = false;  // the card on screen was the plain background
  QImage shown;                // the card on screen
};

// Answers the window's modal boxes as they open, like a person at the keyboard:
// name prompts from a script (nullopt = Cancel, and Cancel once the script is
// used up), message boxes with OK. Records what each box showed.
class BoxAnswerer : public QObject {
 public:
  BoxAnswerer(MainWindow& window, std::vector<std::optional<QString>> answers)
      : window_(window), answers_(answers.begin(), answers.end()) {
    connect(&poll_, &QTimer::timeout, this, &BoxAnswerer::Poll);
    poll_.start(1);
  }

  std::vector<SeenPrompt> prompts;
  QStringList messages;
  QImage shownAtMessage;  // the card on screen while the last message was up
  std::function<void(int prompt)> afterAnswer;  // called once a prompt was answered
  std::function<bool(int prompt)> instead;      // true: it dealt with the open prompt itself
  void Stop() { poll_.stop(); }

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    if (auto* box = qobject_cast<QInputDialog*>(modal)) {
      Answer(*box);
    } else if (auto* message = qobject_cast<QMessageBox*>(modal)) {
      messages << testing::Read(*message);
      shownAtMessage = window_.cardView().grab().toImage();
      testing::Dismiss(*message);
    }
  }

  void Answer(QInputDialog& box) {
    const auto* buttons = box.findChild<QDialogButtonBox*>();
    const QImage shown = window_.cardView().grab().toImage();
    const QImage blank = ToQImage(Canvas(kCardWidth, kCardHeight)).convertToFormat(shown.format());
    prompts.push_back({box.windowTitle(), box.labelText(), box.textValue(), box.pos(), box.frameGeometry(),
                       box.findChild<QLineEdit*>()->selectedText(),
                       buttons != nullptr && buttons->standardButtons() == (QDialogButtonBox::Ok | QDialogButtonBox::Cancel),
                       shown == blank, shown});
    if (instead && instead(static_cast<int>(prompts.size()))) return;
    std::optional<QString> answer;
    if (!answers_.empty()) {
      answer = answers_.front();
      answers_.pop_front();
    }
    if (answer) {
      auto* field = box.findChild<QLineEdit*>();
      for (const QChar ch : *answer) {  // key events carrying the text, accents included
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(field, &key);
      }
      QTest::keyClick(field, Qt::Key_Return);
    } else {
      buttons->button(QDialogButtonBox::Cancel)->click();
    }
    if (afterAnswer) afterAnswer(static_cast<int>(prompts.size()));
  }

  MainWindow& window_;
  std::deque<std::optional<QString>> answers_;
  QTimer poll_;
};

QPushButton* Button(MainWindow& window, const char* name) {
  auto* button = window.findChild<QPushButton*>(name);
  Q_ASSERT(button != nullptr);
  return button;
}

void PressNew(MainWindow& window) { QTest::mouseClick(Button(window, "Command2"), Qt::LeftButton); }

// The six canvases, Picture1 to Picture6.
std::vector<Raster> Canvases(const Card& card) {
  return {card.Picture1.Image(), card.Picture2.Image(), card.Picture3.Image(),
          card.Picture4.Image(), card.Picture5.Image(), card.Picture6.Image()};
}

// The six canvases after cards painted one after another by the engine alone,
// through a scripted runtime, from a fresh start-up (strip files go to
// folder), optionally over a strip left by an earlier card. Each entry holds
// the answers to one card's prompts.
std::vector<Raster> EngineCards(const std::vector<std::vector<std::string>>& cards, const std::filesystem::path& folder,
                  const std::optional<Raster>& strip = std::nullopt) {
  testing::ScriptedRuntime runtime;
  QtTextRenderer text;
  Card card(runtime, &text, folder);
  StartUp(card);
  if (strip) card.Picture4.SetPicture(*strip);
  card.greeting = GreetingLine(GreetingYear(kChristmasEve));
  for (const auto& answers : cards) {
    for (const std::string& answer : answers) runtime.Answer(answer);
    PaintCard(card);
  }
  return Canvases(card);
}


Raster Shown(MainWindow& window) { return FromQImage(window.cardView().grab().toImage()); }

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void controls_data();
  void controls();
  void window_title_and_size();
  void small_screen_keeps_the_buttons_in_view_data();
  void small_screen_keeps_the_buttons_in_view();
  void fits_the_screen_with_the_buttons_in_view();
  void focus_order();
  void start_up_data();
  void start_up();
  void picture_name_data();
  void picture_name();
  void prompts_data();
  void prompts();
  void cancel_keeps_the_card_before_data();
  void cancel_keeps_the_card_before();
  void empty_names_confirmed_paint_a_card();
  void joined_names_over_100_ask_again_data();
  void joined_names_over_100_ask_again();
  void new_during_painting_leaves_the_second_card_data();
  void new_during_painting_leaves_the_second_card();
  void failure_shows_message_and_window_lives_on_data();
  void failure_shows_message_and_window_lives_on();
  void exit_during_painting_data();
  void exit_during_painting();
  void card_equals_lumigram_card_data();
  void card_equals_lumigram_card();

 private:
  std::unique_ptr<MainWindow> ShowWindow();
  std::filesystem::path Folder() const { return std::filesystem::path(home_->path().toStdString()) / "wimgx"; }

  std::unique_ptr<QTemporaryDir> home_;
  DateTime clock_ = kChristmasEve;
  int clockReadings_ = 0;
};

// Every test gets its own home folder, so ~/wimgx is a fresh folder of its own.
void MainWindowTest::init() {
  home_ = std::make_unique<QTemporaryDir>();
  QVERIFY(home_->isValid());
  qputenv("HOME", home_->path().toLocal8Bit());
  clock_ = kChristmasEve;
  clockReadings_ = 0;
}

void MainWindowTest::cleanup() { home_.reset(); }

std::unique_ptr<MainWindow> MainWindowTest::ShowWindow() {
  auto window = std::make_unique<MainWindow>([this] {
    ++clockReadings_;
    return clock_;
  });
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
  return window;
}

void MainWindowTest::controls_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QRect>("geometry");
  QTest::newRow("Command2 new") << "Command2" << "new" << QRect(16, 8, 49, 17);
  QTest::newRow("Command4 save") << "Command4" << "save ~/wimgx" << QRect(72, 8, 97, 17);
  QTest::newRow("Command7 clipboard") << "Command7" << "save to clipboard" << QRect(176, 8, 105, 17);
  QTest::newRow("Command3 mail") << "Command3" << "send greetings - use mail client" << QRect(288, 8, 217, 17);
  QTest::newRow("Command6 web mail") << "Command6" << "send greetings - use GMAIL" << QRect(512, 8, 153, 17);
  QTest::newRow("Command5 print") << "Command5" << "print" << QRect(720, 8, 41, 17);
  QTest::newRow("Command1 exit") << "Command1" << "exit" << QRect(768, 8, 49, 17);
  QTest::newRow("main menu, right of exit") << "MainMenu" << "" << QRect(824, 8, 24, 17);
}

void MainWindowTest::controls() {
  QFETCH(QString, name);
  QFETCH(QString, caption);
  QFETCH(QRect, geometry);
  auto window = ShowWindow();
  QVERIFY(window);
  window->resize(kRoomyWindow);  // the offscreen screen is smaller than the window
  auto* button = window->findChild<QAbstractButton*>(name);
  QVERIFY(button != nullptr);
  QCOMPARE(button->text(), caption);
  QCOMPARE(QRect(button->mapTo(window.get(), QPoint()), button->size()), geometry);
  QVERIFY(button->isVisible());
  if (caption.isEmpty()) {  // the main menu button: an icon and a name
    QVERIFY(!button->icon().isNull());
    QCOMPARE(button->accessibleName(), QString("Main menu"));
    return;
  }
  // The caption fits its button, with room for the frame.
  const QFontMetrics metrics(button->font());
  QVERIFY2(metrics.horizontalAdvance(caption) <= geometry.width() - 6, qPrintable(caption));
  QVERIFY(metrics.height() <= geometry.height() - 2);
}

// The card at its place where the window has room; on a screen too small for
// the window (the offscreen screen is 800 x 600) the window fits the screen.
void MainWindowTest::window_title_and_size() {
  auto window = ShowWindow();
  QVERIFY(window);
  QCOMPARE(window->windowTitle(), QString("Lumigram"));
  QVERIFY(window->screen()->availableGeometry().contains(window->geometry()));
  QVERIFY(!window->windowIcon().isNull());
  window->resize(kRoomyWindow);
  QApplication::processEvents();  // the layout follows the new size
  QCOMPARE(QRect(window->cardView().mapTo(window.get(), QPoint()), window->cardView().size()), QRect(16, 40, 800, 600));
  const QWidget* page = window->cardView().parentWidget();
  QVERIFY(page->rect().contains(page->childrenRect()));
}

// Every button of the row in view and apart from the others, the card
// scrolling below them: scrolled to its end, its corner shows and no button
// has moved.
static void CheckButtonsStayInView(MainWindow& window) {
  QApplication::processEvents();
  auto placesOfButtons = [&] {
    QList<QRect> places;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
      if (button->objectName().startsWith("Command") || button->objectName() == "MainMenu") {
        places << QRect(button->mapTo(&window, QPoint()), button->size());
      }
    }
    return places;
  };
  const QList<QRect> before = placesOfButtons();
  QCOMPARE(before.size(), 8);
  for (const QRect& place : before) QVERIFY2(window.rect().contains(place), qPrintable(QString::number(place.x())));
  for (int k = 0; k < before.size(); ++k) {
    for (int j = k + 1; j < before.size(); ++j) QVERIFY(!before[k].intersects(before[j]));
  }
  auto* scroll = qobject_cast<QScrollArea*>(window.cardView().parentWidget()->parentWidget()->parentWidget());
  QVERIFY(scroll != nullptr);
  scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
  scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
  QApplication::processEvents();
  QCOMPARE(placesOfButtons(), before);
  const QPoint corner = window.cardView().mapTo(scroll->viewport(), QPoint(kCardWidth - 1, kCardHeight - 1));
  QVERIFY(scroll->viewport()->rect().contains(corner));
}

void MainWindowTest::small_screen_keeps_the_buttons_in_view_data() {
  QTest::addColumn<QSize>("size");
  QTest::newRow("scale 2 on 1280 x 900, less a frame and a panel") << QSize(624, 402);
  QTest::newRow("the offscreen screen, less a frame and a panel") << QSize(784, 552);
  QTest::newRow("the smallest window") << QSize(320, 240);
}

// On a window too small for its contents every button stays in view.
void MainWindowTest::small_screen_keeps_the_buttons_in_view() {
  QFETCH(QSize, size);
  auto window = ShowWindow();
  QVERIFY(window);
  window->resize(size);
  QCOMPARE(window->size(), size);
  CheckButtonsStayInView(*window);
}

// The window as it comes up on this screen (run on a real X server at scale
// factor 2 on 1280 x 900 too) fits it, with every button in view.
void MainWindowTest::fits_the_screen_with_the_buttons_in_view() {
  auto window = ShowWindow();
  QVERIFY(window);
  qInfo() << "screen" << window->screen()->availableGeometry() << "window" << window->frameGeometry();
  QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
  CheckButtonsStayInView(*window);
}

void MainWindowTest::focus_order() {
  auto window = ShowWindow();
  QVERIFY(window);
  QApplication::setActiveWindow(window.get());
  QVERIFY(QTest::qWaitForWindowActive(window.get()));
  QCOMPARE(QApplication::focusWidget(), &window->cardView());  // no button takes a stray key at start

  // The buttons as they stand, left to right, then the card.
  const QStringList forward = {"Command2", "Command4", "Command7", "Command3", "Command6",
                               "Command5", "Command1", "MainMenu", "Picture6", "Command2"};
  Button(*window, "Command2")->setFocus();
  QStringList seen = {QApplication::focusWidget()->objectName()};
  for (int k = 1; k < forward.size(); ++k) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    seen << QApplication::focusWidget()->objectName();
  }
  QCOMPARE(seen, forward);

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  QCOMPARE(QApplication::focusWidget()->objectName(), QString("Picture6"));
}

void MainWindowTest::start_up_data() {
  QTest::addColumn<bool>("folderThere");
  QTest::newRow("folder made") << false;
  QTest::newRow("folder already there") << true;
}

// The folder is made or found without a word; prompt texts and start-up values
// are set; nothing is painted.
void MainWindowTest::start_up() {
  QFETCH(bool, folderThere);
  if (folderThere) std::filesystem::create_directory(Folder());
  auto window = ShowWindow();
  QVERIFY(window);
  QVERIFY(std::filesystem::is_directory(Folder()));
  const Card& card = window->card();
  QCOMPARE(QString::fromStdString(card.t1), QString("ENTER YOUR FRIEND'S NAME AND SURNAME"));
  QCOMPARE(QString::fromStdString(card.t2), QString("CASE SENSITIVE (Mary not equal mary)"));
  QCOMPARE(QString::fromStdString(card.t3), QString("ENTER YOUR NAME AND SURNAME"));
  QCOMPARE(card.lp, 1);
  QCOMPARE(card.vis4, 600.0);
  QVERIFY(card.imeslike.empty());
  QVERIFY(Shown(*window) == Raster(kCardWidth, kCardHeight, kDefaultBackColour));
  QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void MainWindowTest::picture_name_data() {
  QTest::addColumn<int>("year");
  QTest::addColumn<int>("month");
  QTest::addColumn<int>("day");
  QTest::addColumn<int>("hour");
  QTest::addColumn<int>("minute");
  QTest::addColumn<int>("second");
  QTest::addColumn<QString>("name");
  QTest::newRow("christmas eve") << 2024 << 12 << 24 << 18 << 30 << 5 << "GREETINGS20241224183005";
  QTest::newRow("leading zeros") << 2025 << 1 << 2 << 3 << 4 << 5 << "GREETINGS20250102030405";
  QTest::newRow("midnight") << 2025 << 1 << 1 << 0 << 0 << 0 << "GREETINGS20250101000000";
}

// The name comes from one reading of the clock, before the prompts open.
void MainWindowTest::picture_name() {
  QFETCH(int, year);
  QFETCH(int, month);
  QFETCH(int, day);
  QFETCH(int, hour);
  QFETCH(int, minute);
  QFETCH(int, second);
  QFETCH(QString, name);
  auto window = ShowWindow();
  QVERIFY(window);
  clock_ = DateTime{year, month, day, hour, minute, second};
  BoxAnswerer answerer(*window, {"Mary", "John"});
  QString nameAtPrompt;
  answerer.afterAnswer = [&](int prompt) {
    if (prompt == 1) nameAtPrompt = QString::fromStdString(window->card().imeslike);
  };
  PressNew(*window);
  QCOMPARE(nameAtPrompt, name);
  QCOMPARE(QString::fromStdString(window->card().imeslike), name);
  QCOMPARE(clockReadings_, 1);
}

void MainWindowTest::prompts_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("label");
  QTest::newRow("friend's name") << 0 << kFriendPrompt;
  QTest::newRow("own name") << 1 << kOwnPrompt;
}

void MainWindowTest::prompts() {
  QFETCH(int, index);
  QFETCH(QString, label);
  auto window = ShowWindow();
  QVERIFY(window);
  BoxAnswerer answerer(*window, {"Mary", "John"});
  PressNew(*window);
  QCOMPARE(answerer.prompts.size(), std::size_t{2});
  const SeenPrompt& seen = answerer.prompts[static_cast<std::size_t>(index)];
  QCOMPARE(seen.title, QString("Lumigram"));
  QCOMPARE(seen.label, label);
  QCOMPARE(seen.text, QString());
  QVERIFY(seen.okAndCancel);
  // Both centred over the window, at one place.
  QCOMPARE(seen.position, answerer.prompts[0].position);
  QVERIFY((seen.geometry.center() - window->frameGeometry().center()).manhattanLength() <= 2);
  QVERIFY(window->frameGeometry().contains(seen.geometry));
  QVERIFY(seen.picture6Blank);  // no card yet: the card on screen is the plain one it was
  QCOMPARE(QString::fromStdString(index == 0 ? window->card().t4 : window->card().t5),
           QString(index == 0 ? "Mary" : "John"));
}

void MainWindowTest::cancel_keeps_the_card_before_data() {
  QTest::addColumn<bool>("cardBefore");  // Mary and John painted first
  QTest::addColumn<int>("cancelAt");     // the prompt cancelled: 1 friend's, 2 own
  QTest::newRow("friend's prompt, no card yet") << false << 1;
  QTest::newRow("own prompt, no card yet") << false << 2;
  QTest::newRow("friend's prompt, after a card") << true << 1;
  QTest::newRow("own prompt, after a card") << true << 2;
}

// Cancel in either prompt ends "new" without painting: the card on screen
// before, its names and its file name are back, the status line says so, and
// no box is shown.
void MainWindowTest::cancel_keeps_the_card_before() {
  QFETCH(bool, cardBefore);
  QFETCH(int, cancelAt);
  auto window = ShowWindow();
  QVERIFY(window);
  if (cardBefore) {
    BoxAnswerer first(*window, {"Mary", "John"});
    PressNew(*window);
  }
  const std::vector<Raster> before = Canvases(window->card());
  const std::string name = window->card().imeslike;
  clock_ = DateTime{2024, 12, 25, 9, 0, 0};

  std::vector<std::optional<QString>> answers = {std::nullopt};
  if (cancelAt == 2) answers.insert(answers.begin(), QString("Ann"));
  BoxAnswerer answerer(*window, answers);
  PressNew(*window);
  QCOMPARE(answerer.prompts.size(), std::size_t(cancelAt));
  QVERIFY(answerer.messages.isEmpty());
  QVERIFY(!window->painting());
  QVERIFY(Canvases(window->card()) == before);
  QVERIFY(Shown(*window) == before[5]);
  QCOMPARE(window->card().imeslike, name);
  QCOMPARE(QString::fromStdString(window->card().t4), QString(cardBefore ? "Mary" : ""));
  QVERIFY2(window->statusText().contains("cancelled"), qPrintable(window->statusText()));
}

// Names left empty and confirmed with OK are a card of two empty names.
void MainWindowTest::empty_names_confirmed_paint_a_card() {
  auto window = ShowWindow();
  QVERIFY(window);
  BoxAnswerer answerer(*window, {"", ""});
  PressNew(*window);
  QCOMPARE(answerer.prompts.size(), std::size_t{2});
  QVERIFY(answerer.messages.isEmpty());
  QVERIFY(window->card().t4.empty() && window->card().t5.empty());
  QVERIFY(Canvases(window->card()) == EngineCards({{"", ""}}, home_->filePath("engine").toStdString()));
  QVERIFY(Shown(*window) == window->card().Picture6.Image());
}

void MainWindowTest::joined_names_over_100_ask_again_data() {
  QTest::addColumn<QString>("friendName");
  QTest::addColumn<QString>("ownName");
  QTest::addColumn<int>("prompts");
  QTest::newRow("100 accepted") << QString(60, 'a') << QString(40, 'b') << 2;
  QTest::newRow("101 asked again") << QString(60, 'a') << QString(41, 'b') << 4;
  QTest::newRow("100 characters in 200 bytes") << QString(50, QChar(0xe9)) << QString(50, QChar(0xe8)) << 2;
}

// After a first card, a second one whose names are too long: the first card
// stays on screen while the prompts ask, both prompts come back, and the card
// of the names then typed is painted.
void MainWindowTest::joined_names_over_100_ask_again() {
  QFETCH(QString, friendName);
  QFETCH(QString, ownName);
  QFETCH(int, prompts);
  auto window = ShowWindow();
  QVERIFY(window);
  {
    BoxAnswerer first(*window, {"Mary", "John"});
    PressNew(*window);
  }
  QVERIFY(Shown(*window) != Raster(kCardWidth, kCardHeight, kDefaultBackColour));
  const QImage firstCard = window->cardView().grab().toImage();

  BoxAnswerer answerer(*window, {friendName, ownName, "Ann", "Bob"});
  PressNew(*window);
  QCOMPARE(answerer.prompts.size(), std::size_t(prompts));
  const QString notice = QString("Your two names are %1 characters together; at most 100 fit\n")
                             .arg(friendName.size() + ownName.size());
  for (int k = 0; k < prompts; ++k) {
    QCOMPARE(answerer.prompts[k].label, k == 2 ? notice + kFriendPrompt : k % 2 == 0 ? kFriendPrompt : kOwnPrompt);
    // Asked again, each prompt holds the name typed before, selected, so that
    // typing replaces it (the card below is of the names typed then).
    const QString typedBefore = k < 2 ? QString() : k == 2 ? friendName : ownName;
    QCOMPARE(answerer.prompts[k].text, typedBefore);
    QCOMPARE(answerer.prompts[k].selected, typedBefore);
    QVERIFY(answerer.prompts[k].shown == firstCard);
  }
  std::vector<std::vector<std::string>> cards = {{"Mary", "John"}, {friendName.toStdString(), ownName.toStdString()}};
  if (prompts == 4) cards.back().insert(cards.back().end(), {"Ann", "Bob"});
  QVERIFY(Canvases(window->card()) == EngineCards(cards, home_->filePath("engine").toStdString()));
}

void MainWindowTest::new_during_painting_leaves_the_second_card_data() {
  QTest::addColumn<bool>("onceStripBegun");  // else at the first event handled after the prompts
  QTest::newRow("at the first yield") << false;
  QTest::newRow("part way, the strip begun") << true;
}

// "new" pressed while Mary and John are painted: that card stops, the new
// prompts come, and the finished card is exactly that of Ann and Bob, painted
// over the strip as the first card left it, under the name of the second press.
void MainWindowTest::new_during_painting_leaves_the_second_card() {
  QFETCH(bool, onceStripBegun);
  auto window = ShowWindow();
  QVERIFY(window);
  BoxAnswerer answerer(*window, {"Mary", "John", "Ann", "Bob"});
  bool pressedWhilePainting = false;
  std::optional<Raster> stripAtPress;
  auto pressAgain = [&] {
    pressedWhilePainting = window->painting() && QApplication::activeModalWidget() == nullptr;
    stripAtPress = window->card().Picture4.Image();
    clock_ = DateTime{2024, 12, 24, 18, 31, 0};
    PressNew(*window);
    clock_ = DateTime{2024, 12, 24, 18, 59, 59};  // later readings must not name the card
  };
  const Raster blankStrip = window->card().Picture4.Image();
  QTimer watch;
  connect(&watch, &QTimer::timeout, window.get(), [&] {
    if (!window->painting() || window->card().Picture4.Image() == blankStrip) return;
    watch.stop();
    pressAgain();
  });
  answerer.afterAnswer = [&](int prompt) {
    if (prompt != 2) return;
    if (onceStripBegun) {
      watch.start(1);
    } else {
      QMetaObject::invokeMethod(window.get(), pressAgain, Qt::QueuedConnection);
    }
  };
  PressNew(*window);

  QVERIFY(pressedWhilePainting);
  QCOMPARE(answerer.prompts.size(), std::size_t{4});
  QCOMPARE(QString::fromStdString(window->card().imeslike), QString("GREETINGS20241224183100"));
  QCOMPARE(QString::fromStdString(window->card().t4), QString("Ann"));
  QVERIFY(!window->painting());
  QVERIFY(stripAtPress);
  QVERIFY(Canvases(window->card()) ==
          EngineCards({{"Ann", "Bob"}}, home_->filePath("engine").toStdString(), stripAtPress));
  QVERIFY(Shown(*window) == window->card().Picture6.Image());
}

void MainWindowTest::failure_shows_message_and_window_lives_on_data() {
  QTest::addColumn<bool>("fileInItsPlace");
  QTest::newRow("output folder removed") << false;
  QTest::newRow("a file where the folder should be") << true;
}

// The strip cannot be saved: a message names the file and what to do, the
// card on screen stays as it was, and the next "new" works once the folder is
// back.
void MainWindowTest::failure_shows_message_and_window_lives_on() {
  QFETCH(bool, fileInItsPlace);
  if (fileInItsPlace) std::ofstream(Folder()) << "not a folder";
  auto window = ShowWindow();
  QVERIFY(window);
  if (!fileInItsPlace) std::filesystem::remove_all(Folder());

  BoxAnswerer answerer(*window, {"Mary", "John"});
  PressNew(*window);
  QCOMPARE(answerer.messages.size(), 1);
  const QString message = answerer.messages[0];
  QVERIFY2(message.startsWith("The new card was not painted: "), qPrintable(message));
  QVERIFY2(message.contains("~/wimgx/paleta00.jpg"), qPrintable(message));
  QVERIFY2(message.contains("Make sure the folder ~/wimgx exists"), qPrintable(message));
  QVERIFY(window->isVisible());
  QVERIFY(!window->painting());
  QVERIFY(FromQImage(answerer.shownAtMessage) == window->card().Picture6.Image());
  QVERIFY(Shown(*window) == window->card().Picture6.Image());

  std::filesystem::remove_all(Folder());
  std::filesystem::create_directory(Folder());
  answerer.Stop();  // it would cancel the next prompts
  BoxAnswerer again(*window, {"Mary", "John"});
  PressNew(*window);
  QVERIFY(again.messages.isEmpty());
  QVERIFY(std::filesystem::is_regular_file(Folder() / "paleta00.jpg"));
}

void MainWindowTest::exit_during_painting_data() {
  QTest::addColumn<bool>("exitButton");  // else the window is closed
  QTest::addColumn<int>("moment");       // kPromptOpen, kFirstYield or kPartWay
  QTest::newRow("exit button at the first yield") << true << int(kFirstYield);
  QTest::newRow("exit button part way") << true << int(kPartWay);
  QTest::newRow("closing the window part way") << false << int(kPartWay);
  QTest::newRow("closing the window while a prompt is open") << false << int(kPromptOpen);
}

// Mid-card the window closes at the next yield: the card goes no further, no
// message is shown, and the output folder holds no partial file.
void MainWindowTest::exit_during_painting() {
  QFETCH(bool, exitButton);
  QFETCH(int, moment);
  auto window = ShowWindow();
  QVERIFY(window);
  BoxAnswerer answerer(*window, {"Mary", "John"});
  bool exitedWhilePainting = false;
  auto exit = [&] {
    exitedWhilePainting = window->painting();
    if (exitButton) {
      QTest::mouseClick(Button(*window, "Command1"), Qt::LeftButton);
    } else {
      window->close();
    }
  };
  const Raster blank = window->card().Picture2.Image();
  QTimer watch;
  connect(&watch, &QTimer::timeout, window.get(), [&] {
    if (!window->painting() || window->card().Picture2.Image() == blank) return;  // dabs begun
    watch.stop();
    exit();
  });
  answerer.instead = [&](int prompt) {
    if (moment != kPromptOpen || prompt != 1) return false;
    exit();
    return true;
  };
  answerer.afterAnswer = [&](int prompt) {
    if (prompt != 2) return;
    if (moment == kPartWay) {
      watch.start(1);
    } else {
      QMetaObject::invokeMethod(window.get(), exit, Qt::QueuedConnection);
    }
  };
  PressNew(*window);
  QVERIFY(exitedWhilePainting);
  QVERIFY(!window->painting());
  QVERIFY(!window->isVisible());
  QVERIFY(answerer.messages.isEmpty());
  QCOMPARE(answerer.prompts.size(), std::size_t(moment == kPromptOpen ? 1 : 2));
  // At most the strip file, whole; no temporary file left over.
  for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
    QCOMPARE(QString::fromStdString(entry.path().filename().string()), QString("paleta00.jpg"));
    const Raster strip = LoadPicture(entry.path());
    QVERIFY(strip.width == 25 && strip.height == 600);
  }
  if (moment == kPartWay) {
    QVERIFY(window->card().Picture6.Image() != EngineCards({{"Mary", "John"}}, home_->filePath("engine").toStdString())[5]);
  }
}

void MainWindowTest::card_equals_lumigram_card_data() {
  QTest::addColumn<QString>("friendName");
  QTest::addColumn<QString>("ownName");
  QTest::newRow("Mary John") << "Mary" << "John";
  QTest::newRow("two empty names") << "" << "";
  QTest::newRow("accents") << QString::fromUtf8("Zoë Brontë") << QString::fromUtf8("José Müller");
}

// The first card after start is pixel for pixel the card of the command line,
// on the canvas and on screen.
void MainWindowTest::card_equals_lumigram_card() {
  QFETCH(QString, friendName);
  QFETCH(QString, ownName);
  const QString cliCard = home_->filePath("cli-card.bmp");
  QProcess cli;
  cli.start(LUMIGRAM_CARD_EXE, {"--year", "2025", "--folder", home_->filePath("cli"), "-o", cliCard, friendName, ownName});
  QVERIFY(cli.waitForFinished(120000));
  QCOMPARE(cli.exitCode(), 0);

  auto window = ShowWindow();
  QVERIFY(window);
  BoxAnswerer answerer(*window, {friendName, ownName});
  PressNew(*window);
  const Raster expected = LoadPicture(cliCard.toStdString());
  QVERIFY(window->card().Picture6.Image() == expected);
  QVERIFY(Shown(*window) == expected);
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
