// SPDX-License-Identifier: GPL-3.0-or-later
// lumigram-card, run as a user runs it.
#include <gtest/gtest.h>

#include <QImage>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <set>

#include "card/card.h"
#include "painting/pipeline.h"
#include "platform/clock.h"
#include "platform/qt/image_file.h"
#include "platform/qt/qt_image.h"
#include "platform/qt/text_renderer_qt.h"
#include "tests/layer_support.h"
#include "harness/scripted_runtime.h"
#include "tests/terminal_run.h"

namespace lumigram {
namespace {

using testing::RunOnTerminal;

// Starts the built lumigram-card program as a child process and judges it by its exit status, its
// two output streams and the files it leaves. RunCard, RunWithSettings and RunInLanguage differ in
// the environment they give the child, and each returns an Outcome, whose status is -1 when the
// process did not end normally. Expected pictures are painted in the test's own process by
// SingleCard and CardWithGreeting and compared with the files the child wrote. Both sides must use
// the same greeting year, or equal names would give different pictures. Files under test go into
// temporary folders made by the test.
struct Outcome {
  int status = -1;
  std::string out, err;
};

// The greeting's year of the cards painted here (testing::StagedCard's), so
// that the runs' cards do not follow the clock; and no settings file.
const QStringList kPinnedYear = {"--year", QString::number(testing::StagedCard::kPinnedYear)};

// The pinned year goes in front of the caller's arguments, so tests pass just what they are about.
// An empty home leaves HOME as the test runner has it.
Outcome RunCard(const QStringList& args, const QString& home = QString()) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  if (!home.isEmpty()) env.insert("HOME", home);
  // Pointing the settings folder at a path that is not there keeps the settings of whoever runs
  // the tests from changing the cards.
  env.insert("XDG_CONFIG_HOME", "/nonexistent");
  process.setProcessEnvironment(env);
  process.start(LUMIGRAM_CARD_BIN, kPinnedYear + args);
  // Waits up to two minutes, as painting a card, or a batch of them, can take long on a busy
  // machine.
  process.waitForFinished(120000);
  // A child ended by a signal has no meaningful exit code, so -1 stands in for it and can match
  // none of the statuses 0, 1 or 2 that the tests expect.
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

// Turns the temporary folder into a filesystem path, so that tests can append names with the /
// operator.
std::filesystem::path P(const QTemporaryDir& d) { return d.path().toStdString(); }

// The way back, from a filesystem path to the QString that process arguments need.
QString Q(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// The pairs are chosen to show what the seed depends on. "Ab" alone and "A" with "b" both give
// 4396979, so the place where the names are split does not count, while "Mary" and "mary" differ,
// so case does. A single empty name is accepted and has a seed too.
TEST(CommandLine, seed_prints_the_seed_of_the_two_names) {
  struct Case {
    QStringList names;
    const char* seed;
  } cases[] = {
      {{"Mary", "John"}, "4403621\n"}, {{"mary", "John"}, "4403877\n"}, {{"Ab"}, "4396979\n"},
      {{"A", "b"}, "4396979\n"},       {{""}, "4396645\n"},
  };
  for (const Case& c : cases) {
    const Outcome run = RunCard(QStringList{"--seed"} << c.names);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, c.seed) << c.names.join(" ").toStdString();
  }
}

TEST(CommandLine, bad_usage_exits_2_with_a_message) {
  // No name, three names, an unknown option, and names of 60 and 41 characters, which make 101 and
  // so pass the limit of 100 by one.
  for (const QStringList& args : {QStringList{}, QStringList{"a", "b", "c"}, QStringList{"--no-such-option", "a"},
                                  QStringList{QString(60, 'x'), QString(41, 'y')}}) {
    const Outcome run = RunCard(args);
    EXPECT_EQ(run.status, 2) << args.join(" ").toStdString();
    EXPECT_NE(run.err.find("lumigram-card: "), std::string::npos);
  }
  EXPECT_EQ(RunCard({"--seed", QString(60, 'x'), QString(40, 'y')}).status, 0);  // exactly 100
}

TEST(CommandLine, writes_the_card_under_its_picture_name_and_the_strip_into_the_folder) {
  QTemporaryDir dir;
  const Outcome run = RunCard({"--folder", dir.path() + "/cards", "Mary", "John"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(P(dir) / "cards")) {
    names.push_back(entry.path().filename().string());
  }
  // A directory is listed in no particular order. After sorting, the capital G of GREETINGS comes
  // before the small p of paleta00.jpg, so index 0 is the card and index 1 the strip.
  std::sort(names.begin(), names.end());
  // Must stop the test on failure, since the lines below index both names.
  ASSERT_EQ(names.size(), 2u);
  // The digits change from run to run, so the test fixes their number and the rest of the name,
  // not their value.
  EXPECT_TRUE(std::regex_match(names[0], std::regex("GREETINGS[0-9]{14}\\.bmp"))) << names[0];
  EXPECT_EQ(names[1], "paleta00.jpg");
  const Raster card = LoadPicture(P(dir) / "cards" / names[0]);
  EXPECT_EQ(card.width, 800);
  EXPECT_EQ(card.height, 600);
}

TEST(CommandLine, default_folder_is_wimgx_in_home) {
  QTemporaryDir home;
  // No --folder here: the replaced HOME decides where the files go, which also keeps them out of
  // the real home.
  ASSERT_EQ(RunCard({"Ann"}, home.path()).status, 0);
  // Looks for the strip because its name is fixed, unlike the card's, which carries digits the
  // test cannot know beforehand.
  EXPECT_TRUE(std::filesystem::exists(P(home) / "wimgx" / "paleta00.jpg"));
}

TEST(CommandLine, output_file_and_layers) {
  QTemporaryDir dir;
  const Outcome run =
      RunCard({"--folder", dir.path(), "-o", dir.path() + "/card.png", "--layers", dir.path(), "Mary", "John"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::ifstream png(P(dir) / "card.png", std::ios::binary);
  // Filled with zeros, so that a missing or short file fails the comparison below instead of
  // comparing leftover memory.
  char magic[4] = {};
  png.read(magic, 4);
  // A PNG file begins with one non-text byte followed by the letters PNG, so the comparison starts
  // at the second byte.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  // The expected size of each layer file. Four are as large as the card; Picture3 and Picture4 are
  // smaller pieces.
  struct Layer {
    const char* name;
    int width, height;
  } layers[] = {{"Picture1.bmp", 800, 600}, {"Picture2.bmp", 800, 600}, {"Picture3.bmp", 400, 500},
                {"Picture4.bmp", 25, 600},  {"Picture5.bmp", 800, 600}, {"Picture6.bmp", 800, 600}};
  for (const Layer& l : layers) {
    const Raster r = LoadPicture(P(dir) / l.name);
    EXPECT_EQ(r.width, l.width) << l.name;
    EXPECT_EQ(r.height, l.height) << l.name;
  }
  // The same names paint the same card again, byte for byte.
  ASSERT_EQ(RunCard({"--folder", dir.path(), "-o", dir.path() + "/again.bmp", "Mary", "John"}).status, 0);
  // The second run has no --layers, so Picture6.bmp is still the first run's. The equality
  // therefore shows two things: the last layer is the finished card, and a second run repeats it.
  EXPECT_EQ(LoadPicture(P(dir) / "again.bmp"), LoadPicture(P(dir) / "Picture6.bmp"));
}

TEST(CommandLine, unwritable_folder_exits_1_naming_the_file_and_leaves_no_partial_file) {
  QTemporaryDir dir;
  { std::ofstream(P(dir) / "plain-file") << "x"; }
  // A path that goes through a regular file cannot be created whatever the user's permissions are,
  // so this fails for root as well.
  const Outcome run = RunCard({"--folder", dir.path() + "/plain-file/wimgx", "Mary", "John"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("/plain-file/wimgx/GREETINGS"), std::string::npos) << run.err;
  // One newline means one line of message, so the failure is reported once.
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;

  // Here the folder for the strip can be written and just the parent of the output file is
  // missing, so a strip may be there afterwards, but no card.
  const Outcome out = RunCard({"--folder", dir.path(), "-o", dir.path() + "/missing/card.png", "Mary", "John"});
  EXPECT_EQ(out.status, 1);
  EXPECT_NE(out.err.find("card.png"), std::string::npos) << out.err;
  // Accepts the file the test made and the finished strip. Any other name would be a partly
  // written card or a temporary file.
  for (const auto& entry : std::filesystem::directory_iterator(P(dir))) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "plain-file" || name == "paleta00.jpg") << "left behind: " << name;
  }
}

// ---- lumigram-card --batch

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty string, the same as an empty file.
  return {std::istreambuf_iterator<char>(in), {}};
}

// Writes the bytes exactly as given, replacing what was there. The stream is a temporary that
// closes at the end of the statement, so a child started afterwards sees the whole text.
void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Appends whole pieces, so a piece that is one character of several bytes is never cut. With times
// 0 the result is empty.
std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int k = 0; k < times; ++k) out += piece;
  return out;
}

// Every file below root, relative to it.
std::set<std::string> FilesBelow(const std::filesystem::path& root) {
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    // Folders themselves are left out, so an empty folder does not show in the result. The set
    // makes comparisons independent of the order in which the directory is walked.
    if (!entry.is_directory()) files.insert(entry.path().lexically_relative(root).string());
  }
  return files;
}

