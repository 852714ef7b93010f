// SPDX-License-Identifier: GPL-3.0-or-later
// The window's output commands: save, Save As, clipboard, print, mail, web
// mail, and the preferences and About boxes, behind its buttons, shortcuts and
// the card's context menu. Each says in the window's status line what it did;
// a failure is shown in a box and the window goes on.
#pragma once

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
void EditPreferences(MainWindow& window);
void ShowAboutBox(MainWindow& window);

}  // namespace lumigram
