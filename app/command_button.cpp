// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_button.h"

#include <QKeyEvent>

namespace lumigram {

void CommandButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Enter on the keypad carries KeypadModifier, so that bit is masked out. Auto-repeat is left out
  // so that a held key clicks once here.
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat()) {
    event->accept();
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace lumigram