// The card lumigram-card paints for the names, painted here in one process on
// one thread, one fresh card state each, as a single run does.
Raster SingleCard(const std::string& friendName, const std::string& yours) {
  testing::StagedCard fresh(friendName, yours);
  // The names are given when the state is staged; this call then paints, so Picture6 may be read
  // only after it.
  NewCard(*fresh.card);
  return fresh.card->Picture6.Image();
}

// Names the format outright, so the file must really hold PNG data whatever its extension says.
Raster ReadPng(const std::filesystem::path& path) { return FromQImage(QImage(QString::fromStdString(path.string()), "PNG")); }

// The card's text is drawn on a thread of its own while the card paints: the
// card, text and all, is still the engine's, in every script the fonts draw,
// with emoji, with names alike, in each format.
TEST(CommandLine, cards_with_names_in_any_script_are_the_engines_cards_whole) {
  const struct {
    std::string friendName, yours, file;
  } cases[] = {
      {"Ζωή Παπαδοπούλου", "Иван Петров", "greek.bmp"}, {"李小龙", "김철수 😀", "cjk.png"},
      {"שלום", "مرحبا", "rtl.bmp"},                     {"สวัสดี", "Zoë Müller-Ångström", "thai.png"},
      {"Mary", "Mary", "twice.bmp"},
  };
  QTemporaryDir dir;
  for (const auto& c : cases) {
    const QString file = dir.filePath(QString::fromStdString(c.file));
    // Names travel as UTF-8 in std::string and are turned into QString for the command line, while
    // SingleCard below gets the same bytes directly.
    const Outcome run = RunCard({"-o", file, QString::fromStdString(c.friendName), QString::fromStdString(c.yours)});
    ASSERT_EQ(run.status, 0) << c.file << ": " << run.err;
    // The extension chosen in the table decides the output format, and here also the reader:
    // ReadPng for .png, LoadPicture for .bmp.
    const Raster card = file.endsWith(".png") ? ReadPng(file.toStdString()) : LoadPicture(file.toStdString());
    EXPECT_EQ(card, SingleCard(c.friendName, c.yours)) << c.file;
  }
}

