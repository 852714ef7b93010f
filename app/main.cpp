// SPDX-License-Identifier: GPL-3.0-or-later
// lumigram: the window that paints a greeting card from two names.
#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "app/main_window.h"
#include "app/paint_setting.h"
#include "app/window_command_line.h"
#include "output/mail_settings.h"
#include "output/message_language.h"
#include "platform/heap.h"
#include "platform/trig/trig.h"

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

}  // namespace

int main(int argc, char** argv) {
  if (const std::optional<int> status = lumigram::AnswerHelpOrVersion(argc, argv)) return *status;
  if (const std::string refusal = lumigram::TrigLanesRefusal(); !refusal.empty()) {
    std::fprintf(stderr, "lumigram: %s.\n", refusal.c_str());
    return EXIT_FAILURE;
  }
  if (!DisplayAvailable()) return lumigram::RefuseWithoutDisplay(argv);
  lumigram::KeepFreedMemoryForTheNextCard();  // the window's next card reuses the last one's memory
  QApplication app(argc, argv);
  QApplication::setApplicationName("lumigram");
  QApplication::setDesktopFileName("lumigram");  // the installed entry, for the desktop's icon and name
  lumigram::InstallTranslations();
  lumigram::MainWindow window;
  window.SetPaintSeconds(lumigram::LoadPaintSeconds(lumigram::MailSettingsPath()));
  window.show();
  return app.exec();
}
