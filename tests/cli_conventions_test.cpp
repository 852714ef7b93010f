// SPDX-License-Identifier: GPL-3.0-or-later
// lumigram-card as its users expect a command to behave: GNU's --help and
// --version, usage errors, the output file's format, standard output, names
// that start with '-' or are not UTF-8, a batch run again.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/trig/trig.h"
#include "tests/terminal_run.h"

// Runs the built lumigram-card and lumigram programs as child processes and judges them only by
// what a user could see: exit status, standard output, standard error and the files left behind.
// RunProgram starts a child with captured streams and returns an Outcome. RunCard does so for
// lumigram-card, and RunOnTerminal takes its place where the behaviour depends on a terminal. The
// tests keep their files in temporary folders of their own. Many pair a run that must succeed with
// one that must fail, so that a check cannot pass for the wrong reason.
extern char** environ;

namespace lumigram {
namespace {

using testing::RunOnTerminal;

// The status stays -1 when the child could not be started or was ended by a signal, so a
// comparison with an expected 0, 1 or 2 then fails.
struct Outcome {
  int status = -1;
  std::string out, err;
};

// Reads in binary mode, so image bytes compare exactly. A file that cannot be opened gives an
// empty string, the same as an empty file.
std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Runs the program with the arguments as raw bytes; env: NAME=VALUE pairs
// added to this process's environment.
Outcome RunProgram(const char* program, const std::vector<std::string>& args, const std::vector<std::string>& env) {
  // Removed with its files when the function returns, which is after the returned Outcome has read
  // both of them.
  const QTemporaryDir capture;
  const std::string out = capture.path().toStdString() + "/out", err = capture.path().toStdString() + "/err";
  // The child carries these out before the program runs. Standard input is at its end from the
  // start, so nothing can wait for typing. Output goes to files instead of pipes, so a child that
  // writes a lot cannot block while this process only waits for it.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // The caller's pairs go in ahead of the inherited ones: with TMPDIR=/x passed, the child's list
  // holds that entry first and this process's own TMPDIR later.
  std::vector<std::string> environment(env);
  for (char** e = environ; *e != nullptr; ++e) environment.emplace_back(*e);  // the first of a name wins
  std::vector<char*> envp, argv{const_cast<char*>(program)};
  // Pointers are taken only once environment has stopped growing, because a reallocation would
  // move the strings and leave the pointers dangling. Both lists must end in a null pointer.
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t child = -1;
  int wait = 0;
  // The call returns an error number, not -1. On an error no child exists to wait for, and the
  // default Outcome reports status -1 with empty texts.
  if (posix_spawn(&child, program, &actions, nullptr, argv.data(), envp.data()) != 0) return {};
  posix_spawn_file_actions_destroy(&actions);
  // Waits without a time limit. The capture files are read only after this, when the child has
  // finished writing.
  waitpid(child, &wait, 0);
  return {WIFEXITED(wait) ? WEXITSTATUS(wait) : -1, FileBytes(out), FileBytes(err)};
}

// The statuses expected of lumigram-card throughout are 0 for success, 1 when the work itself
// fails (no program module, no temporary folder) and 2 when the request is refused (usage errors,
// a lane width the CPU lacks, a PNG to a terminal).
Outcome RunCard(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
  return RunProgram(LUMIGRAM_CARD_BIN, args, env);
}

// The line ends are dropped, and a final one adds no empty line: "a\nb\n" gives two lines, while
// "a\n\nb" gives three.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Every file below root, relative to it.
std::set<std::string> FilesBelow(const std::filesystem::path& root) {
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    // Folders are listed as well as files, so a stray empty folder also shows up in a comparison.
    // The root itself is not listed, and the set makes the order of the directory irrelevant.
    files.insert(entry.path().lexically_relative(root).string());
  }
  return files;
}

// Joins plain bytes and makes no check of them, so a name that is not UTF-8 reaches the program
// unchanged.
std::string Path(const QTemporaryDir& dir, const std::string& name) { return dir.path().toStdString() + "/" + name; }

// Help wins over names and over --batch, whose f.txt need not exist. An unknown option ahead of it
// wins over help, so the last case expects an error instead.
TEST(GnuConventions, help_goes_to_standard_output_before_anything_else_on_the_line) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--help"}, {"-h"}, {"Mary", "--help"}, {"--help", "--batch", "f.txt", "Ann"}, {"--no-name", "x", "-h"}}) {
    const Outcome run = RunCard(args);
    const std::string line = args.front();
    if (line == "--no-name") {  // an unknown option is still an error
      EXPECT_EQ(run.status, 2);
      continue;
    }
    EXPECT_EQ(run.status, 0) << line;
    EXPECT_EQ(run.err, "") << line;
    EXPECT_TRUE(run.out.starts_with("Usage: lumigram-card [OPTION]... [--] FRIEND [YOURS]\n")) << run.out;
    // Fits a terminal of 80 columns: at most 79 bytes a line.
    for (const std::string& text : Lines(run.out)) EXPECT_LT(text.size(), 80u) << text;
    for (const char* option : {"--output FILE", "--folder DIR", "--layers DIR", "--quiet", "--seed", "--batch FILE",
                               "--me NAME", "--out DIR", "--format", "--force", "--jobs N", "--help", "--version"}) {
      EXPECT_NE(run.out.find(option), std::string::npos) << option;
    }
    // The test of usage errors expects --help-all to be refused, so the help must not offer it.
    EXPECT_EQ(run.out.find("--help-all"), std::string::npos);  // listed only what is there
    EXPECT_NE(run.out.find("comes after '--'"), std::string::npos);
    EXPECT_NE(run.out.find("man lumigram-card"), std::string::npos);
  }
}

