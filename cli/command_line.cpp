// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "cli/batch_progress.h"
#include "cli/card_names.h"
#include "cli/exit_status.h"
#include "cli/terminal_password.h"
#include "output/card_settings.h"
#include "output/film_words.h"
#include "output/mail_settings.h"
#include "output/output_error.h"
#include "output/save_card_as.h"
#include "platform/about.h"
#include "film/card_film.h"
#include "film/film_format.h"
#include "card/card_scale.h"
#include "platform/qt/card_pdf.h"
#include "platform/files/folders.h"
#include "platform/files/image_format.h"
#include "platform/whole_number.h"

namespace lumigram {

namespace {

constexpr long long kMaxJobs = 1024;

// The options that go with --send.
const QStringList kSendOnly = {"dry-run", "message", "resend-unknown"};

// Which runs an option goes with; --help lists the options in these groups.
enum class Scope { Card, Batch, Any };

// One option: its names, its value's name (empty: a switch), what --help says.
struct Option {
  QStringList names;
  QString value;
  const char* help;  // in English; Help() gives it in the user's language
  Scope scope;
};

// Every option, in the order --help lists them. A new option is a row here
// and a line where its run reads it (ReadCard, ReadBatch).
const std::vector<Option>& Options() {
  static const std::vector<Option> options = {
      {{"o", "output"}, "FILE",
         QT_TRANSLATE_NOOP("CommandLine", "write to FILE: .png, .jpg, .bmp, .pdf; - for stdout"), Scope::Card},
      {{"layers"}, "DIR",
         QT_TRANSLATE_NOOP("CommandLine", "also write the six canvases as DIR/Picture1-6.bmp"), Scope::Card},
      {{"q", "quiet"}, "",
         QT_TRANSLATE_NOOP("CommandLine", "do not print the saved card's path or the film's size"), Scope::Card},
      {{"seed"}, "",
         QT_TRANSLATE_NOOP("CommandLine", "print the seed of the two names and exit"), Scope::Card},
      {{"film"}, "FILE",
         QT_TRANSLATE_NOOP("CommandLine", "write the painting as a film: FILE.mp4 or FILE.webp"), Scope::Card},
      {{"batch"}, "FILE",
         QT_TRANSLATE_NOOP("CommandLine", "a card for each line of FILE (TAB-separated or CSV)"), Scope::Batch},
      {{"me"}, "NAME",
         QT_TRANSLATE_NOOP("CommandLine", "YOURS for lines without a TAB (default empty)"), Scope::Batch},
      {{"out"}, "DIR",
         QT_TRANSLATE_NOOP("CommandLine", "write the cards into DIR (default the output folder)"), Scope::Batch},
      {{"format"}, "FORMAT",
         QT_TRANSLATE_NOOP("CommandLine", "png (default), bmp, or a film: mp4, webp"), Scope::Batch},
      {{"force"}, "",
         QT_TRANSLATE_NOOP("CommandLine", "paint again the cards that are already there"), Scope::Batch},
      {{"jobs"}, "N",
         QT_TRANSLATE_NOOP("CommandLine", "paint N cards at once (default one per core)"), Scope::Batch},
      {{"shard"}, "K/N",
         QT_TRANSLATE_NOOP("CommandLine", "only lines K, K+N, K+2N, ...: part K of N run at once"), Scope::Batch},
      {{"send"}, "",
         QT_TRANSLATE_NOOP("CommandLine", "mail each card to its line's address (SMTP)"), Scope::Batch},
      {{"dry-run"}, "",
         QT_TRANSLATE_NOOP("CommandLine", "with --send: show what would be sent; send nothing"), Scope::Batch},
      {{"message"}, "TEXT",
         QT_TRANSLATE_NOOP("CommandLine", "with --send: the text for lines without a message"), Scope::Batch},
      {{"resend-unknown"}, "",
         QT_TRANSLATE_NOOP("CommandLine", "with --send: send again what may have arrived"), Scope::Batch},
      {{"year"}, "N",
         QT_TRANSLATE_NOOP("CommandLine", "the New Year to greet (default: the coming one)"), Scope::Any},
      {{"language"}, "CODE",
         QT_TRANSLATE_NOOP("CommandLine", "the greeting's language: en (default), de, fr, ..."), Scope::Any},
      {{"greeting"}, "TEXT",
         QT_TRANSLATE_NOOP("CommandLine", "the greeting's whole second line instead"), Scope::Any},
      {{"folder"}, "DIR",
         QT_TRANSLATE_NOOP("CommandLine", "the output folder (default ~/wimgx)"), Scope::Any},
      {{"scale"}, "K",
         QT_TRANSLATE_NOOP("CommandLine", "paint K times as sharp (K x K pixels each), 1 to 4"), Scope::Any},
      {{"film-seconds"}, "S",
         QT_TRANSLATE_NOOP("CommandLine", "a film's length in seconds, 3 to 600 (default 10)"), Scope::Any},
      {{"h", "help"}, "",
         QT_TRANSLATE_NOOP("CommandLine", "show this help and exit"), Scope::Any},
      {{"v", "version"}, "",
         QT_TRANSLATE_NOOP("CommandLine", "show the version and exit"), Scope::Any},
  };
  return options;
}

// The length of the name decides the dashes: "o" gives "-o", "output" gives "--output".
QString Dashed(const QString& name) { return (name.size() == 1 ? "-" : "--") + name; }

// "  -o, --output FILE" or "      --folder DIR".
QString HelpLabel(const Option& option) {
  // Six spaces take the place of "  -o, ", so the long names line up whether or not a short one
  // stands before them.
  QString label = option.names.front().size() == 1 ? "  " : "      ";
  QStringList dashed;
  for (const QString& name : option.names) dashed << Dashed(name);
  label += dashed.join(", ");
  if (!option.value.isEmpty()) label += " " + option.value;
  return label;
}

QString Help(const Option& option) { return QCoreApplication::translate("CommandLine", option.help); }

void Require(bool condition, const QString& problem) {
  if (!condition) throw UsageError(problem.toStdString());
}

// The parsed command line, and which of its arguments were not UTF-8.
class Arguments {
 public:
  explicit Arguments(const std::vector<std::string>& raw) {
    for (const Option& option : Options()) {
      parser_.addOption(QCommandLineOption(option.names, Help(option), option.value));
    }
    QStringList args;
    for (const std::string& argument : raw) {
      args << QString::fromStdString(argument);
      if (!IsUtf8(argument)) notUtf8_.insert(args.back());
    }
    if (!parser_.parse(args)) {
      // QCommandLineParser reads "-Ann" as the options -A, -n, -n: name the
      // first one unknown, and the way to give such a name.
      const QStringList unknown = parser_.unknownOptionNames();
      if (unknown.isEmpty()) throw UsageError(parser_.errorText().toStdString());
      throw UsageError(QCoreApplication::translate("CommandLine",
                                                   "unknown option '%1'; a name that starts with '-' goes after '--'")
                           .arg(Dashed(unknown.front()))
                           .toStdString());
    }
  }

