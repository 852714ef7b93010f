// SPDX-License-Identifier: GPL-3.0-or-later
// The window's output commands: save, Save As, clipboard, print, mail, web
// mail, and the preferences and About boxes, behind its buttons, shortcuts,
// the main menu and the card's context menu. Each that takes the card asks
// for one first; each ends by saying in the status line what it did (or that
// it did nothing); a failure is shown in a box that leads on (Try Again runs
// the command again), and the window goes on.
#pragma once

class QString;

namespace lumigram {

class MainWindow;

// "save": the card as a BMP in the output folder, under its picture name.
void SaveInOutputFolder(MainWindow& window);
// Save As: a file dialog in the output folder; PNG, JPEG or BMP by the name.
void AskAndSaveAs(MainWindow& window);
// "save to clipboard": the card as a picture.
void CopyToClipboard(MainWindow& window);
// "print": the card on the default printer.
void PrintOnDefaultPrinter(MainWindow& window);
// Ctrl+P: printer, paper and placement chosen in a dialog with a preview.
void AskAndPrint(MainWindow& window);
// "send greetings - use mail client": the compose dialog, then the mail server
// of the settings or the desktop's mail program.
void AskAndSendByMail(MainWindow& window);
// "send greetings - use GMAIL": the web mail inbox in the browser.
void OpenWebMailInbox(MainWindow& window);
// Preferences, with the field of a settings key ("smtp/host") focused unless
// setting is empty; the next card takes what was saved.
void EditPreferences(MainWindow& window, const QString& setting);
void ShowAboutBox(MainWindow& window);

}  // namespace lumigram
