// lumigram-card, run as a user runs it.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

#include "platform/image_file.h"

namespace lumigram {
namespace {

struct Outcome {
  int status = -1;
  std::string out, err;
};

Outcome RunCard(const QStringList& args, const QString& home = QString()) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  if (!home.isEmpty()) env.insert("HOME", home);
  process.setProcessEnvironment(env);
  process.start(LUMIGRAM_CARD_BIN, args);
  process.waitForFinished(120000);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

std::filesystem::path P(const QTemporaryDir& d) { return d.path().toStdString(); }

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
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names.size(), 2u);
  EXPECT_TRUE(std::regex_match(names[0], std::regex("GREETINGS[0-9]{14}\\.bmp"))) << names[0];
  EXPECT_EQ(names[1], "paleta00.jpg");
  const Raster card = LoadPicture(P(dir) / "cards" / names[0]);
  EXPECT_EQ(card.width, 800);
  EXPECT_EQ(card.height, 600);
}

TEST(CommandLine, default_folder_is_wimgx_in_home) {
  QTemporaryDir home;
  ASSERT_EQ(RunCard({"Ann"}, home.path()).status, 0);
  EXPECT_TRUE(std::filesystem::exists(P(home) / "wimgx" / "paleta00.jpg"));
}

TEST(CommandLine, output_file_and_layers) {
  QTemporaryDir dir;
  const Outcome run =
      RunCard({"--folder", dir.path(), "-o", dir.path() + "/card.png", "--layers", dir.path(), "Mary", "John"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::ifstream png(P(dir) / "card.png", std::ios::binary);
  char magic[4] = {};
  png.read(magic, 4);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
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
  EXPECT_EQ(LoadPicture(P(dir) / "again.bmp"), LoadPicture(P(dir) / "Picture6.bmp"));
}

TEST(CommandLine, unwritable_folder_exits_1_naming_the_file_and_leaves_no_partial_file) {
  QTemporaryDir dir;
  { std::ofstream(P(dir) / "plain-file") << "x"; }
  const Outcome run = RunCard({"--folder", dir.path() + "/plain-file/wimgx", "Mary", "John"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("paleta00.jpg"), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;

  const Outcome out = RunCard({"--folder", dir.path(), "-o", dir.path() + "/missing/card.png", "Mary", "John"});
  EXPECT_EQ(out.status, 1);
  EXPECT_NE(out.err.find("card.png"), std::string::npos) << out.err;
  for (const auto& entry : std::filesystem::directory_iterator(P(dir))) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "plain-file" || name == "paleta00.jpg") << "left behind: " << name;
  }
}

}  // namespace
}  // namespace lumigram
