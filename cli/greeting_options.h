// SPDX-License-Identifier: GPL-3.0-or-later
// lumigram-card's --year and --greeting: what they fix of the greeting's line,
// over the card settings of the settings file.
#pragma once

#include <QCommandLineOption>

#include <string>

#include "card/greeting_year.h"

class QCommandLineParser;

namespace lumigram {

struct GreetingOptions {
  QCommandLineOption year{"year", "The New Year the greeting names (default: the coming one, or card/year).", "N"};
  QCommandLineOption greeting{"greeting", "The whole second line of the greeting instead of its usual words.",
                              "TEXT"};
};

// Adds both options to parser.
void AddGreetingOptions(QCommandLineParser& parser, const GreetingOptions& options);

// The card settings (LoadGreetingChoice) with what the options set laid over
// them. problem is set, in words for the user, when --year is no year or the
// settings file holds a bad value.
GreetingChoice ChosenGreeting(const QCommandLineParser& parser, const GreetingOptions& options, std::string& problem);

}  // namespace lumigram
