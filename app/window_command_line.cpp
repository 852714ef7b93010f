// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_command_line.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "output/message_language.h"
#include "platform/about.h"

namespace lumigram {

namespace {

// Answers the options that need no window and reports a missing display, all before a GUI
// application exists. Both texts go through InDesktopLanguage, which sets up a short-lived
// QCoreApplication to translate them. Qt allows one application object at a time, so these
// functions have to run before the program makes its own.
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

// QT_TRANSLATE_NOOP only marks the text for translation; its context must be the one given to
// translate below, or the lookup finds nothing and the English text is used.
constexpr char kNoDisplay[] = QT_TRANSLATE_NOOP(
    "WindowCommandLine",
    "lumigram: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
    "Start it from a desktop session, or paint cards without a window with lumigram-card.\n");

// The translation of text in the desktop's language, with an application of
// its own: no display, so no window, is needed.
QString InDesktopLanguage(char** argv, const char* text) {
  // Qt sees only the program name, not the user's options. QCoreApplication keeps a reference to
  // this count, so it must outlive app.
  int qtArgc = 1;
  QCoreApplication app(qtArgc, argv);
  InstallTranslations();
  return QCoreApplication::translate("WindowCommandLine", text);
}

}  // namespace

// The first match decides: "-v --help" prints the version. Unknown options are passed over without
// a message.
std::optional<int> AnswerHelpOrVersion(int argc, char** argv) {
  for (int k = 1; k < argc; ++k) {
    const std::string_view argument = argv[k];
    // What follows "--" is no option, so "lumigram -- --help" returns nullopt.
    if (argument == "--") break;
    if (argument == "--help" || argument == "-h") {
      std::fputs(qPrintable(InDesktopLanguage(argv, kHelp)), stdout);
      return 0;
    }
    if (argument == "--version" || argument == "-v") {
      std::fputs(VersionText("lumigram").c_str(), stdout);
      return 0;
    }
  }
  return std::nullopt;
}

int RefuseWithoutDisplay(char** argv) {
  std::fputs(qPrintable(InDesktopLanguage(argv, kNoDisplay)), stderr);
  return EXIT_FAILURE;
}

}  // namespace lumigram
