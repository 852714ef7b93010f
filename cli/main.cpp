// SPDX-License-Identifier: GPL-3.0-or-later
// lumigram-card's program (the module launcher.cpp loads): paints one card
// without a window, as the first card after start-up, the two names answering
// the two prompts; or with --batch a card for every line of a file, several at
// once.
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/batch_progress.h"
#include "cli/batch_send.h"
#include "cli/command_line.h"
#include "cli/exit_status.h"
#include "cli/program_module.h"
#include "cli/single_card.h"
#include "output/message_language.h"
#include "platform/trig/trig.h"

namespace {

using namespace lumigram;

// Qt's own warnings (font substitutes, runtime folders) mean nothing to a user
// of the command line; its errors still show.
void QuietQtWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Qt's application object, the translations installed: a QGuiApplication
// for a run that draws text (the card's text is drawn with Qt's fonts), a
// bare QCoreApplication for one that needs only the words in the desktop's
// language (help, a usage error). Qt is given the program's name alone, so
// that no name or file on the line is taken for one of Qt's own options
// (-platform, -reverse, ...).
template <class Application>
std::unique_ptr<Application> StartQt(char* program) {
  static int argc = 1;
  static char* argv[] = {program, nullptr};
  auto app = std::make_unique<Application>(argc, argv);
  InstallTranslations();
  return app;
}

// What needs no Qt: answered at once.
std::optional<int> AnswerAtOnce(const CommandLine& line, char* program) {
  switch (line.action) {
    case CommandLine::Action::Help: {
      const auto words = StartQt<QCoreApplication>(program);
      std::fputs(HelpText().c_str(), stdout);
      return kExitOk;
    }
    case CommandLine::Action::Version:
      std::fputs(VersionText().c_str(), stdout);
      return kExitOk;
    case CommandLine::Action::Seed:
      return PrintSeed(line.card);
    default:
      return std::nullopt;
  }
}

int RunWithQt(const CommandLine& line) {
  switch (line.action) {
    case CommandLine::Action::Batch:
      return RunBatch(line.batch, stderr, CanRedraw(stderr));
    case CommandLine::Action::Send:
      return RunBatchSend(line.batch, line.send, stdout, stderr, CanRedraw(stderr));
    case CommandLine::Action::Film:
      return RunFilmCommand(line.film, stderr, CanRedraw(stderr));
    default:
      return kExitOk;
  }
}

}  // namespace

int lumigram_card_main(int argc, char** argv) {
  CommandLine line;
  try {
    line = ParseCommandLine(std::vector<std::string>(argv, argv + argc));
  } catch (const UsageError&) {
    // Read again with the translations in place: the same refusal, in the
    // desktop's language.
    const auto words = StartQt<QCoreApplication>(argv[0]);
    try {
      ParseCommandLine(std::vector<std::string>(argv, argv + argc));
    } catch (const UsageError& error) {
      return ReportFailure(kExitUsage, std::string(error.what()) + "\n" + TryHelpLine());
    }
    return ReportFailure(kExitUsage, TryHelpLine());  // the line read otherwise the second time: never
  }
  if (const std::optional<int> status = AnswerAtOnce(line, argv[0])) return *status;
  if (const std::string refusal = TrigLanesRefusal(); !refusal.empty()) return ReportFailure(kExitUsage, refusal);
  // The environment is read and set here, before any other thread runs.
  ActiveTrigLanes();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietQtWarnings);
  // One card: Qt and its fonts come up on the text's own thread while the
  // layers paint.
  if (line.action == CommandLine::Action::Card) return RunSingleCard(line.card, [&] { return std::shared_ptr<void>(StartQt<QGuiApplication>(argv[0])); });
  const auto app = StartQt<QGuiApplication>(argv[0]);
  return RunWithQt(line);
}
