// SPDX-License-Identifier: GPL-3.0-or-later
// The Keyboard Shortcuts window: every key of the main window, from its
// actions (window_actions.h) and the card's own keys, in a table of two
// columns, the keys and what they do.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QWidget;

namespace lumigram {

struct WindowActions;

// The rows of the table: keys as the desktop writes them, and the command.
QList<QPair<QString, QString>> KeyboardShortcutRows(const WindowActions& actions);

// Shows the window modal over parent until it is closed.
void ShowKeyboardShortcuts(const WindowActions& actions, QWidget* parent);

}  // namespace lumigram