TEST(GnuConventions, version_names_program_package_version_and_licence) {
  for (const char* option : {"--version", "-v"}) {
    const Outcome run = RunCard({option, "Mary"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(run.out);
    // Stops the test here when lines are missing, since the first three are indexed below.
    ASSERT_GE(lines.size(), 3u) << run.out;
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(lumigram-card \(Lumigram\) \d+\.\d+\.\d+)"))) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("Copyright (C) ")) << lines[1];
    EXPECT_EQ(lines[2], "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.");
  }
}

// The three quick answers must come with status 0 and an empty standard error although the
// platform is unusable. The card painted at the end is the counterpart: it shows that this
// platform name really does stop a run that needs Qt.
TEST(GnuConventions, help_version_and_seed_are_answered_before_qt_starts) {
  // A platform Qt cannot load: Qt's start would end the program.
  const std::vector<std::string> noPlatform = {"QT_QPA_PLATFORM=no-such-platform"};
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--help"}, {"--version"}, {"--seed", "Mary", "John"}}) {
    const Outcome run = RunCard(args, noPlatform);
    EXPECT_EQ(run.status, 0) << args[0] << ": " << run.err;
    EXPECT_EQ(run.err, "") << args[0];
    EXPECT_FALSE(run.out.empty()) << args[0];
  }
  // A card starts Qt (on the text's thread), so the platform is refused there.
  const QTemporaryDir dir;
  const Outcome card = RunCard({"--folder", dir.path().toStdString(), "-o", Path(dir, "c.png"), "Mary", "John"},
                               noPlatform);
  // The exact status is left open, because Qt ends the program here and not lumigram-card's own
  // error handling.
  EXPECT_NE(card.status, 0);
  EXPECT_NE(card.err.find("platform plugin"), std::string::npos) << card.err;
  EXPECT_FALSE(std::filesystem::exists(Path(dir, "c.png")));
}

// The libraries the dynamic loader maps for program before it runs
// (readelf's NEEDED entries); empty when readelf cannot read it.
std::vector<std::string> NeededLibraries(const char* program) {
  // Lists only what the file itself asks for, not what those libraries need in turn. If readelf is
  // not installed the output is empty, and so is the result.
  QProcess readelf;
  readelf.start("readelf", {"-d", program});
  readelf.waitForFinished(-1);
  std::vector<std::string> needed;
  const std::regex entry(R"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])");
  // Kept in a named string because the regex iterator points into it for as long as the loop runs.
  // A line ending in "Shared library: [libc.so.6]" yields "libc.so.6".
  const std::string dynamic = readelf.readAllStandardOutput().toStdString();
  for (std::sregex_iterator it(dynamic.begin(), dynamic.end(), entry), end; it != end; ++it) needed.push_back((*it)[1]);
  return needed;
}

// lumigram-card links no Qt library: --version starts none (the program
// module links them).
TEST(Launcher, lumigram_card_needs_no_qt_library) {
  const std::vector<std::string> needed = NeededLibraries(LUMIGRAM_CARD_BIN);
  // An empty list would let the loop below pass without having checked a single library.
  ASSERT_FALSE(needed.empty()) << "readelf -d " << LUMIGRAM_CARD_BIN << " lists no NEEDED entry";
  for (const std::string& library : needed) EXPECT_FALSE(library.starts_with("libQt")) << library;
}

// lumigram-card alone in a folder, its program module missing or broken: the
// version alone is answered all the same; anything else names the module,
// the loader's reason and the way out, with status 1, and writes nothing.
TEST(Launcher, without_its_program_module_only_the_version_is_answered) {
  // The launcher is copied into a bin folder under a temporary root, and the module path is built
  // from the same root. LUMIGRAM_MODULE_DIR has to be a relative path: joined with an absolute
  // one, the root would be dropped, and the cases below would write and remove files outside the
  // temporary folder.
  const QTemporaryDir dir;
  const std::filesystem::path root = dir.path().toStdString(), bin = root / "bin", modules = root / LUMIGRAM_MODULE_DIR;
  std::filesystem::create_directories(bin);
  std::filesystem::copy_file(LUMIGRAM_CARD_BIN, bin / "lumigram-card");
  const std::string alone = (bin / "lumigram-card").string();
  const std::string module = (modules / std::filesystem::path(LUMIGRAM_CARD_PROGRAM).filename()).string();
  // Taken from the launcher in its usual place; the lone copy must print exactly the same text.
  const std::string version = RunCard({"--version"}).out;
  ASSERT_FALSE(version.empty());
  // One way to break the module. The cases build on each other in the order listed: the first
  // leaves nothing there, the second makes the folder and a file of 4096 '#' characters, and the
  // third replaces that file with a real library that lacks the entry point.
  struct Broken {
    const char* what;
    std::function<void()> make;  // puts the broken module in place
    const char* reason;          // in the loader's words
  };
  const std::vector<Broken> cases = {
      {"missing", [] {}, "cannot open shared object file"},
      {"no library",
       [&] {
         std::filesystem::create_directories(modules);
         std::ofstream(module) << std::string(4096, '#');
       },
       "invalid ELF header"},
      {"another module",
       [&] {
         // The copy below throws if its target exists, so the file from the case before has to go
         // first.
         std::filesystem::remove(module);
         std::filesystem::copy_file(LUMIGRAM_MP4_MODULE, module);
       },
       "is not this version's: it has no lumigram_card_main"},
  };
  for (const Broken& broken : cases) {
    broken.make();
    // Only the option on its own is answered without the module. The argument lists further down
    // include --version followed by a name, which needs the module and therefore fails.
    for (const char* option : {"--version", "-v"}) {
      const Outcome run = RunProgram(alone.c_str(), {option}, {});
      EXPECT_EQ(run.status, 0) << broken.what << ": " << run.err;
      EXPECT_EQ(run.out, version) << broken.what;
      EXPECT_EQ(run.err, "") << broken.what;
    }
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"-o", (root / "card.png").string(), "Mary", "John"}, {"--version", "Mary"}, {"--help"}}) {
      const Outcome run = RunProgram(alone.c_str(), args, {});
      EXPECT_EQ(run.status, 1) << broken.what << ": " << args[0];
      EXPECT_EQ(run.out, "") << broken.what << ": " << args[0];
      // The full path has to be in the message, followed by a space and then the reason, so the
      // user can see which file to look for.
      EXPECT_TRUE(run.err.starts_with("lumigram-card: the program module " + module + " ")) << run.err;
      EXPECT_NE(run.err.find(broken.reason), std::string::npos) << run.err;
      EXPECT_TRUE(run.err.ends_with(". Reinstall Lumigram\n")) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(root / "card.png")) << broken.what;
  }
}

