// SPDX-License-Identifier: GPL-3.0-or-later
// lumigram-card --film FILE: the painting of one card as a film, with a
// progress bar on a terminal.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "card/greeting_year.h"

namespace lumigram {

// --film-seconds as given: whole seconds in kMinFilmSeconds..kMaxFilmSeconds
// in decimal digits, or nullopt when text is no such number.
std::optional<double> FilmSecondsFrom(const std::string& text);

struct FilmCommand {
  std::string friendName, ownName;
  GreetingChoice greeting;             // --year, --greeting
  std::filesystem::path film;          // .mp4 or .webp
  double seconds = 10;
  std::filesystem::path card;  // -o: the card as well; empty: not written
  int scale = 1;               // --scale: frames (and the card) of 800k x 600k
  bool quiet = false;          // no "Wrote FILM (size, length)" line at the end
};

// Writes the film (and the card when asked), then says on err what it wrote
// ("Wrote mary.mp4 (1.5 MB, 10 s)") unless quiet. Returns the exit status: 0; 1
// when a file cannot be written (the message on err names it and the reason)
// or the encoder fails; 2 for a film that is neither .mp4 nor .webp.
int RunFilmCommand(const FilmCommand& command, std::FILE* err, bool terminal);

// "Wrote FILM (1.5 MB, 10 s)": the film's file, its size, its length.
std::string WroteLine(const std::filesystem::path& film, double seconds);

}  // namespace lumigram