// One batch of 40 lines covers names that are hard to turn into file names. Each card is compared
// with one painted here, and the marked ones also with a real single run.
TEST(Batch, forty_lines_land_inside_the_folder_each_the_card_of_its_single_run) {
  // One line of the batch file with the card it should lead to. The names are kept apart from the
  // file name because the picture shows the name as written, even where the file name had to
  // change it.
  struct Line {
    std::string text;
    std::string file;  // empty: no card (skipped, or reported)
    std::string friendName, yours;
    bool alsoSingleRun = false;  // compared with a real lumigram-card run too
  };
  std::vector<Line> lines = {
      {"# cards for 2025", "", "", ""},
      {"Mary\tJohn", "002-Mary.png", "Mary", "John", true},
      {"Ann", "003-Ann.png", "Ann", "Quorra", true},  // yours from --me
      {"Ann", "004-Ann.png", "Ann", "Quorra"},
      {"Mary\tJohn", "005-Mary.png", "Mary", "John"},
      {"../../etc/x", "006-___.__etc_x.png", "../../etc/x", "Quorra", true},
      {".hidden", "007-_hidden.png", ".hidden", "Quorra"},
      {"a/b", "008-a_b.png", "a/b", "Quorra"},
      {"Bell\aRinger", "009-Bell_Ringer.png", "Bell\aRinger", "Quorra", true},
      {"\tJohn", "010-.png", "", "John", true},
      {"", "", "", ""},
      {std::string(60, 'x') + "\t" + std::string(41, 'y'), "", "", ""},  // 101 characters: reported
      {"Łukasz Żółć\tMaria", "013-Łukasz Żółć.png", "Łukasz Żółć", "Maria", true},
      {"山田太郎\t花子", "014-山田太郎.png", "山田太郎", "花子", true},
      {"Ζωή", "015-Ζωή.png", "Ζωή", "Quorra"},
      {"محمد", "016-محمد.png", "محمد", "Quorra"},
      {std::string(50, 'm') + "\t" + std::string(50, 'n'), "017-" + std::string(50, 'm') + ".png",
       std::string(50, 'm'), std::string(50, 'n')},
      {Repeat("日", 40), "018-" + Repeat("日", 26) + ".png", Repeat("日", 40), "Quorra", true},
  };
  while (lines.size() < 40) {
    char name[16], file[32];
    std::snprintf(name, sizeof name, "Friend%zu", lines.size() + 1);
    std::snprintf(file, sizeof file, "%03zu-%s.png", lines.size() + 1, name);
    lines.push_back({std::string(name) + "\tMe", file, name, "Me"});
  }

  QTemporaryDir root;
  // Three folders deep, so that a name such as ../../etc/x, if it were followed as a path, would
  // still end below root, where the comparison of all files would find it.
  const std::filesystem::path out = P(root) / "deep" / "er" / "cards";
  std::filesystem::create_directories(out);
  std::string text;
  for (const Line& line : lines) text += line.text + "\n";
  WriteText(P(root) / "friends.txt", text);

  const Outcome run = RunCard({"--batch", root.path() + "/friends.txt", "--me", "Quorra", "--out",
                               QString::fromStdString(out.string())});
  // One refused line is enough for status 1, although the other cards are written.
  EXPECT_EQ(run.status, 1) << run.err;
  // The reported number is the line's place in the file, so a user can go straight to it.
  EXPECT_NE(run.err.find("friends.txt:12: the two names together are longer than 100 characters"), std::string::npos)
      << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;  // the bad line and the summary
  // 40 lines less the comment, the empty line and the one that is too long leave 37 cards.
  EXPECT_NE(run.err.find("37 cards written to "), std::string::npos) << run.err;

  // The full list of files below root is compared, so a stray strip, a temporary file or a card in
  // the wrong folder fails the test as much as a missing card.
  std::set<std::string> expected = {"friends.txt"};
  for (const Line& line : lines) {
    if (!line.file.empty()) expected.insert((out / line.file).lexically_relative(P(root)).string());
  }
  EXPECT_EQ(FilesBelow(P(root)), expected);

  // The real single runs, all at once, each with a folder of its own for its
  // palette strip.
  std::filesystem::create_directory(P(root) / "single");
  // A QProcess can be neither copied nor moved, so the vector holds pointers to them.
  std::vector<std::unique_ptr<QProcess>> singles;
  for (const Line& line : lines) {
    if (!line.alsoSingleRun) continue;
    singles.push_back(std::make_unique<QProcess>());
    // start returns without waiting, so the runs go side by side while this process paints its own
    // cards below. The size has already grown by one, so the strip folders are numbered from 1.
    singles.back()->start(LUMIGRAM_CARD_BIN,
                          kPinnedYear + QStringList{"--folder", root.path() + "/strip" + QString::number(singles.size()), "-o",
                           QString::fromStdString((P(root) / "single" / line.file).string()),
                           QString::fromStdString(line.friendName), QString::fromStdString(line.yours)});
  }
  for (const Line& line : lines) {
    if (line.file.empty()) continue;
    EXPECT_EQ(ReadPng(out / line.file), SingleCard(line.friendName, line.yours)) << line.file;
  }
  // Counts along singles, which were filled in the order of the marked lines. It has to go up
  // exactly once for each marked line, or files would be checked against the wrong process.
  std::size_t k = 0;
  for (const Line& line : lines) {
    if (!line.alsoSingleRun) continue;
    ASSERT_TRUE(singles[k]->waitForFinished(120000));
    EXPECT_EQ(singles[k++]->exitCode(), 0) << line.file;
    // Compares the encoded bytes, which is stricter than comparing pixels. EXPECT_TRUE is used so
    // that a failure prints the file name and not two whole pictures.
    EXPECT_TRUE(FileBytes(P(root) / "single" / line.file) == FileBytes(out / line.file)) << line.file;
  }
}