// Every lane width of the sines gives the same card; one this CPU lacks is
// refused before anything is painted (on a CPU with every width, none is).
TEST(GnuConventions, every_lane_width_paints_the_same_card_and_one_the_cpu_lacks_is_refused) {
  // The year is fixed so that every run paints the same card whatever the date, and "-o -" brings
  // the PNG back in Outcome::out for a comparison byte by byte.
  const std::vector<std::string> card = {"--year", "2026", "-o", "-", "Mary", "John"};
  // The reference is the card painted when this test asks for no particular lane width.
  const Outcome chosen = RunCard(card);
  ASSERT_EQ(chosen.status, 0) << chosen.err;
  for (TrigLanes lanes : {TrigLanes::kScalar, TrigLanes::kSse2, TrigLanes::kAvx2, TrigLanes::kAvx512, TrigLanes::kSimd128}) {
    const std::string name(TrigLanesName(lanes));
    const Outcome run = RunCard(card, {std::string(kTrigLanesVariable) + "=" + name});
    // Asked in this process, which runs on the same machine as the child, so both should agree on
    // what the CPU can do.
    if (TrigLanesSupported(lanes)) {
      EXPECT_EQ(run.status, 0) << name << ": " << run.err;
      // Comparing inside EXPECT_TRUE keeps a failure from printing two whole PNG files.
      EXPECT_TRUE(run.out == chosen.out) << name;
    } else {
      EXPECT_EQ(run.status, 2) << name;
      EXPECT_EQ(run.out, "") << name;
      EXPECT_TRUE(run.err.starts_with("lumigram-card: " + std::string(kTrigLanesVariable) + "=" + name +
                                      ": this CPU cannot run"))
          << run.err;
    }
  }
}

