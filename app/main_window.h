// The window: seven buttons in a row above the card, and the card state that
// the painting stages and the output commands share.
#pragma once

#include <QWidget>

#include <array>
#include <exception>
#include <optional>

#include "card/card.h"
#include "app/paced_painting.h"
#include "app/window_runtime.h"
#include "platform/text_renderer_qt.h"

class QPushButton;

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
  CardView& cardView() { return *picture6_; }

  // True while a card is being painted.
  bool painting() const { return painting_; }

  // Brings the card on screen up to date: with the painting as it grows
  // while a card is painted (card/watched_picture.h), else with Picture6.
  void RefreshCard();

  // How long a whole card takes to paint, so that it can be watched (the
  // setting paint/seconds); 0, the default here, as fast as the machine can.
  void SetPaintSeconds(double seconds) { pace_.SetSeconds(seconds); }
  // Finishes the card being painted at once (a click on the card, Space or
  // Esc on the card, which has the focus at start-up and once clicked).
  void FinishPainting() { pace_.Hurry(); }

  // Tells the user in a message box that `what` (e.g. "Saving the card")
  // failed: the description, the file for a FileError, and whatToDo (for a
  // FileError by default: check the file's folder, then try again). Returns
  // when the box is closed; the program goes on.
  void ShowFailure(const QString& what, const std::exception& error, const QString& whatToDo = QString());

 public slots:
  void Command1_Click();  // exit
  void Command2_Click();  // new
  void Command3_Click();  // send greetings by mail
  void Command4_Click();  // save in the output folder
  void Command5_Click();  // print
  void Command6_Click();  // web mail inbox
  void Command7_Click();  // save to clipboard

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Form_Load();
  // Runs an output command; a failure is shown and the window goes on.
  template <class Command>
  void Attempt(const QString& what, Command command);

  WindowRuntime runtime_;
  QtTextRenderer text_;
  Card card_;
  CardView* picture6_ = nullptr;
  PacedPainting pace_;
  Raster watched_;  // the painting as shown while a card is painted
  std::array<QPushButton*, 8> command_{};  // Command1 .. Command7 at their numbers

  bool painting_ = false;
  bool exitRequested_ = false;
  std::optional<DateTime> nextPress_;  // a "new" pressed while a card was painted
};

}  // namespace lumigram
