// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_runtime.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "platform/clock.h"

namespace lumigram {

// Gives the painting code its contact with the window: prompts, the time, screen refreshes and a
// way to be stopped. Long work calls Yield again and again, which keeps the pace, repaints when
// due and lets Qt handle events. Abandon only sets a flag and closes an open prompt; the work
// itself ends when Yield or InputBox next sees the flag and throws CardAbandoned.
QPoint PixelsFromTwips(TwipsPosition where) {
  return QPoint(static_cast<int>(std::lround(where.x / static_cast<double>(kTwipsPerPixel))),
                static_cast<int>(std::lround(where.y / static_cast<double>(kTwipsPerPixel))));
}

// An empty clock is replaced by the local time, so Now can call it unchecked.
WindowRuntime::WindowRuntime(QWidget* window, Clock clock)
    : window_(window), clock_(clock ? std::move(clock) : Clock(LocalNow)) {}

void WindowRuntime::Yield() {
  if (pace_) pace_();
  RefreshIfDue();
  QCoreApplication::processEvents();
  // Checked last, because the events just handled may have called Abandon.
  ThrowIfAbandoning();
}

std::string WindowRuntime::InputBox(const std::string& prompt, const std::string& title, TwipsPosition where,
                                    const std::string& typed) {
  ThrowIfAbandoning();
  // The card on screen stays as it was until the names are in: the card is
  // cleared for the new one once painting starts.

  QInputDialog box(window_);
  box.setWindowTitle(title.empty() ? QString(kProgramTitle) : QString::fromStdString(title));
  // Each carriage return becomes a line feed, so "\r\n" gives two line breaks.
  box.setLabelText(QString::fromStdString(prompt).replace(QChar('\r'), QChar('\n')));
  box.setInputMode(QInputDialog::TextInput);
  box.setTextValue(QString::fromStdString(typed));
  if (auto* field = box.findChild<QLineEdit*>()) field->selectAll();  // typing replaces it
  // Sized before it is moved, since the centring uses the final width and height.
  box.resize(std::max(kPromptWidth, box.sizeHint().width()), box.sizeHint().height());
  if (window_ != nullptr) {
    // Centred over the window; every prompt of one size at the same place.
    box.move(window_->frameGeometry().center() - QPoint(box.width() / 2, box.height() / 2));
  } else {
    box.move(QGuiApplication::primaryScreen()->geometry().topLeft() + PixelsFromTwips(where));
  }

  openBox_ = &box;
  const bool accepted = box.exec() == QDialog::Accepted;
  // Cleared before anything below can throw: the box lives on the stack, and Abandon must not find
  // a pointer to a dead one.
  openBox_ = nullptr;
  // Comes before the test of accepted, because Abandon closes the box by rejecting it and would
  // otherwise pass for the user's Cancel.
  ThrowIfAbandoning();
  if (!accepted) throw PromptCancelled{};
  return box.textValue().toStdString();
}

DateTime WindowRuntime::Now() { return clock_(); }

void WindowRuntime::Abandon() {
  abandoning_ = true;
  if (openBox_) openBox_->reject();
}

void WindowRuntime::RefreshIfDue() {
  // An unstarted timer means nothing was drawn yet, so the first call refreshes at once. At 30
  // refreshes a second the wait would be 1000 / 30 = 33 ms.
  if (!sinceRefresh_.isValid() || sinceRefresh_.elapsed() >= 1000 / kRefreshesPerSecond) Refresh();
}

void WindowRuntime::Refresh() {
  if (refresh_) refresh_();
  // Restarted after the drawing, so a slow refresh still leaves the full interval for work.
  sinceRefresh_.start();
}

void WindowRuntime::ThrowIfAbandoning() const {
  if (abandoning_) throw CardAbandoned{};
}

}  // namespace lumigram
