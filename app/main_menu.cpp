// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_menu.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include "app/copy_web_link.h"
#include "app/main_window.h"
#include "app/window_actions.h"

namespace lumigram {

namespace {

// Three bars, the usual sign of a main menu, for desktops whose icon theme
// has no "open-menu".
QIcon DrawnMenuIcon(const QColor& colour) {
  QIcon icon;
  // One icon holds both sizes, so Qt can pick the better match for the size and pixel density it
  // draws at.
  for (const int side : {16, 32}) {
    QPixmap pixmap(side, side);
    // A new pixmap's contents are undefined, so it is cleared before the bars are painted.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const int bar = side / 8;
    for (int k = 0; k < 3; ++k) painter.fillRect(side / 8, side / 4 + k * 3 * bar - bar / 2, side * 3 / 4, bar, colour);
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace

QToolButton* MakeMainMenuButton(MainWindow& window, WindowActions& actions, QWidget* row) {
  auto* button = new QToolButton(row);
  button->setObjectName("MainMenu");
  button->setAccessibleName(MainWindow::tr("Main menu"));
  button->setToolTip(MainWindow::tr("Main menu (F10)"));
  // The drawn icon takes the window's button text colour as it is at this moment; it is used only
  // when the theme has no icon of that name.
  button->setIcon(QIcon::fromTheme("open-menu", DrawnMenuIcon(window.palette().color(QPalette::ButtonText))));
  button->setIconSize(QSize(14, 14));
  button->setPopupMode(QToolButton::InstantPopup);
  button->setStyleSheet("QToolButton::menu-indicator { image: none; }");  // the icon says it is a menu
  button->setFocusPolicy(Qt::StrongFocus);
  auto* menu = new QMenu(button);
  menu->setToolTipsVisible(true);  // a disabled entry says why
  for (QAction* action : actions.MainMenu()) {
    // A null entry in the list stands for a separator.
    if (action != nullptr) {
      menu->addAction(action);
    } else {
      menu->addSeparator();
    }
  }
  button->setMenu(menu);
  // copyWebLink must be set before this function runs, since the lambda dereferences it. The
  // pointer itself is copied, so the lambda does not depend on actions.
  QAction* copyWebLink = actions.copyWebLink;
  // The filter on the card view sees only the card's context menu, so this menu refreshes the
  // shared action itself each time it is about to show.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [copyWebLink] { UpdateCopyWebLink(*copyWebLink); });

  actions.mainMenu = new QAction(MainWindow::tr("Open the main menu"), &window);
  actions.mainMenu->setShortcut(QKeySequence(Qt::Key_F10));
  QObject::connect(actions.mainMenu, &QAction::triggered, button, &QToolButton::showMenu);
  // A shortcut works only once its action belongs to a widget. This one is not an entry of the
  // menu, so it is added to the window, where F10 answers whichever child has the focus.
  window.addAction(actions.mainMenu);
  return button;
}

}  // namespace lumigram