TEST(GnuConventions, the_window_answers_help_and_version_without_a_display) {
  // An empty DISPLAY and no platform: without the two options it would say
  // there is no display.
  const std::vector<std::string> noDisplay = {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="};
  const Outcome help = RunProgram(LUMIGRAM_BIN, {"--help"}, noDisplay);
  EXPECT_EQ(help.status, 0) << help.err;
  EXPECT_EQ(help.err, "");
  EXPECT_TRUE(help.out.starts_with("Usage: lumigram [OPTION]\n")) << help.out;
  EXPECT_NE(help.out.find("man lumigram"), std::string::npos);
  // In the desktop's language, still without a display.
  std::vector<std::string> dutch = noDisplay;
  dutch.push_back("LANGUAGE=nl");
  const Outcome hulp = RunProgram(LUMIGRAM_BIN, {"--help"}, dutch);
  EXPECT_EQ(hulp.status, 0) << hulp.err;
  EXPECT_EQ(hulp.err, "");
  EXPECT_TRUE(hulp.out.starts_with("Gebruik: lumigram [OPTIE]\n")) << hulp.out;
  const Outcome version = RunProgram(LUMIGRAM_BIN, {"-v"}, noDisplay);
  EXPECT_EQ(version.status, 0) << version.err;
  EXPECT_TRUE(std::regex_search(version.out, std::regex(R"(^lumigram \(Lumigram\) \d+\.\d+\.\d+\n)"))) << version.out;
  const std::string card = RunCard({"--version"}).out;
  // The first lines name different programs, so the comparison starts at the first line end and
  // covers all that follows.
  EXPECT_EQ(version.out.substr(version.out.find('\n')), card.substr(card.find('\n')));  // the same licence
  // The counterpart without an option: the same environment does stop the window from opening, in
  // English here and in Dutch below.
  EXPECT_NE(RunProgram(LUMIGRAM_BIN, {}, noDisplay).err.find("no display"), std::string::npos);
  EXPECT_TRUE(RunProgram(LUMIGRAM_BIN, {}, dutch).err.starts_with("lumigram: geen beeldscherm om het venster op te openen"));
}

// An unknown option is named as typed, with the way to give a name that
// starts with '-'; messages send the user to the manual, never to the README.
TEST(GnuConventions, unknown_option_is_named_with_the_way_out) {
  // Short options are read letter by letter, so "-Ann" fails at its first letter and the message
  // names '-A', not the whole word.
  const Outcome shortOption = RunCard({"-Ann", "John"});
  EXPECT_EQ(shortOption.err,
            "lumigram-card: unknown option '-A'; a name that starts with '-' goes after '--'\n"
            "Try 'lumigram-card --help'.\n");
  const Outcome longOption = RunCard({"--frobnicate", "John"});
  EXPECT_NE(longOption.err.find("unknown option '--frobnicate'"), std::string::npos) << longOption.err;
  const QTemporaryDir config;
  const std::string conf = config.path().toStdString() + "/lumigram/lumigram.conf";
  std::filesystem::create_directories(std::filesystem::path(conf).parent_path());
  // The stream is a temporary, so the file is written and closed by the end of the statement,
  // before the program reads it. The section holds no settings, so --send has no server to use and
  // must say where to read about it.
  std::ofstream(conf) << "[smtp]\n";
  std::ofstream(config.path().toStdString() + "/list.tsv") << "Ann\tMe\tann@example.org\n";
  const Outcome send = RunCard({"--batch", config.path().toStdString() + "/list.tsv", "--send"},
                               {"XDG_CONFIG_HOME=" + config.path().toStdString()});
  EXPECT_NE(send.err.find("man lumigram"), std::string::npos) << send.err;
  EXPECT_EQ(send.err.find("README"), std::string::npos) << send.err;
}

// Without a runtime folder (XDG_RUNTIME_DIR empty) no word of Qt's joins
// ours: every line of standard error is the program's own.
TEST(GnuConventions, without_a_runtime_folder_every_line_is_ours) {
  // The three runs take different ways out: a card saved in a folder that does not exist yet, a
  // folder that cannot be made under /proc, and a film name with a refused extension. Only the
  // lines of standard error are judged, so a silent run passes too.
  const QTemporaryDir dir;
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--folder", Path(dir, "cards"), "Mary", "John"},
        std::vector<std::string>{"--folder", "/proc/no-such-folder", "Mary"},
        std::vector<std::string>{"--film", Path(dir, "film.avi"), "Mary"}}) {
    const Outcome run = RunCard(args, {"XDG_RUNTIME_DIR="});
    std::istringstream lines(run.err);
    for (std::string line; std::getline(lines, line);) {
      EXPECT_TRUE(line.starts_with("lumigram-card: ") || line.starts_with("Try 'lumigram-card --help'.")) << line;
    }
  }
}