  bool IsSet(const char* name) const { return parser_.isSet(name); }
  QString Value(const char* name) const { return parser_.value(name); }
  // A file or folder; one whose name is not UTF-8 would silently become
  // another, so it is refused.
  std::filesystem::path Path(const char* name) const {
    const QString value = parser_.value(name);
    Require(
        !notUtf8_.contains(value),
        QCoreApplication::translate("CommandLine", "the name given to --%1 is not UTF-8; give a UTF-8 name").arg(name));
    return value.toStdString();
  }
  QStringList Names() const { return parser_.positionalArguments(); }

  // A name as the card takes it; what: which name, for the message.
  std::string Name(const QString& value, const QString& what) const {
    Require(!notUtf8_.contains(value), QCoreApplication::translate("CommandLine",
                                                                   "%1 is not UTF-8 text; give the name in UTF-8 (is "
                                                                   "the terminal set to a UTF-8 locale?)")
                                           .arg(what));
    return value.toStdString();
  }

  // An option given on a line where it has no meaning.
  void CheckScopes(bool batch) const {
    for (const Option& option : Options()) {
      if (!parser_.isSet(option.names.front())) continue;
      const QString name = Dashed(option.names.back());
      Require(!(batch && option.scope == Scope::Card),
              QCoreApplication::translate("CommandLine", "--batch takes no %1").arg(name));
      Require(batch || option.scope != Scope::Batch,
              QCoreApplication::translate("CommandLine", "%1 goes with --batch").arg(name));
      Require(!kSendOnly.contains(option.names.back()) || parser_.isSet("send"),
              QCoreApplication::translate("CommandLine", "%1 goes with --send").arg(name));
    }
  }