// Four lines meet four states of the output folder: a file, a dangling link, nothing, and a
// folder. The three runs use the same folder in turn, so each starts from what the one before
// left.
TEST(Batch, files_already_there_stay_unless_forced_and_a_file_that_cannot_be_written_is_reported) {
  QTemporaryDir root;
  const std::filesystem::path out = P(root) / "out";
  std::filesystem::create_directories(out);
  WriteText(P(root) / "friends.txt", "Ann\nBob\nCy\nDee\n");
  // The content is no picture, which makes it plain whether the file was touched.
  WriteText(out / "001-Ann.png", "keep");
  std::filesystem::create_symlink(P(root) / "outside.png", out / "002-Bob.png");  // dangling
  std::filesystem::create_directory(out / "004-Dee.png");                          // in the way of a file
  const QStringList batch{"--batch", root.path() + "/friends.txt", "--out", root.path() + "/out"};

  const Outcome kept = RunCard(batch);
  // Two lines fail here, the link and the folder. The existing file counts as skipped, not as a
  // failure, and Cy is the one card written.
  EXPECT_EQ(kept.status, 1);
  for (const char* line : {"friends.txt:2: ", "friends.txt:4: "}) {
    EXPECT_NE(kept.err.find(line), std::string::npos) << line << kept.err;
  }
  EXPECT_EQ(kept.err.find("friends.txt:1: "), std::string::npos) << kept.err;  // a card already there: skipped
  EXPECT_NE(kept.err.find("002-Bob.png is in the way and is no card file"), std::string::npos) << kept.err;
  EXPECT_NE(kept.err.find("1 skipped, 1 written"), std::string::npos) << kept.err;
  EXPECT_EQ(FileBytes(out / "001-Ann.png"), "keep");
  EXPECT_TRUE(std::filesystem::is_symlink(out / "002-Bob.png"));
  EXPECT_FALSE(std::filesystem::exists(P(root) / "outside.png"));
  // Without --me a line with one name has an empty second name.
  EXPECT_EQ(ReadPng(out / "003-Cy.png"), SingleCard("Cy", ""));

  const Outcome forced = RunCard(QStringList(batch) << "--force");
  EXPECT_EQ(forced.status, 1);
  EXPECT_NE(forced.err.find("friends.txt:4: cannot write or read " + (out / "004-Dee.png").string()),
            std::string::npos)
      << forced.err;
  EXPECT_NE(forced.err.find("3 cards written"), std::string::npos) << forced.err;
  EXPECT_EQ(ReadPng(out / "001-Ann.png"), SingleCard("Ann", ""));
  EXPECT_FALSE(std::filesystem::is_symlink(out / "002-Bob.png"));  // the link was replaced,
  EXPECT_FALSE(std::filesystem::exists(P(root) / "outside.png"));  // not written through
  EXPECT_EQ(ReadPng(out / "002-Bob.png"), SingleCard("Bob", ""));

  // The names now end in .bmp, so nothing from the earlier runs is in the way, not even the folder
  // 004-Dee.png, and the status is 0 without --force.
  const Outcome bmp = RunCard(QStringList(batch) << "--format" << "bmp");
  EXPECT_EQ(bmp.status, 0) << bmp.err;
  const std::string bytes = FileBytes(out / "002-Bob.bmp");
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  // 54 bytes of headers and three bytes a pixel: 54 + 1,440,000 = 1,440,054. A row takes 2400
  // bytes, a multiple of four, so the format adds no padding.
  EXPECT_EQ(bytes.size(), 54u + 800 * 600 * 3);
  EXPECT_EQ(LoadPicture(out / "002-Bob.bmp"), ReadPng(out / "002-Bob.png"));
}

TEST(Batch, usage_and_an_unreadable_batch_file) {
  // Options that do not go together or have no meaning alone. f.txt is never made: the status must
  // be 2 for wrong usage, not the 1 that an unreadable batch file gives further down.
  for (const QStringList& args : {QStringList{"--batch", "f.txt", "Ann"}, QStringList{"--batch", "f.txt", "-o", "x.png"},
                                  QStringList{"--batch", "f.txt", "--format", "gif"},
                                  QStringList{"--batch", "f.txt", "--jobs", "0"}, QStringList{"--me", "Me", "Ann"},
                                  QStringList{"--force", "Ann"}, QStringList{"--out", "d", "Ann"}}) {
    const Outcome run = RunCard(args);
    EXPECT_EQ(run.status, 2) << args.join(" ").toStdString();
    EXPECT_NE(run.err.find("lumigram-card: "), std::string::npos);
  }
  QTemporaryDir root;
  const Outcome missing = RunCard({"--batch", root.path() + "/none.txt", "--out", root.path()});
  // The command line is in order here and the file is what fails, hence 1 and not 2.
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("cannot read the batch file " + (P(root) / "none.txt").string()), std::string::npos)
      << missing.err;
}

