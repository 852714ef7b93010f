// lumigram: the window that paints a greeting card from two names.
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/main_window.h"

namespace {

// Qt aborts when it finds no display; say so in words and name the way out.
bool DisplayAvailable() {
#if defined(__linux__)
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
  return true;
#endif
}

// --help and --version print and end the program before any window (or
// display) is needed: the exit status, or nullopt to go on. Other arguments
// are left to Qt (-platform, -style, ...).
std::optional<int> AnswerCommandLine(int argc, char** argv) {
  const QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("lumigram");
  QCoreApplication::setApplicationVersion(LUMIGRAM_VERSION);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Opens the Lumigram window, which paints a personal Christmas and New Year card from two names.\n"
      "Without a window: lumigram-card --help.");
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  parser.parse(QCoreApplication::arguments());
  if (parser.isSet(help)) {
    std::fputs(qPrintable(parser.helpText()), stdout);
    return EXIT_SUCCESS;
  }
  if (parser.isSet(version)) {
    std::printf("lumigram %s\n", LUMIGRAM_VERSION);
    return EXIT_SUCCESS;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (const std::optional<int> status = AnswerCommandLine(argc, argv)) return *status;
  if (!DisplayAvailable()) {
    std::fprintf(stderr,
                 "lumigram: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                 "Start it from a desktop session, or paint cards without a window with lumigram-card.\n");
    return EXIT_FAILURE;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("lumigram");
  QApplication::setApplicationVersion(LUMIGRAM_VERSION);
  QApplication::setDesktopFileName("lumigram");  // the installed entry, for the desktop's icon and name
  lumigram::MainWindow window;
  window.show();
  return app.exec();
}
