// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of lumigram-card: its options, what they ask for, and the
// texts of --help and --version.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/batch_send.h"
#include "cli/film_command.h"
#include "cli/single_card.h"

namespace lumigram {

// What the command line asks for.
struct CommandLine {
  enum class Action { Card, Seed, Batch, Send, Film, Help, Version };
  Action action = Action::Card;
  SingleCardOptions card;  // Card and Seed
  BatchOptions batch;      // Batch and Send
  SendOptions send;        // Send
  FilmCommand film;        // Film
};

// Bad usage, in words for the user.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the arguments (the program's name first). --help and --version win
// over everything else on the line. Throws UsageError.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

std::string HelpText();
std::string VersionText();
// The last line of every usage error.
std::string TryHelpLine();

}  // namespace lumigram
