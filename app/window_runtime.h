// SPDX-License-Identifier: GPL-3.0-or-later
// The runtime of the window: yields handle the window's pending events and keep
// the card on screen up to date; input boxes are modal dialogs centred over the
// window (at a place given in twips from the screen's top left without one),
// and Cancel in one ends the card; the clock is the system's unless a test
// brings its own.
#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <string>

#include "platform/qt/image_file.h"
#include "platform/runtime.h"

class QInputDialog;
class QWidget;

namespace lumigram {

// The program's title: the window's caption and that of a box given no title.
inline constexpr char kProgramTitle[] = "Lumigram";

// Thrown from Yield or InputBox once Abandon was called: unwinds the card
// being painted. Deliberately no std::exception, so that nothing which reports
// failures mistakes it for one.
struct CardAbandoned {};

// Thrown from InputBox when the user cancels it: the card is not painted.
// No std::exception either, for the same reason.
struct PromptCancelled {};

// Screen pixels of a position in twips, kTwipsPerPixel to the pixel, rounded.
QPoint PixelsFromTwips(TwipsPosition where);

class WindowRuntime : public Runtime {
 public:
  using Clock = std::function<DateTime()>;

  // Input boxes are modal over window (may be null) and placed over it.
  explicit WindowRuntime(QWidget* window, Clock clock = {});

  // Called from Yield at most kRefreshesPerSecond times a second, and before an
  // input box opens, to bring the card on screen up to date.
  void SetRefresh(std::function<void()> refresh) { refresh_ = std::move(refresh); }
  // Called first at every yield: may hold the painting back (app/paced_painting.h).
  void SetPace(std::function<void()> pace) { pace_ = std::move(pace); }
  // Refreshes when the last refresh is 1/kRefreshesPerSecond old or more.
  void RefreshIfDue();

  // Handles pending events; throws CardAbandoned when Abandon was called.
  void Yield() override;

  // A QInputDialog titled title (kProgramTitle when empty) with prompt ('\r'
  // starts a new line), a field holding typed (selected), OK and Cancel, kPromptWidth wide and
  // centred over the window (without a window: its top left at where from the
  // screen's). The card on screen is left as it is. Throws PromptCancelled on
  // Cancel, and CardAbandoned when Abandon was called meanwhile.
  std::string InputBox(const std::string& prompt, const std::string& title, TwipsPosition where,
                       const std::string& typed) override;

  DateTime Now() override;
  PictureFiles& Files() override { return files_; }

  // Makes the card being painted stop at its next yield: an open input box is
  // cancelled and the next Yield or InputBox throws CardAbandoned, until Resume.
  void Abandon();
  void Resume() { abandoning_ = false; }
  bool abandoning() const { return abandoning_; }

  static constexpr int kRefreshesPerSecond = 30;
  static constexpr int kPromptWidth = 480;  // room for each of the two prompts: both one size

  // Brings the card on screen up to date now.
  void Refresh();

 private:
  void ThrowIfAbandoning() const;

  QWidget* window_;
  Clock clock_;
  std::function<void()> refresh_;
  std::function<void()> pace_;
  QElapsedTimer sinceRefresh_;
  QPointer<QInputDialog> openBox_;
  bool abandoning_ = false;
  BitmapFiles files_;
};

}  // namespace lumigram