// A film made on a terminal ends with what it wrote, after its progress bar;
// --quiet leaves that out.
TEST(GnuConventions, film_on_a_terminal_says_what_it_wrote) {
  // The message must be the last thing on the terminal. Before it come a carriage return and
  // ESC[K, which clear the line that held the progress bar. The optional '\r' before the line end
  // allows for a terminal that turns "\n" into "\r\n".
  const QTemporaryDir dir;
  const std::string film = Path(dir, "mary.mp4");
  int status = -1;
  const std::string seen = RunOnTerminal(LUMIGRAM_CARD_BIN, {"--film", film, "--film-seconds", "3", "Mary", "John"}, &status);
  EXPECT_EQ(status, 0) << seen;
  EXPECT_TRUE(std::regex_search(seen, std::regex("\\r\\x1b\\[KWrote " + film + " \\([0-9]+ kB, 3 s\\)\\r?\\n$"))) << seen;
  const std::string quiet = RunOnTerminal(LUMIGRAM_CARD_BIN, {"-q", "--film", film, "--film-seconds", "3", "Mary"}, &status);
  EXPECT_EQ(status, 0) << quiet;
  EXPECT_EQ(quiet.find("Wrote"), std::string::npos) << quiet;
}

// Covers missing and surplus names, unknown options, options that do not go together, refused file
// extensions and bytes that are not UTF-8. The two long names are 60 and 41 characters, 101
// together. "Jo\xC3" ends in the first byte of a two-byte character whose second byte never comes.
TEST(GnuConventions, every_usage_error_is_status_2_and_ends_with_the_help_hint) {
  const QTemporaryDir dir;
  const std::vector<std::vector<std::string>> lines = {
      {},
      {"a", "b", "c"},
      {"--help-all"},
      {"--help-all", "Mary"},
      {"--no-such-option", "a"},
      {"-Ann"},  // a name that starts with '-' without '--'
      {std::string(60, 'x'), std::string(41, 'y')},
      {"-o", Path(dir, "card.gif"), "Mary"},
      {"-o", Path(dir, "card"), "Mary"},
      {"-o", Path(dir, "card.png.txt"), "Mary"},
      {"--me", "Me", "Ann"},
      {"--batch", "f.txt", "Ann"},
      {"--batch", "f.txt", "--quiet"},
      {"--batch", "f.txt", "--format", "gif"},
      {"\xFF", "John"},
      {"Mary", "Jo\xC3"},
      {"--batch", "f.txt", "--me", "M\xE9lanie"},  // Latin-1, not UTF-8
      {"-o", Path(dir, "card\xE9.png"), "Mary"},   // a file name that is not UTF-8 either
      {"--film", Path(dir, "x.avi"), "Mary"},
  };
  for (const std::vector<std::string>& args : lines) {
    // Names the failing command line in the messages, since the loop runs many of them.
    std::string shown;
    for (const std::string& arg : args) shown += arg + " ";
    const Outcome run = RunCard(args);
    EXPECT_EQ(run.status, 2) << shown;
    EXPECT_EQ(run.out, "") << shown;
    EXPECT_TRUE(run.err.starts_with("lumigram-card: ")) << shown << run.err;
    EXPECT_TRUE(run.err.ends_with("\nTry 'lumigram-card --help'.\n")) << shown << run.err;
  }
  // Several of these lines name an output file in this folder, so finding it empty shows that they
  // were refused before anything was created.
  EXPECT_TRUE(FilesBelow(dir.path().toStdString()).empty());
  EXPECT_NE(RunCard({"-o", "card.gif", "Mary"}).err.find("ending in .png, .jpg (or .jpeg) or .bmp"), std::string::npos);
  EXPECT_NE(RunCard({"\xFF"}).err.find("FRIEND is not UTF-8"), std::string::npos);
  EXPECT_NE(RunCard({"Ann", "\xFF"}).err.find("YOURS is not UTF-8"), std::string::npos);
}

