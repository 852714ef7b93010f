// SPDX-License-Identifier: GPL-3.0-or-later
// The window: seven buttons and the main menu button in a row above the card,
// a status line under it, and the card state that the painting stages and the
// output commands share. The row stays in view: on a screen too small for the
// window only the card scrolls, and a row too narrow for the buttons' places
// wraps them, in their order, onto more lines.
#pragma once

#include <QRect>
#include <QWidget>

#include <array>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include "app/paced_painting.h"
#include "app/window_actions.h"
#include "app/window_runtime.h"
#include "card/card.h"
#include "platform/qt/text_renderer_qt.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace lumigram {

class CardView;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // Builds the window and runs start-up (output folder, prompt texts, palette
  // table, start-up values); paints nothing. clock defaults to the system's.
  explicit MainWindow(WindowRuntime::Clock clock = {}, QWidget* parent = nullptr);
  ~MainWindow() override;

  Card& card() { return card_; }
  WindowRuntime& runtime() { return runtime_; }
  // The card on screen. Its context menu lists its actions: an entry is one
  // cardView().addAction(action) (or insertAction to place it).
  CardView& cardView() { return *picture6_; }
  const WindowActions& actions() const { return actions_; }

  // True while a card is being painted.
  bool painting() const { return painting_; }

  // Brings the card on screen up to date: with the painting as it grows
  // while a card is painted (painting/watched_picture.h), else with Picture6.
  void RefreshCard();

  // How long a whole card takes to paint, so that it can be watched (the
  // setting paint/seconds); 0, the default here, as fast as the machine can.
  void SetPaintSeconds(double seconds) { pace_.SetSeconds(seconds); }
  // Finishes the card being painted at once (a click on the card, Space on
  // it, Esc wherever the focus is in the window).
  void FinishPainting() { pace_.Hurry(); }
  // The scale the window paints its cards at: its device pixel ratio
  // rounded up (1 to kMaxCardScale), so that the card's device pixels meet
  // the screen's one to one at a whole ratio.
  int cardScale() const;

  // Says in the status line under the card what has just happened.
  void ShowStatus(const QString& text);
  QString statusText() const;

  // False, saying "Make a card first with new" in the status line, while no
  // card has been started: every command that takes the card asks this first.
  bool HaveCard();

  // Tells the user in a box that a command failed (failure_box.h): title
  // names what failed ("The card was not saved") and is left in the status
  // line. Try Again runs again, where given; Open Preferences opens them at
  // the setting named; Show the Folder opens the file's folder. Returns once
  // the box is closed and its button has done its part; the program goes on.
  void ShowFailure(const QString& title, const std::exception& error, const std::function<void()>& again = {});

  // The main menu button at the right end of the row (F10 opens its menu).
  QToolButton& menuButton() { return *menuButton_; }

 public slots:
  void Command1_Click();  // exit
  void Command2_Click();  // new
  void Command3_Click();  // send greetings by mail
  void Command4_Click();  // save in the output folder
  void Command5_Click();  // print on the default printer
  void Command6_Click();  // web mail inbox
  void Command7_Click();  // save to clipboard
  // Command3 to Command7 and the four below are app/window_commands.h's.
  void SaveAs();           // a file dialog in the output folder
  void PrintWithDialog();  // printer, paper and placement, with a preview
  void ShowPreferences() { ShowPreferencesAt(QString()); }
  // Preferences with the field of a settings key ("smtp/host") focused.
  void ShowPreferencesAt(const QString& setting);
  void ShowKeyboardShortcuts();
  void ShowAbout();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Load();
  void BuildLayout();
  void BuildButtons(QWidget* row);
  void BuildCardMenu();
  void BuildMainMenu(QWidget* row);
  // The buttons at their places where the row has room for them, else
  // wrapped onto as many lines as it takes; the row's height follows.
  void LayOutRow();
  void FitRowToCaptions();
  void FitToScreen();
  // The card centred in the room below the buttons.
  void PlaceCard();
  // The frame around the card while it has the keyboard focus.
  void PaintFocusFrame();
  // Paints cards for the presses of "new" from pressed on, one at a time.
  void PaintPresses(DateTime pressed);
  // Paints the next card at cardScale(), shown so.
  void UseCardScale(int k);
  // The greeting settings for the next card; a bad one is shown and skipped.
  void LoadGreetingSettings();
  // Describes the card on screen for screen readers.
  void DescribeCard();

  WindowRuntime runtime_;
  QtTextRenderer text_;
  Card card_;
  QWidget* row_ = nullptr;  // the buttons
  QScrollArea* scroll_ = nullptr;
  QWidget* page_ = nullptr;  // the card
  QToolButton* menuButton_ = nullptr;
  CardView* picture6_ = nullptr;
  PacedPainting pace_;
  Raster watched_;  // the painting as shown while a card is painted
  QLabel* status_ = nullptr;
  std::array<QPushButton*, 8> command_{};  // Command1 .. Command7 at their numbers
  struct RowPlace {
    QWidget* widget;
    QRect geometry;   // its place where the row has room
    bool translated;  // its caption is in another language than English
  };
  std::vector<RowPlace> rowPlaces_;  // the row, left to right, the main menu button last
  int contentWidth_ = 0;  // the row's and the card's width with their margins
  WindowActions actions_{};

  bool painting_ = false;
  bool paintingSaid_ = false;  // the status line says the card is being painted
  bool exitRequested_ = false;
  std::optional<DateTime> nextPress_;  // a "new" pressed while a card was painted
};

}  // namespace lumigram