 private:
  QCommandLineParser parser_;
  QSet<QString> notUtf8_;
};

std::filesystem::path OutputFolder(const Arguments& args) {
  return args.IsSet("folder") ? args.Path("folder") : DefaultOutputFolder();
}

std::filesystem::path ReadOutputFile(const Arguments& args) {
  const std::filesystem::path file = args.Path("output");
  if (file == kStandardOutputName) {
    Require(!IsTerminal(stdout),
            QCoreApplication::translate(
                "CommandLine", "will not write a PNG to a terminal; send it to a pipe or a file (-o - | display)"));
  } else {
    Require(ImageFormatFor(file).has_value() || IsPdfFile(file),
            QCoreApplication::translate("CommandLine",
                                        "cannot tell the format of %1: give -o a name ending in %2, or .pdf")
                .arg(QString::fromStdString(file.string()), ImageExtensionsWords()));
  }
  return file;
}

int ReadScale(const Arguments& args, int unset = 1) {
  if (!args.IsSet("scale")) return unset;
  bool number = false;
  const int k = args.Value("scale").toInt(&number);
  Require(number && k >= 1 && k <= kMaxCardScale,
          QCoreApplication::translate("CommandLine", "--scale takes a whole number from 1 to %1").arg(kMaxCardScale));
  return k;
}

SingleCardOptions ReadCard(const Arguments& args) {
  const QStringList names = args.Names();
  Require(!names.isEmpty() && names.size() <= 2, QCoreApplication::translate("CommandLine", "expected FRIEND [YOURS]"));
  SingleCardOptions card;
  card.friendName = args.Name(names[0], "FRIEND");
  card.ownName = names.size() > 1 ? args.Name(names[1], "YOURS") : std::string();
  const std::string problem = CardNamesProblem(card.friendName, card.ownName);
  Require(problem.empty(), QString::fromStdString(problem));
  card.folder = OutputFolder(args);
  if (args.IsSet("output")) card.output = ReadOutputFile(args);
  if (args.IsSet("layers")) card.layers = args.Path("layers");
  card.quiet = args.IsSet("quiet");
  card.scale = ReadScale(args, IsPdfFile(card.output) ? kPdfCardScale : 1);
  return card;
}

double ReadFilmSeconds(const Arguments& args) {
  if (!args.IsSet("film-seconds")) return kDefaultFilmSeconds;
  const std::optional<double> seconds = FilmSecondsFrom(args.Value("film-seconds").toStdString());
  Require(seconds.has_value(),
          QCoreApplication::translate("CommandLine", "--film-seconds takes a number of seconds from 3 to 600"));
  return *seconds;
}

FilmCommand ReadFilm(const Arguments& args, const SingleCardOptions& card) {
  Require(!args.IsSet("layers") && !args.IsSet("seed"),
          QCoreApplication::translate("CommandLine", "--film takes no --layers or --seed"));
  Require(!IsPdfFile(card.output),
          QCoreApplication::translate("CommandLine",
                                      "--film writes its card as a picture; give -o a .png, .jpg or .bmp name"));
  Require(card.output != kStandardOutputName,
          QCoreApplication::translate("CommandLine", "--film writes no card to standard output; give -o a file"));
  Require(FilmFormatOf(args.Path("film")).has_value(),
          QCoreApplication::translate("CommandLine", "cannot write the film %1: %2")
              .arg(QString::fromStdString(args.Path("film").string()),
                   FilmFormatsHint()));
  FilmCommand film;
  film.quiet = card.quiet;
  film.friendName = card.friendName;
  film.ownName = card.ownName;
  film.greeting = card.greeting;
  film.film = args.Path("film");
  film.seconds = ReadFilmSeconds(args);
  film.card = card.output;
  film.scale = card.scale;
  return film;
}

BatchOptions ReadBatch(const Arguments& args) {
  Require(args.Names().isEmpty(), QCoreApplication::translate("CommandLine", "--batch takes no FRIEND or YOURS"));
  BatchOptions batch;
  batch.file = args.Path("batch");
  batch.ownName = args.Name(args.Value("me"), "--me");
  batch.folder = args.IsSet("out") ? args.Path("out") : OutputFolder(args);
  if (args.IsSet("format")) batch.format = args.Value("format").toStdString();
  Require(IsBatchFormat(batch.format), QCoreApplication::translate("CommandLine", "--format is png, bmp, mp4 or webp"));
  batch.filmSeconds = ReadFilmSeconds(args);
  Require(!args.IsSet("film-seconds") || FilmFormatNamed(batch.format),
          QCoreApplication::translate("CommandLine", "--film-seconds goes with a film --format"));
  batch.force = args.IsSet("force");
  batch.scale = ReadScale(args);
  if (args.IsSet("jobs")) {
    const std::optional<long long> jobs = WholeNumber(args.Value("jobs").toStdString(), 1, kMaxJobs);
    Require(jobs.has_value(),
            QCoreApplication::translate("CommandLine", "--jobs takes a whole number from 1 to %1").arg(kMaxJobs));
    batch.jobs = static_cast<int>(*jobs);
  }
  if (args.IsSet("shard")) {
    const std::optional<Shard> shard = ParseShard(args.Value("shard").toStdString());
    Require(shard.has_value(),
            QCoreApplication::translate(
                "CommandLine", "--shard takes K/N, whole numbers with 1 <= K <= N <= %1, such as 2/8 for the second "
                               "of eight parts")
                .arg(kMaxShards));
    batch.shard = *shard;
  }
  return batch;
}

SendOptions ReadSend(const Arguments& args) {
  // The values follow the order of the fields in SendOptions. The two switches are both bool, so
  // swapping them would still compile and turn a dry run into a resend. The password function is
  // only handed over here, not called.
  return {MailSettingsPath(), args.Value("message").toStdString(), args.IsSet("dry-run"), args.IsSet("resend-unknown"),
          AskPasswordOnTerminal};
}

// The card settings of the settings file with --year, --language and
// --greeting laid over them.
GreetingChoice ReadGreeting(const Arguments& args) {
  GreetingChoice choice;
  try {
    choice = LoadGreetingChoice(MailSettingsPath());
  } catch (const OutputError& error) {
    throw UsageError(error.what());
  }
  if (args.IsSet("year")) {
    choice.year = ParseGreetingYear(args.Value("year").toStdString());
    Require(choice.year.has_value(), QCoreApplication::translate("CommandLine", "--year takes a year from 1 to 9999"));
  }
  if (args.IsSet("language")) {
    const GreetingLanguage* language = FindGreetingLanguage(args.Value("language").toStdString());
    Require(language != nullptr, QCoreApplication::translate("CommandLine", "--language takes one of %1")
                                       .arg(QString::fromStdString(GreetingLanguageCodes())));
    choice.language = std::string(language->code);
  }
  if (args.IsSet("greeting")) choice.text = args.Name(args.Value("greeting"), "--greeting");
  return choice;
}

QString OptionLines(Scope scope, int width) {
  QString lines;
  for (const Option& option : Options()) {
    if (option.scope == scope) lines += HelpLabel(option).leftJustified(width + 2) + Help(option) + "\n";
  }
  return lines;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  const Arguments args(arguments);
  CommandLine line;
  if (args.IsSet("help")) {
    line.action = CommandLine::Action::Help;
  } else if (args.IsSet("version")) {
    line.action = CommandLine::Action::Version;
  } else if (args.IsSet("batch")) {
    args.CheckScopes(true);
    line.action = args.IsSet("send") ? CommandLine::Action::Send : CommandLine::Action::Batch;
    line.batch = ReadBatch(args);
    line.batch.greeting = ReadGreeting(args);
    if (args.IsSet("send")) line.send = ReadSend(args);
  } else {
    args.CheckScopes(false);
    line.action = args.IsSet("seed") ? CommandLine::Action::Seed : CommandLine::Action::Card;
    line.card = ReadCard(args);
    line.card.greeting = ReadGreeting(args);
    if (args.IsSet("film")) {
      line.action = CommandLine::Action::Film;
      line.film = ReadFilm(args, line.card);
    } else {
      Require(!args.IsSet("film-seconds"),
              QCoreApplication::translate("CommandLine", "--film-seconds goes with --film"));
    }
  }
  return line;
}

std::string HelpText() {
  int width = 0;
  for (const Option& option : Options()) width = std::max(width, static_cast<int>(HelpLabel(option).size()));
  const QString text =
      QCoreApplication::translate("CommandLine",
                                  "Usage: %1 [OPTION]... [--] FRIEND [YOURS]\n"
                                  "  or:  %1 --batch FILE [OPTION]...\n"
                                  "Paint the Lumigram greeting card for FRIEND from YOURS (your own name, default\n"
                                  "empty). The same names always give the same card. Without -o the card is saved\n"
                                  "in the output folder and its path printed.\n"
                                  "\n"
                                  "One card:\n%2"
                                  "\n"
                                  "A card for every line of a file:\n%3"
                                  "\n"
                                  "Both:\n%4"
                                  "\n"
                                  "A name that starts with '-' comes after '--':\n"
                                  "  %1 -- -Ann- John\n"
                                  "\n"
                                  "Exit status: 0 if all went well; 1 if a file could not be written or read, or a\n"
                                  "line of a batch failed; 2 on bad usage; 130 if Ctrl-C stopped a batch.\n"
                                  "\n"
                                  "Full documentation: man %1\n")
          .arg(kProgramName, OptionLines(Scope::Card, width), OptionLines(Scope::Batch, width),
               OptionLines(Scope::Any, width));
  return text.toStdString();
}

std::string VersionText() { return VersionText(kProgramName); }

std::string TryHelpLine() {
  return QCoreApplication::translate("CommandLine", "Try '%1 --help'.").arg(kProgramName).toStdString();
}

}  // namespace lumigram
