// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_actions.h"

#include <QAction>
#include <QKeySequence>

#include "app/main_window.h"
#include "app/save_film.h"

namespace lumigram {

namespace {

// Builds the window's commands as QActions and arranges them into menus and a list of shortcuts.
// Make ties an action to a MainWindow method and adds it to the window, which makes its keys work
// there; MakeWindowActions collects the results in a WindowActions. The menu lists read the
// struct's pointers when called, and a null in them is a separator. They must therefore be built
// after copyWebLink and mainMenu are filled in, or those entries come out null.
QAction* Make(MainWindow& window, const QString& text, QList<QKeySequence> keys, void (MainWindow::*slot)()) {
  auto* action = new QAction(text, &window);
  action->setShortcuts(keys);
  QObject::connect(action, &QAction::triggered, &window, slot);
  window.addAction(action);
  return action;
}

}  // namespace

QList<QAction*> WindowActions::CardMenu() const {
  return {newCard, nullptr, save,    saveAs,  saveFilm, copy,        copyWebLink, print,
          nullptr, mail,    webMail, nullptr, preferences, shortcuts, about};
}

QList<QAction*> WindowActions::MainMenu() const {
  return {saveAs, saveFilm, print, copyWebLink, nullptr, preferences, shortcuts, nullptr, about};
}

// Unlike the menus, this list has no separators. The mail and web mail actions are left out
// because they are made without keys.
QList<QAction*> WindowActions::WithKeys() const {
  return {newCard, save, saveAs, saveFilm, copy, print, preferences, shortcuts, about, mainMenu, finish, quit};
}

// Translated at each call, so the texts follow the translations installed by then.
QList<CardKey> CardKeys() {
  return {
      {MainWindow::tr("Click on the card, Space on it"), MainWindow::tr("Finish the painting now")},
      {MainWindow::tr("Right-click on the card, Menu key"), MainWindow::tr("The card's menu")},
      {MainWindow::tr("Tab, Shift+Tab"), MainWindow::tr("Move between the buttons and the card")},
      {MainWindow::tr("Space, Enter on a button"), MainWindow::tr("Press it")},
  };
}

WindowActions MakeWindowActions(MainWindow& window) {
  // Value-initialised, so the two pointers not set below are null and not indeterminate.
  WindowActions a{};
  a.newCard = Make(window, MainWindow::tr("&New card"), {QKeySequence::New}, &MainWindow::Command2_Click);
  a.save = Make(window, MainWindow::tr("&Save"), {QKeySequence::Save}, &MainWindow::Command4_Click);
  a.saveAs = Make(window, MainWindow::tr("Save &As…"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                  &MainWindow::SaveAs);
  // This one does not go through Make: its maker sets the shortcut and adds the action to the
  // window itself.
  a.saveFilm = AddSaveFilmAction(window);
  a.copy = Make(window, MainWindow::tr("&Copy"), {QKeySequence::Copy}, &MainWindow::Command7_Click);
  a.print = Make(window, MainWindow::tr("&Print…"), {QKeySequence::Print}, &MainWindow::PrintWithDialog);
  a.mail = Make(window, MainWindow::tr("Send by &mail…"), {}, &MainWindow::Command3_Click);
  a.webMail = Make(window, MainWindow::tr("Open &web mail"), {}, &MainWindow::Command6_Click);
  a.preferences = Make(window, MainWindow::tr("Pr&eferences…"), {QKeySequence(Qt::CTRL | Qt::Key_Comma)},
                       &MainWindow::ShowPreferences);
  a.shortcuts = Make(window, MainWindow::tr("&Keyboard Shortcuts"), {QKeySequence(Qt::CTRL | Qt::Key_Question)},
                     &MainWindow::ShowKeyboardShortcuts);
  a.about = Make(window, MainWindow::tr("&About Lumigram"), {QKeySequence(Qt::Key_F1)}, &MainWindow::ShowAbout);
  // Both keys trigger the same action; Make takes a list for this reason, and an empty list gives
  // an action without a key.
  a.quit = Make(window, MainWindow::tr("E&xit"), {QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_W)},
                &MainWindow::Command1_Click);
  a.finish = Make(window, MainWindow::tr("Finish the painting now"), {QKeySequence(Qt::Key_Escape)},
                  &MainWindow::FinishPainting);
  // A disabled action ignores its shortcut, so Escape does nothing here until the action is
  // enabled.
  a.finish->setEnabled(false);
  return a;
}

}  // namespace lumigram
