// SPDX-License-Identifier: GPL-3.0-or-later
// "Save film…" (Ctrl+Shift+F): the painting of the card on screen as a film,
// an MP4 or an animated WebP (film/card_film.h). The film is made on a thread
// of its own from the card's names, as lumigram-card --film makes it, while a
// box shows how far it is and offers Cancel; the window goes on meanwhile.
#pragma once

#include <QString>

#include <filesystem>

class QAction;
class QWidget;

namespace lumigram {

class MainWindow;

// The "Save film…" action with its shortcut, working anywhere in window and
// in the card's context menu.
QAction* AddSaveFilmAction(MainWindow& window);

// Asks where to save the film of the window's card (in its output folder,
// under its picture name, by default), then makes it; a failure is shown.
void AskAndSaveFilm(MainWindow& window);

// Makes the film of the window's card at file, showing progress over parent.
// False when the user cancelled it (no file is left). Throws FileError and
// FilmError.
bool SaveFilm(MainWindow& window, const std::filesystem::path& file);

}  // namespace lumigram
