// SPDX-License-Identifier: GPL-3.0-or-later
// "Copy Web Link" in the card's context menu and the main menu: puts on the
// clipboard the link to Lumigram's web page that paints the card on screen in
// a browser (output/web_link.h), with the card's New Year (the one fixed in
// the settings, else the coming one). Always listed; disabled, with a tooltip
// saying where to set it, while the setting web/url names no page. The setting
// is looked up each time a menu holding it opens.
#pragma once

#include <string>

class QAction;

namespace lumigram {

class MainWindow;

// The link to the card on screen, with that New Year; "" while web/url is
// not set or no card has been started.
std::string CardWebLink(MainWindow& window);

// The action, for the menus of window.
QAction* AddCopyWebLinkAction(MainWindow& window);

// Enables the action while web/url is set, else disables it with the tooltip
// kNoWebPageTip.
void UpdateCopyWebLink(QAction& action);

inline constexpr char kNoWebPageTip[] = "Set the web page's address in Preferences";

}  // namespace lumigram
