// lumigram-card: paints one card without a window, as the first card after
// start-up, the two names answering the two prompts; or with --batch a card for
// every line of a file, several at once.
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "card/card.h"
#include "card/pipeline.h"
#include "cli/batch.h"
#include "cli/batch_progress.h"
#include "cli/card_names.h"
#include "cli/command_line_runtime.h"
#include "cli/film_command.h"
#include "output/save_card.h"
#include "palette/personal_seed.h"
#include "platform/folders.h"
#include "platform/image_file.h"
#include "platform/text_renderer_qt.h"

namespace {

using namespace lumigram;

constexpr int kExitFileError = 1;
constexpr int kExitUsage = 2;

// Qt's own warnings (font substitutes, runtime folders) mean nothing to a user
// of the command line; its errors still show.
void QuietQtWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

int Fail(int status, const std::string& message) {
  std::fprintf(stderr, "lumigram-card: %s\n", message.c_str());
  return status;
}

std::filesystem::path ToPath(const QString& s) { return std::filesystem::path(s.toStdString()); }

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietQtWarnings);
  QGuiApplication app(argc, argv);
  QGuiApplication::setApplicationName("lumigram-card");
  QGuiApplication::setApplicationVersion(LUMIGRAM_VERSION);

  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Paints a Lumigram greeting card for FRIEND from YOURS. The same names always give the same card.");
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption folderOption("folder", "Output folder for the card and the palette strip (default ~/wimgx).",
                                        "DIR");
  const QCommandLineOption outputOption(QStringList{"o", "output"},
                                        "Write the card to FILE: PNG when it ends in .png, else a 24-bit BMP.", "FILE");
  const QCommandLineOption layersOption("layers", "Also write the six canvases as DIR/Picture1.bmp ... Picture6.bmp.",
                                        "DIR");
  const QCommandLineOption seedOption("seed", "Print the seed of the two names and exit.");
  const QCommandLineOption batchOption(
      "batch", "Paint a card for every line of FILE (UTF-8; FRIEND or FRIEND<TAB>YOURS a line), several at once.",
      "FILE");
  const QCommandLineOption meOption("me", "With --batch: YOURS for lines without a TAB (default empty).", "NAME");
  const QCommandLineOption outOption("out", "With --batch: write the cards into DIR (default the output folder).",
                                     "DIR");
  const QCommandLineOption formatOption("format", "With --batch: png (default) or bmp.", "FORMAT", "png");
  const QCommandLineOption forceOption("force", "With --batch: replace card files that are already there.");
  const QCommandLineOption jobsOption("jobs", "With --batch: paint N cards at once (default one per core).", "N");
  parser.addOptions({folderOption, outputOption, layersOption, seedOption, batchOption, meOption, outOption,
                     formatOption, forceOption, jobsOption});
  const QCommandLineOption filmOption(
      "film", "Write the painting as a film: FILE.mp4 (H.264) or FILE.webp (animated WebP); -o writes the card too.",
      "FILE");
  const QCommandLineOption filmSecondsOption("film-seconds", "The film's length, 3 to 600 (default 10).", "SECONDS",
                                             "10");
  parser.addOptions({filmOption, filmSecondsOption});
  parser.addPositionalArgument("FRIEND", "The friend's name, exactly as it should appear.");
  parser.addPositionalArgument("YOURS", "Your own name (default empty).", "[YOURS]");

  if (!parser.parse(QCoreApplication::arguments())) return Fail(kExitUsage, parser.errorText().toStdString());
  if (parser.isSet("help")) parser.showHelp(0);
  if (parser.isSet("version")) parser.showVersion();
  const QStringList names = parser.positionalArguments();
  const std::filesystem::path folder =
      parser.isSet(folderOption) ? ToPath(parser.value(folderOption)) : DefaultOutputFolder();
  const std::optional<double> filmSeconds = FilmSecondsFrom(parser.value(filmSecondsOption).toStdString());
  if (!filmSeconds) return Fail(kExitUsage, "--film-seconds takes a number of seconds from 3 to 600");

  if (parser.isSet(batchOption)) {
    if (!names.isEmpty() || parser.isSet(outputOption) || parser.isSet(layersOption) || parser.isSet(seedOption)) {
      return Fail(kExitUsage, "--batch takes no FRIEND, YOURS, -o, --layers or --seed; try --help");
    }
    BatchOptions batch;
    batch.file = ToPath(parser.value(batchOption));
    batch.ownName = parser.value(meOption).toStdString();
    batch.folder = parser.isSet(outOption) ? ToPath(parser.value(outOption)) : folder;
    batch.format = parser.value(formatOption).toStdString();
    batch.force = parser.isSet(forceOption);
    batch.filmSeconds = *filmSeconds;
    if (!IsBatchFormat(batch.format)) return Fail(kExitUsage, "--format is png, bmp, mp4 or webp");
    if (parser.isSet(jobsOption)) {
      bool number = false;
      batch.jobs = parser.value(jobsOption).toInt(&number);
      if (!number || batch.jobs < 1) return Fail(kExitUsage, "--jobs takes a whole number of 1 or more");
    }
    return RunBatch(batch, stderr, IsTerminal(stderr));
  }
  for (const QCommandLineOption& option : {meOption, outOption, formatOption, forceOption, jobsOption}) {
    if (parser.isSet(option)) {
      return Fail(kExitUsage, "--" + option.names().front().toStdString() + " goes with --batch; try --help");
    }
  }
  if (names.isEmpty() || names.size() > 2) {
    return Fail(kExitUsage, "expected FRIEND [YOURS]; try --help");
  }
  const std::string friendName = names[0].toStdString();
  const std::string ownName = names.size() > 1 ? names[1].toStdString() : std::string();
  if (const std::string problem = NamesProblem(friendName, ownName); !problem.empty()) {
    return Fail(kExitUsage, problem);
  }
  if (parser.isSet(seedOption)) {
    std::printf("%lld\n", static_cast<long long>(PersonalSeed(friendName + ownName)));
    return 0;
  }
  if (parser.isSet(filmOption)) {
    if (parser.isSet(layersOption)) return Fail(kExitUsage, "--film takes no --layers; try --help");
    FilmCommand film{friendName, ownName, ToPath(parser.value(filmOption)), *filmSeconds, folder, std::nullopt};
    if (parser.isSet(outputOption)) film.card = ToPath(parser.value(outputOption));
    return RunFilmCommand(film, stderr, IsTerminal(stderr));
  }
  if (parser.isSet(filmSecondsOption)) return Fail(kExitUsage, "--film-seconds goes with --film or --batch");

  CommandLineRuntime runtime(friendName, ownName);
  QtTextRenderer text;
  Card card(runtime, &text, folder);
  try {
    StartUp(card);
    NewCard(card);
    if (parser.isSet(outputOption)) {
      WriteImageFile(card.Picture6.Image(), ToPath(parser.value(outputOption)));
    } else {
      SaveCard(card);
    }
    if (parser.isSet(layersOption)) {
      const std::filesystem::path dir = ToPath(parser.value(layersOption));
      const Canvas* canvases[] = {&card.Picture1, &card.Picture2, &card.Picture3,
                                  &card.Picture4, &card.Picture5, &card.Picture6};
      for (int k = 0; k < 6; ++k) {
        SavePicture(canvases[k]->Image(), dir / ("Picture" + std::to_string(k + 1) + ".bmp"));
      }
    }
  } catch (const FileError& error) {
    return Fail(kExitFileError, "cannot write or read " + error.file().string() + ": " + error.reason());
  }
  return 0;
}