// --out on a read-only file system (a tmpfs mounted read-only in a mount
// namespace of the test's own) is named as such, whether the folder is there
// or is to be made; and a file in the way as a file.
TEST(Batch, a_cards_folder_that_cannot_be_written_is_named_with_the_reason) {
  QTemporaryDir root;
  // Mounted over in the child's namespace alone. list.txt lies beside it, as the mount would hide
  // anything inside.
  const std::filesystem::path readOnly = P(root) / "read-only";
  std::filesystem::create_directories(readOnly);
  std::ofstream(P(root) / "list.txt") << "Ann\n";
  std::ofstream(P(root) / "a-file") << "not a folder";
  // A folder to write into and the reason the message must give for it.
  struct Case {
    std::filesystem::path out;
    std::string says;
  } cases[] = {
      {readOnly, "cannot write the cards into " + readOnly.string() + ": it is on a read-only file system"},
      {readOnly / "cards", "cannot write the cards into " + (readOnly / "cards").string() +
                               ": it cannot be made, as the file system is read-only"},
      {P(root) / "a-file", "cannot write the cards into " + (P(root) / "a-file").string() + ": it is a file, not a folder"},
  };
  for (const Case& c : cases) {
    // The mount comes first, and exec then replaces the shell, so the exit code read below is that
    // of lumigram-card. The paths are put in by one call of arg, which does not look for place
    // marks inside text it has just inserted.
    const QString command = QString("mount -t tmpfs -o ro tmpfs '%1' && exec '%2' --batch '%3' --out '%4'")
                                .arg(Q(readOnly), LUMIGRAM_CARD_BIN, Q(P(root) / "list.txt"), Q(c.out));
    QProcess process;
    process.start("unshare", {"--map-root-user", "--mount", "sh", "-c", command});
    ASSERT_TRUE(process.waitForFinished(120000));
    const std::string err = process.readAllStandardError().toStdString();
    // A system that does not allow such a namespace makes unshare or mount complain. The test is
    // then skipped, not failed, and the remaining cases are not tried.
    if (err.find("mount") != std::string::npos || err.find("unshare") != std::string::npos) {
      GTEST_SKIP() << "no mount namespace here: " << err;
    }
    EXPECT_EQ(process.exitCode(), 1) << err;
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
    // The general wording must not appear in any of these cases, since a precise reason is known
    // for each.
    EXPECT_EQ(err.find("not a folder and cannot be made one"), std::string::npos) << err;
  }
}

TEST(Batch, ctrl_c_finishes_the_cards_in_flight_and_leaves_only_whole_cards) {
  QTemporaryDir root;
  const std::filesystem::path out = P(root) / "out", temp = P(root) / "tmp";
  std::filesystem::create_directories(temp);
  std::string names;
  // 200 cards on two workers leave plenty undone at the moment of the interrupt.
  for (int k = 1; k <= 200; ++k) names += "Friend" + std::to_string(k) + "\n";
  WriteText(P(root) / "friends.txt", names);

  QProcess batch;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // A folder of the test's own, so that what the workers leave behind can be told from other
  // programs' temporary files.
  env.insert("TMPDIR", QString::fromStdString(temp.string()));  // where the workers keep their strips
  batch.setProcessEnvironment(env);
  batch.start(LUMIGRAM_CARD_BIN, {"--batch", root.path() + "/friends.txt", "--out", root.path() + "/out", "--folder",
                                  root.path() + "/strip", "--jobs", "2"});
  ASSERT_TRUE(batch.waitForStarted());
  // Looks for the first card up to 600 times, 50 ms apart, so for about 30 seconds. Waiting for
  // the process serves as the pause and lets its end be noticed.
  for (int k = 0; k < 600 && !std::filesystem::exists(out / "001-Friend1.png"); ++k) batch.waitForFinished(50);
  // Without this check a batch that had ended early would make the signal and everything after it
  // meaningless.
  ASSERT_EQ(batch.state(), QProcess::Running) << "the batch ended before it could be interrupted";
  ::kill(static_cast<pid_t>(batch.processId()), SIGINT);
  ASSERT_TRUE(batch.waitForFinished(60000));

  EXPECT_EQ(batch.exitStatus(), QProcess::NormalExit);
  // 130 is 128 plus 2, the number of SIGINT, as shells report it. Together with NormalExit above
  // it shows that the program caught the signal and ended by itself.
  EXPECT_EQ(batch.exitCode(), 130);
  const std::string err = batch.readAllStandardError().toStdString();
  EXPECT_NE(err.find("interrupted after"), std::string::npos) << err;
  const std::set<std::string> cards = FilesBelow(out);
  // The first card was there before the signal, so there is at least one; fewer than 200 shows
  // that the batch really stopped early.
  EXPECT_GE(cards.size(), 1u);
  EXPECT_LT(cards.size(), 200u);
  const std::regex cardName(R"(\d{3}-Friend\d+\.png)");
  for (const std::string& card : cards) {
    EXPECT_TRUE(std::regex_match(card, cardName)) << card;  // no temporary file
    // A file that cannot be decoded gives an image of size 0 by 0, so this also catches a card
    // that is no readable PNG.
    EXPECT_EQ(QImage(QString::fromStdString((out / card).string()), "PNG").size(), QSize(800, 600)) << card;
  }
  for (const auto& entry : std::filesystem::directory_iterator(temp)) {
    // rfind with position 0 matches at the very start, so this says that no name begins with the
    // workers' prefix.
    EXPECT_EQ(entry.path().filename().string().rfind("lumigram-card-", 0), std::string::npos) << entry.path();
  }
}

