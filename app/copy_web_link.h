// SPDX-License-Identifier: GPL-3.0-or-later
// "Copy web link" in the card's context menu: puts on the clipboard the link
// to Lumigram's web page that paints the card on screen in a browser
// (output/web_link.h), with the card's New Year (the one fixed in the
// settings, else the coming one). Offered only while the setting web/url
// names the page; the setting is looked up each time the menu opens.
#pragma once

#include <string>

class QAction;

namespace lumigram {

class MainWindow;

// The link to the card on screen, with that New Year; "" while web/url is
// not set or no card has been started.
std::string CardWebLink(MainWindow& window);

// The action, for the card's context menu of window.
QAction* AddCopyWebLinkAction(MainWindow& window);

}  // namespace lumigram
