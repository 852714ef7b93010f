// SPDX-License-Identifier: GPL-3.0-or-later
// The painting of a card as a film: the card is painted as the first card
// after start-up, and at its yields the frames that the painting's moment has
// reached (on the timeline of painting/paint_schedule.h, the window's pacing) go
// to the encoder as the watcher sees them (painting/watched_picture.h). The
// finished card is held for the last kFilmHoldSeconds. The frames follow from
// the names alone: a film of the same names is made of the same frames every
// time. They are streamed to the encoder as they are made, so memory does not
// grow with the film's length.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "card/greeting_year.h"
#include "platform/canvas/canvas.h"

namespace lumigram {

inline constexpr int kFilmFps = 30;
inline constexpr double kDefaultFilmSeconds = 10;
inline constexpr double kFilmHoldSeconds = 2;
inline constexpr double kMinFilmSeconds = 3;    // at least a second of painting
inline constexpr double kMaxFilmSeconds = 600;

// Thrown when the progress callback asked to stop: no film was written.
struct FilmStopped {};

struct FilmRequest {
  std::string friendName, ownName;  // the names, as the two prompts take them
  GreetingChoice greeting;          // what the host fixed of the greeting line
  std::filesystem::path file;       // .mp4 or .webp (film/film_format.h)
  double seconds = kDefaultFilmSeconds;  // kMinFilmSeconds .. kMaxFilmSeconds
  // 0: the card's wave and the encoder on every core; 1: both on one thread,
  // for films made side by side.
  int threads = 0;
  // The card's scale (card/card_scale.h): frames of 800k x 600k pixels.
  int scale = 1;
  // Told the share of the film made so far (0 to 1) after each frame;
  // returning false stops the film.
  std::function<bool(double)> progress;
};

// The number of frames of a film of `seconds`.
int FilmFrames(double seconds);

// Paints the card and writes its film to request.file, through a temporary
// file renamed into place (film/film_file.h); the card's palette strip is kept
// in memory and text is drawn with text. Returns the finished card at its
// scale, pixel for pixel lumigram-card's. Throws FileError (the film), FilmError (the
// encoder), FilmStopped; then no film file is left.
Raster MakeCardFilm(const FilmRequest& request, const TextRenderer* text);

}  // namespace lumigram