TEST(CommandLineNames, a_name_that_starts_with_a_dash_comes_after_two_dashes) {
  // After "--" every word is a name, even one with two dashes. "-Ann-" and "--John" join to
  // "-Ann---John", so both runs must print the same seed. The last comparison shows that the
  // dashes and the second name are not lost on the way.
  const Outcome dashed = RunCard({"--seed", "--", "-Ann-", "--John"});
  EXPECT_EQ(dashed.status, 0) << dashed.err;
  EXPECT_EQ(dashed.out, RunCard({"--seed", "--", "-Ann---John"}).out);  // the seed of the two names joined
  EXPECT_NE(dashed.out, RunCard({"--seed", "Ann"}).out);
  // Names that look like Qt's own options are names too.
  for (const char* name : {"-reverse", "-platform", "-style", "-display", "-qwindowgeometry"}) {
    // Qt takes options it knows out of a program's arguments, and a name spelled like one would
    // vanish with them. The seed then would be that of "John" alone.
    const Outcome qtLike = RunCard({"--seed", "--", name, "John"});
    EXPECT_EQ(qtLike.status, 0) << name << qtLike.err;
    EXPECT_EQ(qtLike.out, RunCard({"--seed", "--", std::string(name) + "John"}).out) << name;
  }
  const QTemporaryDir dir;
  // Unlike --seed, painting a card does start Qt, which could read these two names as its option
  // -platform with the value John.
  EXPECT_EQ(RunCard({"-o", Path(dir, "card.png"), "--", "-platform", "John"}).status, 0);
  // Names whose characters take two or three bytes in UTF-8 must be accepted; the seed itself is
  // not checked.
  const Outcome unicode = RunCard({"--seed", "Łukasz", "山田"});
  EXPECT_EQ(unicode.status, 0) << unicode.err;
}

// Capital letters in the extension count the same as small ones. Each card stays in the folder
// after its own checks, because the PNG, BMP and JPEG are compared with each other further down.
TEST(OutputFile, the_extension_chooses_the_format) {
  const QTemporaryDir dir;
  struct Case {
    const char* file;
    const char* magic;  // the format's first bytes
    const char* qtFormat;
  } cases[] = {
      {"card.png", "\x89PNG", "PNG"},      {"card.PNG", "\x89PNG", "PNG"}, {"card.jpg", "\xFF\xD8\xFF", "JPEG"},
      {"card.jpeg", "\xFF\xD8\xFF", "JPEG"}, {"card.JPG", "\xFF\xD8\xFF", "JPEG"}, {"card.bmp", "BM", "BMP"},
  };
  for (const Case& c : cases) {
    const Outcome run = RunCard({"-o", Path(dir, c.file), "Mary", "John"});
    ASSERT_EQ(run.status, 0) << c.file << run.err;
    EXPECT_EQ(run.out, "") << c.file;
    const std::string bytes = FileBytes(Path(dir, c.file));
    EXPECT_TRUE(bytes.starts_with(c.magic)) << c.file;
    const QImage image(QString::fromStdString(Path(dir, c.file)), c.qtFormat);
    EXPECT_EQ(image.size(), QSize(800, 600)) << c.file;
  }
  // The lossless ones hold the same pixels; the JPEG is close to them (quality 95).
  const QImage png(QString::fromStdString(Path(dir, "card.png")), "PNG");
  // Both are brought to the same pixel layout first, so only the colours are compared and not how
  // each format stores them.
  EXPECT_EQ(png.convertToFormat(QImage::Format_RGB888),
            QImage(QString::fromStdString(Path(dir, "card.bmp")), "BMP").convertToFormat(QImage::Format_RGB888));
  const QImage jpeg = QImage(QString::fromStdString(Path(dir, "card.jpg")), "JPEG").convertToFormat(QImage::Format_RGB888);
  const QImage exact = png.convertToFormat(QImage::Format_RGB888);
  double error = 0;
  for (int y = 0; y < 600; ++y) {
    // Goes through each row byte by byte, three to a pixel. With 800 × 600 × 3 = 1,440,000
    // samples, a mean below 8 means a summed difference below 11,520,000.
    for (int x = 0; x < 800 * 3; ++x) error += std::abs(jpeg.constScanLine(y)[x] - exact.constScanLine(y)[x]);
  }
  EXPECT_LT(error / (800 * 600 * 3), 8.0);  // mean error of a channel, of 255: the same card
  QProcess identify;  // ImageMagick reads the quality back from the quantization tables
  identify.start("identify", {"-format", "%Q", QString::fromStdString(Path(dir, "card.jpg"))});
  // Also fails when identify is not installed, so ImageMagick is required for this test and its
  // absence does not skip it.
  ASSERT_TRUE(identify.waitForFinished(30000));
  EXPECT_EQ(identify.readAllStandardOutput().toStdString(), "95");
}