TEST(Batch, progress_bar_on_a_terminal_and_only_the_summary_in_a_file) {
  QTemporaryDir root;
  // The third line is one character over the limit all by itself, so four lines give three cards
  // and one failure.
  WriteText(P(root) / "friends.txt", "Ann\nBob\n" + std::string(101, 'z') + "\nCy\n");
  const std::string friends = (P(root) / "friends.txt").string();

  int status = -1;
  // A pseudo-terminal makes the program believe a person is watching, which is what brings out the
  // bar. One job keeps the cards in sequence.
  const std::string seen = RunOnTerminal(LUMIGRAM_CARD_BIN, {"--batch", friends, "--out", (P(root) / "tty").string(), "--jobs", "1"},
                                         &status);
  EXPECT_EQ(status, 1) << seen;
  EXPECT_NE(seen.find("friends.txt:3: the two names together"), std::string::npos) << seen;
  // The total is 3 and not 4, as the refused line is no card to be painted. The carriage return in
  // front redraws the bar on the same line, and 25 marks fill it.
  EXPECT_TRUE(std::regex_search(seen, std::regex("\r\\[#{25}\\]    3/3 +[0-9.]+ cards/s  0:00 left"))) << seen;
  // The bar is drawn once before the first card is done, with dots alone.
  EXPECT_TRUE(std::regex_search(seen, std::regex("\r\\[\\.{25}\\]    0/3 "))) << seen;
  EXPECT_NE(seen.find("3 cards written to "), std::string::npos) << seen;

  QProcess process;
  // Standard error goes to a file, so the program sees no terminal there.
  process.setStandardErrorFile(root.path() + "/stderr.txt");
  process.start(LUMIGRAM_CARD_BIN, {"--batch", QString::fromStdString(friends), "--out", root.path() + "/file"});
  ASSERT_TRUE(process.waitForFinished(120000));
  EXPECT_EQ(process.exitCode(), 1);
  const std::string err = FileBytes(P(root) / "stderr.txt");
  // regex_match must cover the whole text, so one leftover of a progress bar would fail it: just
  // the bad line and the summary are allowed.
  EXPECT_TRUE(std::regex_match(err, std::regex("lumigram-card: [^\\n]*friends.txt:3: the two names together[^\\n]*\\n"
                                               "3 cards written to [^\\n]* in [0-9.]+ s, [0-9.]+ cards/s; 1 line failed\\n")))
      << err;
}

}  // namespace
}  // namespace lumigram

namespace lumigram {
namespace {

// The card of the engine for Mary and John with this greeting choice.
Raster CardWithGreeting(const GreetingChoice& choice) {
  testing::StagedCard fresh("Mary", "John");
  // Has to be set before NewCard, which paints the greeting. The whole choice is replaced, so a
  // field without a value is left for the engine to decide.
  fresh.card->greetingChoice = choice;
  NewCard(*fresh.card);
  return fresh.card->Picture6.Image();
}

// lumigram-card with a settings file of its own (no file when settings is
// empty) and no pinned year: the greeting as a user's run gets it.
Outcome RunWithSettings(const QStringList& args, const std::string& settings) {
  // Lives until this function returns, after the wait for the child, so the settings are there as
  // long as the child may read them.
  QTemporaryDir config;
  if (!settings.empty()) {
    std::filesystem::create_directories(P(config) / "lumigram");
    WriteText(P(config) / "lumigram" / "lumigram.conf", settings);
  }
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Set even when no file was written: the empty folder then hides the settings of the user who
  // runs the tests.
  env.insert("XDG_CONFIG_HOME", config.path());
  process.setProcessEnvironment(env);
  process.start(LUMIGRAM_CARD_BIN, args);
  process.waitForFinished(120000);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

// Options win over settings field by field, not as a whole: with --greeting Hi and year=2030 in
// the file, both the greeting and the year are used. Language codes are matched loosely and
// brought to one form, so pt_br becomes pt-BR and FR becomes fr. A comma in a greeting stays part
// of it.
TEST(CommandLine, year_and_greeting_from_options_over_settings) {
  struct Case {
    const char* name;
    QStringList options;
    std::string settings;
    GreetingChoice expected;
  } cases[] = {
      {"--year", {"--year", "2027"}, "", {2027, std::nullopt, std::nullopt}},
      {"--greeting", {"--greeting", "Sretan Božić, Mary!"}, "", {std::nullopt, "Sretan Božić, Mary!", std::nullopt}},
      {"settings year", {}, "[card]\nyear=2030\n", {2030, std::nullopt, std::nullopt}},
      {"settings greeting with a comma", {}, "[card]\ngreeting=Frohe Weihnachten, Mary\n",
       {std::nullopt, "Frohe Weihnachten, Mary", std::nullopt}},
      {"--year over settings", {"--year", "2028"}, "[card]\nyear=2030\n", {2028, std::nullopt, std::nullopt}},
      {"--greeting over settings year", {"--greeting", "Hi"}, "[card]\nyear=2030\n", {2030, "Hi", std::nullopt}},
      {"--language", {"--language", "de", "--year", "2027"}, "", {2027, std::nullopt, "de"}},
      {"settings language", {"--year", "2027"}, "[card]\nlanguage=pt_br\n", {2027, std::nullopt, "pt-BR"}},
      {"--language over settings", {"--language", "FR", "--year", "2027"}, "[card]\nlanguage=de\n",
       {2027, std::nullopt, "fr"}},
      {"--greeting over --language", {"--language", "nl", "--greeting", "Hoi"}, "", {std::nullopt, "Hoi", "nl"}},
  };
  QTemporaryDir dir;
  for (const Case& c : cases) {
    // Each case gets a file named after it, with spaces turned to hyphens, so "settings year"
    // writes settings-year.bmp.
    const QString file = dir.filePath(QString(c.name).replace(' ', '-') + ".bmp");
    const Outcome run =
        RunWithSettings(c.options + QStringList{"--folder", dir.path(), "-o", file, "Mary", "John"}, c.settings);
    ASSERT_EQ(run.status, 0) << c.name << ": " << run.err;
    EXPECT_EQ(LoadPicture(file.toStdString()), CardWithGreeting(c.expected)) << c.name;
  }
  // Without any: the coming New Year of today's clock.
  const QString today = dir.filePath("today.bmp");
  ASSERT_EQ(RunWithSettings({"--folder", dir.path(), "-o", today, "Mary", "John"}, "").status, 0);
  EXPECT_EQ(LoadPicture(today.toStdString()), CardWithGreeting({GreetingYear(LocalNow()), std::nullopt, std::nullopt}));
}

// Every number option reads its value one way: decimal digits alone, in range.
TEST(CommandLine, every_number_option_takes_decimal_digits_alone) {
  // An option with the arguments it needs to be valid otherwise, so that its value is the one
  // thing that can be refused.
  struct Option {
    QStringList before;  // the rest of a line the option goes with
    const char* name;
    const char* says;
    std::vector<const char*> outOfRange;
  } options[] = {
      {{"Mary", "John"}, "--year", "--year takes a year from 1 to 9999", {"0", "10000"}},
      {{"--film", "f.mp4", "Mary"}, "--film-seconds", "--film-seconds takes a number of seconds from 3 to 600", {"2", "601"}},
      {{"--batch", "f.txt"}, "--jobs", "--jobs takes a whole number from 1 to 1024", {"0", "1025"}},
      {{"--batch", "f.txt"}, "--shard", "--shard takes K/N, whole numbers with 1 <= K <= N <= 1000000",
       {"0/4", "5/4", "1/1000001", "+1/4", "1/0x8", "1/ 4", "\xD9\xA1/4" /* an Arabic-Indic one */}},
  };
  for (const Option& option : options) {
    // Forms that a lenient number parser might accept: hexadecimal, spaces, signs, exponents,
    // fractions and digits of other scripts. 0x10 would be 16, which is in range for each plain
    // number here, so it can only be refused for its form.
    std::vector<const char*> values = {"0x10", "0x7e7", " 5", "5 ", "+5", "-1", "1e1", "4.0", "", "twenty",
                                       "\xD9\xA5" /* an Arabic-Indic five */};
    values.insert(values.end(), option.outOfRange.begin(), option.outOfRange.end());
    for (const char* value : values) {
      // The values are UTF-8 bytes and must be decoded as such for the digits outside ASCII to
      // arrive as one character.
      const Outcome run = RunWithSettings(QStringList(option.before) << option.name << QString::fromUtf8(value), "");
      EXPECT_EQ(run.status, 2) << option.name << " \"" << value << "\"";
      EXPECT_NE(run.err.find(option.says), std::string::npos) << option.name << " \"" << value << "\": " << run.err;
    }
  }
  // The same kind of value from the settings file. The message names the key and quotes the value,
  // as there is no option on the command line to point at.
  const Outcome bad = RunWithSettings({"Mary", "John"}, "[card]\nyear=next\n");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("card/year"), std::string::npos) << bad.err;
  EXPECT_NE(bad.err.find("\"next\""), std::string::npos) << bad.err;
}

TEST(CommandLine, a_language_the_greeting_has_not_is_refused_with_the_choice) {
  // An empty code is refused too, and no nearest match is sought: de-DE is not cut down to de, nor
  // pt filled up to pt-BR.
  for (const char* language : {"xx", "", "de-DE", "pt"}) {
    const Outcome run = RunWithSettings({"--language", language, "Mary", "John"}, "");
    EXPECT_EQ(run.status, 2) << language;
    EXPECT_NE(run.err.find("--language takes one of en, de, fr, es, it, pl, pt-BR, nl"), std::string::npos)
        << language << ": " << run.err;
  }
  const Outcome bad = RunWithSettings({"Mary", "John"}, "[card]\nlanguage=klingon\n");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("card/language"), std::string::npos) << bad.err;
  EXPECT_NE(bad.err.find("\"klingon\""), std::string::npos) << bad.err;
}

}  // namespace
}  // namespace lumigram

