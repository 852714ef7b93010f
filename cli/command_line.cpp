// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include <QCommandLineParser>
#include <QStringList>

#include <algorithm>

#include "cli/card_names.h"
#include "platform/folders.h"

namespace lumigram {

namespace {

constexpr char kProgram[] = "lumigram-card";

// Which runs an option goes with.
enum class Scope { Any, Card, Batch };

// One option: its names, its value's name (empty: a switch), what --help says.
struct Option {
  QStringList names;
  QString value;
  QString help;
  Scope scope;
};

// Every option, in the order --help lists them. A new option is a row here
// and a line where its run reads it (ReadCard, ReadBatch).
const std::vector<Option>& Options() {
  static const std::vector<Option> options = {
      {{"o", "output"}, "FILE", "write the card to FILE instead of the output folder", Scope::Card},
      {{"folder"}, "DIR", "the output folder (default ~/wimgx)", Scope::Any},
      {{"layers"}, "DIR", "also write the six canvases as DIR/Picture1.bmp ... Picture6.bmp", Scope::Card},
      {{"seed"}, "", "print the seed of the two names and exit", Scope::Card},
      {{"batch"}, "FILE", "paint a card for every line of FILE (FRIEND or FRIEND<TAB>YOURS a line)", Scope::Batch},
      {{"me"}, "NAME", "YOURS for the lines without a TAB (default empty)", Scope::Batch},
      {{"out"}, "DIR", "write the cards into DIR (default the output folder)", Scope::Batch},
      {{"format"}, "FORMAT", "png (default) or bmp", Scope::Batch},
      {{"force"}, "", "replace card files that are already there", Scope::Batch},
      {{"jobs"}, "N", "paint N cards at once (default one per core)", Scope::Batch},
      {{"h", "help"}, "", "show this help and exit", Scope::Any},
      {{"v", "version"}, "", "show the version and exit", Scope::Any},
  };
  return options;
}

QString Dashed(const QString& name) { return (name.size() == 1 ? "-" : "--") + name; }

// "  -o, --output FILE" or "      --folder DIR".
QString HelpLabel(const Option& option) {
  QString label = option.names.front().size() == 1 ? "  " : "      ";
  QStringList dashed;
  for (const QString& name : option.names) dashed << Dashed(name);
  label += dashed.join(", ");
  if (!option.value.isEmpty()) label += " " + option.value;
  return label;
}

std::filesystem::path ToPath(const QString& s) { return std::filesystem::path(s.toStdString()); }

void Require(bool condition, const std::string& problem) {
  if (!condition) throw UsageError(problem);
}

// An option given on a line where it has no meaning.
void CheckScopes(const QCommandLineParser& parser, bool batch) {
  for (const Option& option : Options()) {
    if (!parser.isSet(option.names.front())) continue;
    const std::string name = Dashed(option.names.back()).toStdString();
    Require(!(batch && option.scope == Scope::Card), "--batch takes no " + name);
    Require(batch || option.scope != Scope::Batch, name + " goes with --batch");
  }
}

SingleCardOptions ReadCard(const QCommandLineParser& parser) {
  const QStringList names = parser.positionalArguments();
  Require(!names.isEmpty() && names.size() <= 2, "expected FRIEND [YOURS]");
  SingleCardOptions card;
  card.friendName = names[0].toStdString();
  card.ownName = names.size() > 1 ? names[1].toStdString() : std::string();
  const std::string problem = NamesProblem(card.friendName, card.ownName);
  Require(problem.empty(), problem);
  card.folder = parser.isSet("folder") ? ToPath(parser.value("folder")) : DefaultOutputFolder();
  if (parser.isSet("output")) card.output = ToPath(parser.value("output"));
  if (parser.isSet("layers")) card.layers = ToPath(parser.value("layers"));
  return card;
}

BatchOptions ReadBatch(const QCommandLineParser& parser) {
  Require(parser.positionalArguments().isEmpty(), "--batch takes no FRIEND or YOURS");
  BatchOptions batch;
  batch.file = ToPath(parser.value("batch"));
  batch.ownName = parser.value("me").toStdString();
  const std::filesystem::path folder = parser.isSet("folder") ? ToPath(parser.value("folder")) : DefaultOutputFolder();
  batch.folder = parser.isSet("out") ? ToPath(parser.value("out")) : folder;
  if (parser.isSet("format")) batch.format = parser.value("format").toStdString();
  Require(batch.format == "png" || batch.format == "bmp", "--format is png or bmp");
  batch.force = parser.isSet("force");
  if (parser.isSet("jobs")) {
    bool number = false;
    batch.jobs = parser.value("jobs").toInt(&number);
    Require(number && batch.jobs >= 1, "--jobs takes a whole number of 1 or more");
  }
  return batch;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  QCommandLineParser parser;
  for (const Option& option : Options()) {
    parser.addOption(QCommandLineOption(option.names, option.help, option.value));
  }
  QStringList args;
  for (const std::string& argument : arguments) args << QString::fromStdString(argument);
  if (!parser.parse(args)) throw UsageError(parser.errorText().toStdString());

  CommandLine line;
  if (parser.isSet("help")) {
    line.action = CommandLine::Action::Help;
  } else if (parser.isSet("version")) {
    line.action = CommandLine::Action::Version;
  } else if (parser.isSet("batch")) {
    CheckScopes(parser, true);
    line.action = CommandLine::Action::Batch;
    line.batch = ReadBatch(parser);
  } else {
    CheckScopes(parser, false);
    line.action = parser.isSet("seed") ? CommandLine::Action::Seed : CommandLine::Action::Card;
    line.card = ReadCard(parser);
  }
  return line;
}

std::string HelpText() {
  QString text = QString("Usage: %1 [OPTION]... [--] FRIEND [YOURS]\n"
                         "  or:  %1 --batch FILE [OPTION]...\n"
                         "Paint a Lumigram greeting card for FRIEND from YOURS; the same names always give the "
                         "same card.\n")
                     .arg(kProgram);
  int width = 0;
  for (const Option& option : Options()) width = std::max(width, static_cast<int>(HelpLabel(option).size()));
  for (const Option& option : Options()) {
    text += HelpLabel(option).leftJustified(width + 2) + option.help + "\n";
  }
  return text.toStdString();
}

std::string VersionText() { return std::string(kProgram) + " (Lumigram) " LUMIGRAM_VERSION "\n"; }

std::string TryHelpLine() { return "Try '" + std::string(kProgram) + " --help'."; }

}  // namespace lumigram
