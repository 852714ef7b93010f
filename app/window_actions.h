// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands as actions: the keyboard shortcuts a desktop user
// expects, and the entries of the card's context menu.
#pragma once

#include <QList>

class QAction;

namespace lumigram {

class MainWindow;

struct WindowActions {
  QAction* newCard;      // Ctrl+N
  QAction* save;         // Ctrl+S
  QAction* saveAs;       // Ctrl+Shift+S
  QAction* saveFilm;     // Ctrl+Shift+F: the painting as a film
  QAction* copy;         // Ctrl+C
  QAction* print;        // Ctrl+P: the print dialog
  QAction* mail;         // the compose dialog
  QAction* webMail;
  QAction* preferences;  // Ctrl+,
  QAction* about;        // F1
  QAction* quit;         // Ctrl+Q and Ctrl+W

  // The card's context menu, top to bottom (null: a separator).
  QList<QAction*> CardMenu() const;
};

// Makes the actions, owned by window, and adds them to it so that their
// shortcuts work wherever the focus is in the window.
WindowActions MakeWindowActions(MainWindow& window);

}  // namespace lumigram
