// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the card: real files in a temporary output folder, read back by
// ImageMagick rather than by our own loader.
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <thread>

#include "card/card.h"
#include "painting/pipeline.h"
#include "output/save_card.h"
#include "platform/qt/image_file.h"
#include "tests/output_support.h"
#include "harness/scripted_runtime.h"

namespace lumigram {
namespace {

using testing::Q;
using testing::RunTool;
using testing::ScriptedRuntime;
using testing::TempFolder;

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file as ImageMagick decodes it, in our packed colours.
Raster DecodedByImageMagick(const std::filesystem::path& file) {
  const auto size = RunTool("identify", {"-format", "%w %h", Q(file)});
  EXPECT_EQ(size.exitCode, 0) << size.err.toStdString();
  int width = 0, height = 0;
  if (std::sscanf(size.out.constData(), "%d %d", &width, &height) != 2) return {};
  const auto rgb = RunTool("convert", {Q(file), "-depth", "8", "rgb:-"});
  EXPECT_EQ(rgb.exitCode, 0) << rgb.err.toStdString();
  if (rgb.out.size() != static_cast<qsizetype>(width) * height * 3) return {};
  Raster out(width, height, 0);
  const auto* p = reinterpret_cast<const unsigned char*>(rgb.out.constData());
  for (std::size_t k = 0; k < out.pixels.size(); ++k, p += 3) out.pixels[k] = p[0] | p[1] << 8 | p[2] << 16;
  return out;
}

class SaveTest : public ::testing::Test {
 protected:
  TempFolder folder;
  ScriptedRuntime runtime;
  Card card{runtime, nullptr, folder.path()};
};

TEST_F(SaveTest, WritesA24BitBmpOfTheCardThatOtherToolsRead) {
  card.imeslike = "GREETINGS20241224183005";
  testing::PaintSample(card.Picture6);

  SaveCard(card);

  const std::filesystem::path file = folder.path() / "GREETINGS20241224183005.bmp";
  const auto info = RunTool("identify", {"-format", "%m %w %h %[bit-depth] %[channels]", Q(file)});
  ASSERT_EQ(info.exitCode, 0) << info.err.toStdString();
  EXPECT_EQ(info.out.toStdString(), "BMP3 800 600 8 srgb") << "identify: " << info.out.toStdString();
  const std::string bytes = ReadBytes(file);
  ASSERT_GE(bytes.size(), 30u);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24) << "bits per pixel";
  EXPECT_TRUE(DecodedByImageMagick(file) == card.Picture6.Image());
}

TEST_F(SaveTest, TwoSavesOfOneCardWriteTheSameFile) {
  card.imeslike = "GREETINGS20241224183005";
  testing::PaintSample(card.Picture6);

  SaveCard(card);
  const std::string first = ReadBytes(SavedCardPath(card));
  SaveCard(card);

  EXPECT_EQ(ReadBytes(SavedCardPath(card)), first);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no stray temporary files";
}

TEST_F(SaveTest, BeforeAnyCardTheFileIsDotBmpAlone) {
  const std::filesystem::path output = folder.path() / "wimgx";
  Card fresh{runtime, nullptr, output};
  StartUp(fresh);

  SaveCard(fresh);

  EXPECT_EQ(SavedCardPath(fresh), output / ".bmp");
  EXPECT_TRUE(DecodedByImageMagick(output / ".bmp") == fresh.Picture6.Image());
}

// Paints the card of Mary and John from start-up, calling atYield(card) at
// every yield; returns the finished Picture6.
Raster PaintMaryJohn(const std::filesystem::path& folder, const std::function<void(Card&, int)>& atYield) {
  ScriptedRuntime runtime({"Mary", "John"});
  Card card{runtime, nullptr, folder};
  StartUp(card);
  runtime.onYield = [&] { atYield(card, runtime.yields); };
  NewCard(card);
  return card.Picture6.Image();
}

bool Shows(const Canvas& canvas, const Raster& image) {
  return std::equal(image.pixels.begin(), image.pixels.end(), canvas.Pixels());
}

TEST_F(SaveTest, SaveDuringPaintingHoldsTheCardAsFarAsPainted) {
  const Raster finished = PaintMaryJohn(folder.path(), [](Card&, int) {});
  // The last yield at which the card still lacks strokes of the finished one.
  int lastUnfinished = 0;
  PaintMaryJohn(folder.path(), [&](Card& c, int yield) {
    if (!Shows(c.Picture6, finished)) lastUnfinished = yield;
  });
  ASSERT_GT(lastUnfinished, 0);

  TempFolder saveFolder;
  std::optional<Raster> atSave;
  std::filesystem::path saved;
  const Raster done = PaintMaryJohn(folder.path(), [&](Card& c, int yield) {
    if (yield != lastUnfinished) return;
    c.folder = saveFolder.path();
    SaveCard(c);
    saved = SavedCardPath(c);
    atSave = c.Picture6.Image();
  });

  ASSERT_TRUE(atSave.has_value());
  EXPECT_FALSE(*atSave == finished);
  EXPECT_TRUE(DecodedByImageMagick(saved) == *atSave);
  EXPECT_TRUE(done == finished) << "saving must not disturb the painting";
}

// Makes the current process write as an ordinary user while it lives: as root
// a folder's missing write permission stops nothing.
class OrdinaryUser {
 public:
  OrdinaryUser() {
    if (geteuid() != 0) return;
    const passwd* nobody = getpwnam("nobody");
    if (nobody != nullptr && seteuid(nobody->pw_uid) == 0) switched_ = true;
  }
  ~OrdinaryUser() {
    if (switched_ && seteuid(0) != 0) std::abort();
  }
  bool ok() const { return switched_ || geteuid() != 0; }