namespace lumigram {
namespace {

// lumigram-card with these variables of the desktop's language (the others of
// them removed).
Outcome RunInLanguage(const QStringList& args, const QMap<QString, QString>& language) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Removed first, so that the language of whoever runs the tests cannot decide the result. A case
  // with one variable then tests that variable alone.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) env.remove(name);
  // Takes any variable, not just those four; a later test passes XDG_CONFIG_HOME this way as well.
  for (auto it = language.begin(); it != language.end(); ++it) env.insert(it.key(), it.value());
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(LUMIGRAM_CARD_BIN, args);
  process.waitForFinished(120000);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

// LANGUAGE wins over LANG and may be a list, of which the first known entry counts: pl:de gives
// Polish. LC_ALL=C turns it off, and Swedish, which has no translation, falls back to English.
TEST(CommandLine, speaks_the_desktops_language) {
  struct Case {
    QStringList args;
    QMap<QString, QString> language;
    std::string err;
  } cases[] = {
      {{"--bogus"}, {{"LANGUAGE", "fr"}},
       "lumigram-card: option inconnue « --bogus » ; un nom qui commence par « - » vient après « -- »\n"
       "Essayez « lumigram-card --help ».\n"},
      {{"--bogus"}, {{"LANGUAGE", "fr"}, {"LANG", "C.UTF-8"}},
       "lumigram-card: option inconnue « --bogus » ; un nom qui commence par « - » vient après « -- »\n"
       "Essayez « lumigram-card --help ».\n"},
      {{"--year", "0", "Mary"}, {{"LANG", "de_DE.UTF-8"}},
       "lumigram-card: --year nimmt ein Jahr von 1 bis 9999\nMehr Informationen mit „lumigram-card --help“.\n"},
      {{"--jobs", "0", "--batch", "x"}, {{"LANGUAGE", "pl:de"}, {"LANG", "en_US.UTF-8"}},
       "lumigram-card: --jobs przyjmuje liczbę całkowitą od 1 do 1024\nSpróbuj 'lumigram-card --help'.\n"},
      // A script that asks for the C locale reads English, whatever LANGUAGE says.
      {{"--bogus"}, {{"LANGUAGE", "fr"}, {"LC_ALL", "C"}},
       "lumigram-card: unknown option '--bogus'; a name that starts with '-' goes after '--'\n"
       "Try 'lumigram-card --help'.\n"},
      {{"--bogus"}, {{"LANG", "sv_SE.UTF-8"}},
       "lumigram-card: unknown option '--bogus'; a name that starts with '-' goes after '--'\n"
       "Try 'lumigram-card --help'.\n"},
  };
  for (const Case& c : cases) {
    const Outcome run = RunInLanguage(c.args, c.language);
    EXPECT_EQ(run.status, 2) << c.language.values().join(' ').toStdString();
    // Compares the complete text, so the quotation marks and spacing of each language are tested
    // along with the words.
    EXPECT_EQ(run.err, c.err) << c.language.values().join(' ').toStdString();
  }
  // Help that was asked for is no error: status 0, and on standard output. Option names and the
  // words FRIEND and YOURS stay as they are in every language.
  const Outcome help = RunInLanguage({"--help"}, {{"LANGUAGE", "es"}});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Uso: lumigram-card [OPCIÓN]... [--] FRIEND [YOURS]"), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("--language CODE"), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("el idioma de la felicitación"), std::string::npos) << help.out;
}

}  // namespace
}  // namespace lumigram

