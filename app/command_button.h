// SPDX-License-Identifier: GPL-3.0-or-later
// A button of the window's row: Enter or Return on it presses it, as Space
// does, the way buttons of desktop programs answer the keyboard.
#pragma once

#include <QPushButton>

namespace lumigram {

class CommandButton : public QPushButton {
  Q_OBJECT

 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace lumigram
