// SPDX-License-Identifier: GPL-3.0-or-later
// Failures of the card's outputs, worded for the user.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace lumigram {

// Printing, the clipboard or mail failed; what() tells the user why, and what
// to do where that is more than trying again. It completes a sentence such as
// "Printing the card failed: ...". (Files that cannot be written or read throw
// FileError.)
//
// A failure may carry its parts apart, for a window that shows them in their
// own places: one sentence that names no settings file, the other library's
// own words, the setting to correct, and whether trying again may help.
class OutputError : public std::runtime_error {
 public:
  struct Help {
    std::string sentence;  // the reason and what to do; empty: what()
    std::string details;   // the words of libcurl, of a server or of a program
    std::string setting;   // the settings key to correct ("smtp/host"); empty: none
    bool retry = false;    // the network or another program: trying again may help
  };

  using std::runtime_error::runtime_error;
  OutputError(const std::string& message, Help help) : std::runtime_error(message), help_(std::move(help)) {}

  const Help& help() const { return help_; }

 private:
  Help help_;
};

}  // namespace lumigram
