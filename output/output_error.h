// SPDX-License-Identifier: GPL-3.0-or-later
// Failures of the card's outputs, worded for the user.
#pragma once

#include <stdexcept>

namespace lumigram {

// Printing or the clipboard failed; what() tells the user why, and what to do
// where that is more than trying again. It completes a sentence such as
// "Printing the card failed: ...". (Files that cannot be written or read throw
// FileError.)
class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace lumigram