namespace lumigram {
namespace {

// What lumigram-card says about a batch, sending and its settings, and the
// refusals of the names and the film, in the desktop's language: each a
// whole sentence of that language, the file names and numbers in their
// places.
TEST(CommandLine, batch_send_and_refusals_speak_the_desktops_language) {
  QTemporaryDir root;
  const std::filesystem::path dir = P(root);
  const std::string list = (dir / "friends.txt").string();
  // Three columns separated by tabs: the friend, the sender's name and the address the card goes
  // to.
  WriteText(dir / "friends.txt", "Ann\tBob\tann@example.com\n");
  std::filesystem::create_directories(dir / "cards" / "001-Ann.png");  // in the way of the first card
  // Three settings folders for three outcomes: one complete, one without a mail server, one that
  // is no text.
  for (const char* config : {"sending", "no-server", "binary"}) std::filesystem::create_directories(dir / config / "lumigram");
  const std::string sending = (dir / "sending").string();
  WriteText(dir / "sending" / "lumigram" / "lumigram.conf", "[smtp]\nhost=127.0.0.1\nfrom=me@example.com\n");
  const std::string noServer = (dir / "no-server").string();
  WriteText(dir / "no-server" / "lumigram" / "lumigram.conf", "[smtp]\nfrom=me@example.com\n");
  const std::string binary = (dir / "binary").string();
  // The length is passed so that the string holds exactly these two control bytes.
  WriteText(dir / "binary" / "lumigram" / "lumigram.conf", std::string("\x01\x02", 2));
  const QString longName = QString(101, 'a');
  // Hides the function of the same name within this test: paths are already joined with text here,
  // so plain strings are what has to be converted.
  const auto Q = [](const std::string& text) { return QString::fromStdString(text); };

  // The order matters for the French and Polish cases, which share the folder out: the Polish dry
  // run expects a card still to be painted, so the refused run before it must have painted none.
  struct Case {
    QString language;
    QStringList args;
    std::string config;  // XDG_CONFIG_HOME; empty: none
    int status;
    std::string said;    // in standard error, or standard output where it is the dry run's list
  } cases[] = {
      {"de", {"--batch", Q((dir / "none.txt").string())}, "", 1,
       "lumigram-card: die Stapeldatei " + (dir / "none.txt").string() + " kann nicht gelesen werden: "},
      {"es", {"--batch", Q(list), "--out", Q((dir / "cards").string())}, "", 1,
       list + ":1: " + (dir / "cards" / "001-Ann.png").string() +
           " estorba y no es un archivo de tarjeta; muévelo a otro sitio, o --force lo reemplaza"},
      {"fr", {"--batch", Q(list), "--out", Q((dir / "out").string()), "--send"}, noServer, 1,
       "lumigram-card: --send a besoin d’un serveur de messagerie : aucun smtp/host n’est réglé dans " + noServer +
           "/lumigram/lumigram.conf."},
      {"pl", {"--batch", Q(list), "--out", Q((dir / "out").string()), "--send", "--dry-run"}, sending, 0,
       "1: " + (dir / "out" / "001-Ann.png").string() +
           " do ann@example.com (kartka do namalowania), wiadomość: (brak)\n"},
      {"pt_BR", {"--batch", Q(list), "--out", Q((dir / "out").string()), "--send"}, binary, 1,
       "O arquivo de configurações de e-mail " + binary + "/lumigram/lumigram.conf não é um arquivo de texto."},
      {"nl", {longName, "b"}, "", 2,
       "lumigram-card: de twee namen samen zijn langer dan 100 tekens; maak ze korter\n"},
      {"it", {"--film", Q((dir / "card.gif").string()), "Mary"}, "", 2,
       "impossibile scrivere il filmato " + (dir / "card.gif").string() +
           ": un filmato è .mp4 (H.264) o .webp (WebP animato)\n"},
  };
  for (const Case& c : cases) {
    // LANG names a UTF-8 locale without a language, which leaves the choice to LANGUAGE and lets
    // accented letters through.
    QMap<QString, QString> environment{{"LANGUAGE", c.language}, {"LANG", "C.UTF-8"}};
    environment.insert("XDG_CONFIG_HOME", c.config.empty() ? QString("/nonexistent") : Q(c.config));
    const Outcome run = RunInLanguage(c.args, environment);
    EXPECT_EQ(run.status, c.status) << c.language.toStdString() << ": " << run.err;
    // Searches both streams joined, since the dry run prints its list on standard output and the
    // refusals go to standard error.
    EXPECT_NE((run.err + run.out).find(c.said), std::string::npos)
        << c.language.toStdString() << ": " << run.err << run.out;
  }
}

}  // namespace
}  // namespace lumigram