// RunCard's standard output is a plain file, so the PNG is written there and must equal the one
// saved by name. Only the run on a terminal is refused, with status 2.
TEST(OutputFile, dash_writes_png_to_standard_output_but_never_to_a_terminal) {
  const QTemporaryDir dir;
  ASSERT_EQ(RunCard({"-o", Path(dir, "card.png"), "Mary", "John"}).status, 0);
  const Outcome piped = RunCard({"-o", "-", "Mary", "John"});
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(piped.err, "");
  EXPECT_TRUE(piped.out == FileBytes(Path(dir, "card.png")));

  int status = -1;
  const std::string seen = RunOnTerminal(LUMIGRAM_CARD_BIN, {"-o", "-", "Mary", "John"}, &status);
  EXPECT_EQ(status, 2);
  EXPECT_NE(seen.find("will not write a PNG to a terminal"), std::string::npos) << seen;
  EXPECT_EQ(seen.find("PNG\r\n"), std::string::npos);  // no image bytes came out
}

TEST(OutputFile, touches_nothing_but_the_file_even_with_an_output_folder_that_cannot_be_written) {
  const QTemporaryDir home, temp, out;
  // With a plain file in the way, an attempt to make the output folder of that name would fail.
  // The run has to succeed, so -o must not need that folder.
  std::ofstream(Path(home, "wimgx")) << "a plain file where the output folder would be";
  const std::vector<std::string> env = {"HOME=" + home.path().toStdString(), "TMPDIR=" + temp.path().toStdString()};
  const Outcome run = RunCard({"-o", Path(out, "card.png"), "--layers", out.path().toStdString(), "Mary", "John"}, env);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out + run.err, "");
  EXPECT_EQ(FilesBelow(home.path().toStdString()), std::set<std::string>{"wimgx"});
  // Other programs' libraries may leave files here, so only names with the program's own prefix
  // count as left behind.
  for (const std::string& left : FilesBelow(temp.path().toStdString())) {
    EXPECT_FALSE(left.starts_with("lumigram-card-")) << left;  // the private strip folder is gone
  }
  // The card and the six layers make seven entries. The sets must be equal, so an extra file or
  // folder fails the test as much as a missing one.
  std::set<std::string> written = {"card.png"};
  for (int k = 1; k <= 6; ++k) written.insert("Picture" + std::to_string(k) + ".bmp");
  EXPECT_EQ(FilesBelow(out.path().toStdString()), written);
  // No private folder can be made: nothing is written, and the message says
  // what to do.
  std::ofstream(Path(temp, "plain")) << "not a folder";
  // TMPDIR now names a plain file, in which no folder can be made. This is a failure of the work
  // and not of the command line, hence status 1 and not 2.
  const Outcome noTemp = RunCard({"-o", Path(out, "other.png"), "Mary"}, {"TMPDIR=" + Path(temp, "plain")});
  EXPECT_EQ(noTemp.status, 1);
  EXPECT_NE(noTemp.err.find("cannot make a temporary folder for the palette strip"), std::string::npos) << noTemp.err;
  EXPECT_NE(noTemp.err.find("set TMPDIR"), std::string::npos) << noTemp.err;
  EXPECT_FALSE(std::filesystem::exists(Path(out, "other.png")));
  // The same card as one saved in the output folder.
  const QTemporaryDir folder;
  const Outcome saved = RunCard({"--folder", folder.path().toStdString(), "Mary", "John"});
  ASSERT_EQ(saved.status, 0) << saved.err;
  const QImage card(QString::fromStdString(Path(out, "card.png")), "PNG");
  // Standard output holds the saved card's path and a line end; the last character is cut off to
  // get the path.
  const QImage again(QString::fromStdString(saved.out.substr(0, saved.out.size() - 1)), "BMP");
  EXPECT_EQ(card.convertToFormat(QImage::Format_RGB888), again.convertToFormat(QImage::Format_RGB888));
}