 private:
  bool switched_ = false;
};

TEST_F(SaveTest, ReadOnlyFolderFailsAndLeavesTheEarlierFileIntact) {
  namespace fs = std::filesystem;
  // The folder must be reachable by the ordinary user, and not writable.
  fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  const fs::path output = folder.path() / "wimgx";
  Card writer{runtime, nullptr, output};
  fs::create_directory(output);
  writer.imeslike = "GREETINGS20241224183005";
  testing::PaintSample(writer.Picture6);
  SaveCard(writer);
  const std::string earlier = ReadBytes(SavedCardPath(writer));
  fs::permissions(output, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  writer.Picture6.SetBackColor(RGB(255, 255, 255));

  std::optional<FileError> failure;
  {
    OrdinaryUser user;
    if (!user.ok()) GTEST_SKIP() << "running as root and cannot switch to user nobody";
    try {
      SaveCard(writer);
    } catch (const FileError& error) {
      failure = error;
    }
  }

  ASSERT_TRUE(failure.has_value()) << "saving into a read-only folder must fail";
  // The name holds the earlier picture, so the changed card goes to the next.
  EXPECT_EQ(failure->file(), output / "GREETINGS20241224183005-2.bmp");
  EXPECT_FALSE(failure->reason().empty());
  EXPECT_EQ(ReadBytes(SavedCardPath(writer)), earlier);
  EXPECT_EQ(std::distance(fs::directory_iterator(output), {}), 1) << "no stray temporary files";
}

// Cards painted in the same second share a picture name: two windows pressing
// "new" at once, or a save of the card half painted and again finished.
TEST_F(SaveTest, ADifferentCardUnderTheSameNameGoesToTheNextFreeName) {
  card.imeslike = "GREETINGS20241224183005";
  Card other{runtime, nullptr, folder.path()};
  other.imeslike = card.imeslike;
  Card third{runtime, nullptr, folder.path()};
  third.imeslike = card.imeslike;
  testing::PaintSample(card.Picture6);
  other.Picture6.SetBackColor(RGB(255, 255, 255));
  third.Picture6.SetBackColor(RGB(0, 0, 255));

  const std::filesystem::path first = SaveCard(card);
  const std::filesystem::path second = SaveCard(other);
  const std::filesystem::path again = SaveCard(card);
  const std::filesystem::path last = SaveCard(third);

  EXPECT_EQ(first, folder.path() / "GREETINGS20241224183005.bmp");
  EXPECT_EQ(second, folder.path() / "GREETINGS20241224183005-2.bmp");
  EXPECT_EQ(again, first) << "the same card saved again keeps its file";
  EXPECT_EQ(last, folder.path() / "GREETINGS20241224183005-3.bmp");
  EXPECT_TRUE(LoadPicture(first) == card.Picture6.Image());
  EXPECT_TRUE(LoadPicture(second) == other.Picture6.Image());
  EXPECT_TRUE(LoadPicture(last) == third.Picture6.Image());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 3);
}

// Two windows saving different cards of one name at the same moment: each
// card ends up whole under a name of its own.
TEST_F(SaveTest, CardsSavedAtOnceUnderOneNameEachKeepAFile) {
  constexpr int kWindows = 8;
  std::vector<std::unique_ptr<Card>> cards;
  for (int k = 0; k < kWindows; ++k) {
    cards.push_back(std::make_unique<Card>(runtime, nullptr, folder.path()));
    cards.back()->imeslike = "GREETINGS20241224183005";
    cards.back()->Picture6.SetBackColor(RGB(k * 30, 0, 0));
  }
  std::vector<std::filesystem::path> saved(kWindows);
  std::vector<std::thread> savers;
  for (int k = 0; k < kWindows; ++k) savers.emplace_back([&, k] { saved[k] = SaveCard(*cards[k]); });
  for (std::thread& t : savers) t.join();

  EXPECT_EQ(std::set<std::filesystem::path>(saved.begin(), saved.end()).size(), std::size_t{kWindows});
  for (int k = 0; k < kWindows; ++k) EXPECT_TRUE(LoadPicture(saved[k]) == cards[k]->Picture6.Image()) << k;
}

}  // namespace
}  // namespace lumigram
