// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_command_line.h"

#include <QCoreApplication>

#include <cstdio>
#include <string_view>

#include "output/message_language.h"
#include "platform/about.h"

namespace lumigram {

namespace {

constexpr char kHelp[] = QT_TRANSLATE_NOOP(
    "WindowCommandLine",
    "Usage: lumigram [OPTION]\n"
    "Open the Lumigram window, which paints a personal Christmas and New Year card\n"
    "from two names; the same names always give the same card.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n"
    "\n"
    "Cards without a window: lumigram-card --help\n"
    "Full documentation: man lumigram\n");

}  // namespace

std::optional<int> AnswerHelpOrVersion(int argc, char** argv) {
  for (int k = 1; k < argc; ++k) {
    const std::string_view argument = argv[k];
    if (argument == "--") break;
    if (argument == "--help" || argument == "-h") {
      // In the desktop's language; no window, so no display, is needed.
      int qtArgc = 1;
      QCoreApplication app(qtArgc, argv);
      InstallTranslations();
      std::fputs(qPrintable(QCoreApplication::translate("WindowCommandLine", kHelp)), stdout);
      return 0;
    }
    if (argument == "--version" || argument == "-v") {
      std::fputs(VersionText("lumigram").c_str(), stdout);
      return 0;
    }
  }
  return std::nullopt;
}

}  // namespace lumigram
