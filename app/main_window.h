// SPDX-License-Identifier: GPL-3.0-or-later
// The window: seven buttons in a row above the card, a status line under it,
// and the card state that the painting stages and the output commands share.
#pragma once

#include <QWidget>

#include <array>
#include <exception>
#include <optional>

#include "app/paced_painting.h"
#include "app/window_actions.h"
#include "app/window_runtime.h"
#include "card/card.h"
#include "platform/qt/text_renderer_qt.h"

class QLabel;
class QPushButton;
class QScrollArea;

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
  // Finishes the card being painted at once (a click on the card, Space or
  // Esc on the card, which has the focus at start-up and once clicked).
  void FinishPainting() { pace_.Hurry(); }
  // Says in the status line under the card what has just happened.
  void ShowStatus(const QString& text);
  QString statusText() const;

  // Tells the user in a message box that `what` (e.g. "Saving the card")
  // failed: the description, the file for a FileError, and whatToDo (for a
  // FileError by default: check the file's folder, then try again). Returns
  // when the box is closed; the program goes on.
  void ShowFailure(const QString& what, const std::exception& error, const QString& whatToDo = QString());
  // False, saying "Make a card first with new", while there is no card.
  bool HaveCard();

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
  void ShowPreferences();
  void ShowAbout();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Load();
  void BuildButtons(QWidget* page);
  void FitToScreen();
  // The card and its status line centred in the room below the buttons.
  void PlaceCard();
  // Paints cards for the presses of "new" from pressed on, one at a time.
  void PaintPresses(DateTime pressed);
  // The greeting settings for the next card; a bad one is shown and skipped.
  void LoadGreetingSettings();
  // Describes the card on screen for screen readers.
  void DescribeCard();

  WindowRuntime runtime_;
  QtTextRenderer text_;
  Card card_;
  QScrollArea* scroll_ = nullptr;
  QWidget* page_ = nullptr;
  CardView* picture6_ = nullptr;
  PacedPainting pace_;
  Raster watched_;  // the painting as shown while a card is painted
  QLabel* status_ = nullptr;
  std::array<QPushButton*, 8> command_{};  // Command1 .. Command7 at their numbers
  WindowActions actions_{};

  bool painting_ = false;
  bool exitRequested_ = false;
  std::optional<DateTime> nextPress_;  // a "new" pressed while a card was painted
};

}  // namespace lumigram
