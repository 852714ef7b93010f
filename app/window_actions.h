// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands as actions: the keyboard shortcuts a desktop user
// expects, the entries of the card's context menu and of the main menu, and
// the list the Keyboard Shortcuts window shows.
#pragma once

#include <QList>
#include <QString>

class QAction;

namespace lumigram {

class MainWindow;

struct WindowActions {
  QAction* newCard;      // Ctrl+N
  QAction* save;         // Ctrl+S
  QAction* saveAs;       // Ctrl+Shift+S
  QAction* saveFilm;     // Ctrl+Shift+F: the painting as a film
  QAction* copy;         // Ctrl+C
  QAction* copyWebLink;  // disabled until web/url is set
  QAction* print;        // Ctrl+P: the print dialog
  QAction* mail;         // the compose dialog
  QAction* webMail;
  QAction* preferences;  // Ctrl+,
  QAction* shortcuts;    // Ctrl+?: the Keyboard Shortcuts window
  QAction* about;        // F1
  QAction* quit;         // Ctrl+Q and Ctrl+W
  QAction* finish;       // Esc: finishes the painting, enabled while a card is painted
  QAction* mainMenu;     // F10: opens the main menu

  // The card's context menu, top to bottom (null: a separator).
  QList<QAction*> CardMenu() const;
  // The main menu, top to bottom (null: a separator).
  QList<QAction*> MainMenu() const;
  // Every action that has a key, in the order the Keyboard Shortcuts window
  // lists them.
  QList<QAction*> WithKeys() const;
};

// The keys of the card itself, which no action carries: what a press does.
struct CardKey {
  QString keys;
  QString does;
};
QList<CardKey> CardKeys();

// Makes the actions, owned by window, and adds them to it so that their
// shortcuts work wherever the focus is in the window. copyWebLink and
// mainMenu are left for their own makers (copy_web_link.h, main_menu.h).
WindowActions MakeWindowActions(MainWindow& window);

}  // namespace lumigram
