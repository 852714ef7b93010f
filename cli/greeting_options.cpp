// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/greeting_options.h"

#include <QCommandLineParser>

#include "output/card_settings.h"
#include "output/mail_settings.h"
#include "output/output_error.h"

namespace lumigram {

void AddGreetingOptions(QCommandLineParser& parser, const GreetingOptions& options) {
  parser.addOptions({options.year, options.greeting});
}

// problem is written only on failure, so the caller passes it empty and tests it before using the
// choice.
GreetingChoice ChosenGreeting(const QCommandLineParser& parser, const GreetingOptions& options, std::string& problem) {
  GreetingChoice choice;
  try {
    choice = LoadGreetingChoice(MailSettingsPath());
  } catch (const OutputError& error) {
    problem = error.what();
    // Without usable settings the options are not looked at.
    return choice;
  }
  if (parser.isSet(options.year)) {
    choice.year = ParseGreetingYear(parser.value(options.year).toStdString());
    if (!choice.year) problem = "--year takes a year from 1 to 9999";
  }
  // Still runs after a bad --year; problem keeps its message.
  if (parser.isSet(options.greeting)) choice.text = parser.value(options.greeting).toStdString();
  return choice;
}

}  // namespace lumigram