TEST(SavedCard, its_path_is_one_line_on_standard_output_unless_quiet) {
  const QTemporaryDir folder;
  const Outcome run = RunCard({"--folder", folder.path().toStdString(), "Mary", "John"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // The whole output has to match, so a second line or any other word beside the path fails.
  EXPECT_TRUE(std::regex_match(run.out, std::regex(folder.path().toStdString() + "/GREETINGS[0-9]{14}\\.bmp\n")))
      << run.out;
  EXPECT_TRUE(std::filesystem::is_regular_file(run.out.substr(0, run.out.size() - 1)));

  for (const char* quiet : {"--quiet", "-q"}) {
    const QTemporaryDir other;
    const Outcome silent = RunCard({quiet, "--folder", other.path().toStdString(), "Ann"});
    EXPECT_EQ(silent.status, 0) << silent.err;
    EXPECT_EQ(silent.out + silent.err, "");
    // --quiet silences the path but still saves the card.
    EXPECT_EQ(FilesBelow(other.path().toStdString()).size(), 2u);  // the card and its strip
  }
}

// Runs the same batch three times over one folder: all six painted, then only what is missing,
// then all again with --force.
TEST(BatchAgain, cards_already_there_are_skipped_and_force_paints_them_again) {
  const QTemporaryDir root;
  std::ofstream(Path(root, "friends.txt")) << "Ann\nBob\nCy\nDee\nEd\nFay\n";
  const std::vector<std::string> batch = {"--batch", Path(root, "friends.txt"), "--out", Path(root, "out")};
  const Outcome first = RunCard(batch);
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_NE(first.err.find("6 cards written to "), std::string::npos) << first.err;
  // Kept to show at the end that painting the card again gives the same bytes.
  const std::string bob = FileBytes(Path(root, "out/002-Bob.png"));

  std::filesystem::remove(Path(root, "out/003-Cy.png"));
  std::filesystem::remove(Path(root, "out/006-Fay.png"));
  // Two of the six cards are gone and this one is no longer an image, yet it counts as present. A
  // card is skipped because its file exists, not for what it holds, which gives 4 skipped and 2
  // written.
  std::ofstream(Path(root, "out/001-Ann.png")) << "kept as it is";
  const Outcome again = RunCard(batch);
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_TRUE(std::regex_match(again.err, std::regex("4 skipped, 2 written to [^\n]*/out in [0-9.]+ s, [0-9.]+ "
                                                     "cards/s\n")))
      << again.err;
  EXPECT_EQ(FileBytes(Path(root, "out/001-Ann.png")), "kept as it is");
  // Exactly the six cards, with no temporary file left from either run.
  EXPECT_EQ(FilesBelow(Path(root, "out")).size(), 6u);

  std::vector<std::string> force(batch);
  force.push_back("--force");
  const Outcome forced = RunCard(force);
  EXPECT_EQ(forced.status, 0) << forced.err;
  EXPECT_NE(forced.err.find("6 cards written to "), std::string::npos) << forced.err;
  // The text put in place of Ann's card is gone, so --force replaced the file.
  EXPECT_TRUE(FileBytes(Path(root, "out/001-Ann.png")).starts_with("\x89PNG"));
  EXPECT_TRUE(FileBytes(Path(root, "out/002-Bob.png")) == bob);
}

// The last argument of RunOnTerminal names the terminal type, which has no way to redraw a line.
// The progress must then be left out, but the closing message must still appear.
TEST(BatchAgain, no_bar_is_drawn_on_a_dumb_terminal) {
  const QTemporaryDir root;
  std::ofstream(Path(root, "friends.txt")) << "Ann\nBob\n";
  int status = -1;
  const std::string seen =
      RunOnTerminal(LUMIGRAM_CARD_BIN, {"--batch", Path(root, "friends.txt"), "--out", Path(root, "out")}, &status, "dumb");
  EXPECT_EQ(status, 0) << seen;
  // A bar redraws itself with a bare '\r'. One before the first line end would make the left
  // position smaller than the right, and the two would differ.
  EXPECT_EQ(seen.find('\r'), seen.find("\r\n")) << seen;  // no carriage return but those of line ends
  // Escape sequences such as ESC[K contain this bracket, so its absence rules them out too.
  EXPECT_EQ(seen.find('['), std::string::npos) << seen;
  EXPECT_NE(seen.find("2 cards written to "), std::string::npos) << seen;
}

}  // namespace
}  // namespace lumigram
