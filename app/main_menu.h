// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu button at the right end of the button row, as desktop
// programs without a menu bar have it: an icon button named "Main menu" for
// screen readers, opened by a click or F10, with the commands the buttons do
// not show (WindowActions::MainMenu).
#pragma once

class QToolButton;
class QWidget;

namespace lumigram {

class MainWindow;
struct WindowActions;

// The button, a child of row; sets actions.mainMenu (F10).
QToolButton* MakeMainMenuButton(MainWindow& window, WindowActions& actions, QWidget* row);

}  // namespace lumigram
