// SPDX-License-Identifier: GPL-3.0-or-later
// The first stages of a card: the name prompts and the seed, the palette strip,
// the base layer and the ring trails.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <memory>
#include <set>

#include "card/card.h"
#include "painting/pipeline.h"
#include "layers/base_layer.h"
#include "layers/trail_layer.h"
#include "palette/palette_strip.h"
#include "palette/personal_seed.h"
#include "platform/qt/image_file.h"
#include "platform/qt/text_renderer_qt.h"
#include "harness/scripted_runtime.h"

namespace lumigram {
namespace {

using testing::ScriptedRuntime;

// Gives each test a fresh temporary folder, deleted with the fixture, and a real text renderer. A
// test builds a Card over a ScriptedRuntime whose strings answer the name prompts in order, calls
// StartUp, and then runs either one stage (AskNamesAndSeed, PaintBaseLayer, PaintTrailLayer) or
// the whole of NewCard. It then compares canvases, random draws and files with values worked out
// in the test or painted by a second card.
class EngineTest : public ::testing::Test {
 protected:
  std::filesystem::path Folder() const { return dir_.path().toStdString(); }
  QTemporaryDir dir_;
  QtTextRenderer text_;
};

TEST_F(EngineTest, name_prompts_have_their_texts_and_places) {
  ScriptedRuntime rt({"Mary", "John"});
  Card card(rt, &text_, Folder());
  StartUp(card);
  AskNamesAndSeed(card);
  // Stops the test here if a prompt is missing, since the lines below index into asked.
  ASSERT_EQ(rt.asked.size(), 2u);
  EXPECT_EQ(rt.asked[0].prompt, "ENTER YOUR FRIEND'S NAME AND SURNAME\rCASE SENSITIVE (Mary not equal mary)");
  EXPECT_EQ(rt.asked[1].prompt, "ENTER YOUR NAME AND SURNAME\rCASE SENSITIVE (Mary not equal mary)");
  EXPECT_EQ(rt.asked[0].title, "");  // the program's own title
  EXPECT_EQ(rt.asked[0].where.x, 500);
  EXPECT_EQ(rt.asked[0].where.y, 3000);
  EXPECT_EQ(rt.asked[1].where.x, 500);
  EXPECT_EQ(rt.asked[1].where.y, 6000);
  EXPECT_EQ(card.t4, "Mary");
  EXPECT_EQ(card.t5, "John");
  EXPECT_EQ(card.t, "MaryJohn");
  // The codes count from 1: "MaryJohn" puts M (77) at 1 and the final n (110) at 8, and the entry
  // after the last letter is 0.
  EXPECT_EQ(card.codes[1], 77);
  EXPECT_EQ(card.codes[8], 110);
  EXPECT_EQ(card.codes[9], 0);
}

TEST_F(EngineTest, seeding_restarts_the_random_source_from_the_names_alone) {
  ScriptedRuntime rt({"Mary", "John"});
  Card card(rt, &text_, Folder());
  StartUp(card);
  card.rnd.Next();  // whatever was drawn before does not matter
  AskNamesAndSeed(card);
  RandomSource expected;
  expected.Seed(4403621);
  // Seeding and painting the strip both happen inside AskNamesAndSeed, so the replay must use up
  // the same 601 numbers before the two sources can agree. One draw more or fewer in the strip
  // shifts every later layer and fails here.
  for (int k = 0; k < 601; ++k) expected.Next();  // the strip's draws
  EXPECT_EQ(card.rnd.Next(), expected.Next());
}

// Two empty names are valid input: they join to "" and still give a fixed seed, so a cancelled
// card is as repeatable as a named one.
TEST_F(EngineTest, cancel_twice_seeds_from_two_empty_names) {
  ScriptedRuntime rt;  // no answers: every box is cancelled
  Card card(rt, &text_, Folder());
  StartUp(card);
  AskNamesAndSeed(card);
  EXPECT_EQ(card.t, "");
  RandomSource expected;
  expected.Seed(4396645);
  for (int k = 0; k < 601; ++k) expected.Next();
  EXPECT_EQ(card.rnd.Next(), expected.Next());
}

TEST_F(EngineTest, joined_names_of_100_are_accepted_and_101_asked_again_after_a_clear) {
  const std::string fifty(50, 'x');
  // The first pair joins to 50 + 51 = 101 characters, one too many, so both names are asked for
  // again and the second pair is taken.
  ScriptedRuntime rt({fifty, fifty + "y", "Ann", "Bob"});
  Card card(rt, &text_, Folder());
  StartUp(card);
  int cleared = 0;
  rt.onAsk = [&](const testing::Prompt& p) {
    // Counts the friend's prompts that find the pixel in the background colour. The first sees a
    // fresh canvas; the third box overall sees it only if the canvas was cleared after the
    // refusal, because both earlier prompts left a mark. That makes 2; without the clear it would
    // be 1.
    if (p.where.y == 3000 && card.Picture6.Point(5, 5) == kDefaultBackColour) ++cleared;
    card.Picture6.PSet(5, 5, 0);  // a mark that the next clear removes
  };
  AskNamesAndSeed(card);
  ASSERT_EQ(rt.asked.size(), 4u);
  EXPECT_EQ(cleared, 2);
  // The friend's prompt says why it came back; the others are as the first.
  EXPECT_EQ(rt.asked[2].prompt, "Your two names are 101 characters together; at most 100 fit\r" + rt.asked[0].prompt);
  EXPECT_EQ(rt.asked[3].prompt, rt.asked[1].prompt);
  // Asked again, each prompt holds the name typed before; the first time none.
  EXPECT_EQ(rt.asked[0].typed, "");
  EXPECT_EQ(rt.asked[1].typed, "");
  EXPECT_EQ(rt.asked[2].typed, fifty);
  EXPECT_EQ(rt.asked[3].typed, fifty + "y");
  EXPECT_EQ(card.t4, "Ann");
  EXPECT_EQ(card.t5, "Bob");

  // The other side of the limit: 50 + 50 = 100 is accepted at once, and the last character lands
  // in codes[100].
  ScriptedRuntime exact({fifty, fifty});
  Card hundred(exact, &text_, Folder());
  StartUp(hundred);
  AskNamesAndSeed(hundred);
  EXPECT_EQ(exact.asked.size(), 2u);
  EXPECT_EQ(hundred.codes[100], 'x');
}

TEST_F(EngineTest, strip_pixels_follow_the_ring_rule_of_the_chosen_palette) {
  ScriptedRuntime rt({"Mary", "John"});
  Card card(rt, &text_, Folder());
  StartUp(card);
  AskNamesAndSeed(card);
  RandomSource replay;
  replay.Seed(4403621);
  // The first draw after seeding picks the palette row, counted from 1: a draw of 0.5 gives 0.5 *
  // 36 + 1 = 19. This must stay the first draw of the replay, or the wrong palette is checked.
  const int row = static_cast<int>(replay.Next() * 36.0 + 1);
  std::set<Colour> ringColours;
  for (int k = 1; k <= 10; ++k) {
    for (int nn = 0; nn < 30; ++nn) {
      double c[3];
      for (int component = 0; component < 3; ++component) {
        // Each ring shifts the palette colour by +46 (nn = 0) down to -70 (nn = 29), stopping at
        // 0: a component of 40 ends at 40 + 50 - 120 = -30, so 0. The palette's components count
        // from 1, hence component + 1.
        c[component] = std::max(0, card.pal[row][k][component + 1] + 50 - 4 * (nn + 1));
      }
      ringColours.insert(RGB(c[0], c[1], c[2]));
    }
  }
  int painted = 0;
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 25; ++x) {
      const Colour p = card.Picture4.Point(x, y);
      if (p == kDefaultBackColour) continue;  // no blob reached it
      ++painted;
      EXPECT_TRUE(ringColours.count(p)) << "pixel " << x << "," << y;
    }
  }
  // Unpainted pixels are skipped above, so an empty strip would pass the loop. More than 12500 of
  // the 15000 pixels must be covered.
  EXPECT_GT(painted, 25 * 500);
  EXPECT_EQ(LoadPicture(StripFilePath(card)), card.Picture4.Image());
}

TEST_F(EngineTest, base_layer_paints_both_canvases_alike_over_the_background) {
  ScriptedRuntime rt({"Mary", "John"});
  Card card(rt, &text_, Folder());
  StartUp(card);
  PaintBaseLayer(card);
  EXPECT_EQ(card.Picture1.Image(), card.Picture2.Image());
  EXPECT_EQ(card.Picture1.BackColor(), kDefaultBackColour);
  EXPECT_EQ(rt.yields, 150 + 300);
  const Raster base = card.Picture1.Image();
  PaintTrailLayer(card);
  // Picture1 keeps the bare base layer while the trails go onto Picture2, so the two canvases are
  // equal only until this stage.
  EXPECT_EQ(card.Picture1.Image(), base) << "trails only draw on Picture2";
  EXPECT_NE(card.Picture2.Image(), base);
  EXPECT_EQ(rt.yields, 150 + 300 + 20);
}

TEST_F(EngineTest, same_names_give_the_same_canvases_in_two_runs) {
  auto paint = [&](const std::filesystem::path& folder) {
    ScriptedRuntime rt({"Mary", "John"});
    auto card = std::make_unique<Card>(rt, &text_, folder);
    StartUp(*card);
    NewCard(*card);
    return std::array<Raster, 3>{card->Picture1.Image(), card->Picture2.Image(), card->Picture4.Image()};
  };
  // The second run gets a folder of its own, so it cannot pass by reading back the strip file of
  // the first.
  QTemporaryDir other;
  EXPECT_EQ(paint(Folder()), paint(other.path().toStdString()));
}

// Another program (another card painted in the same folder, a user) puts
// something else under the strip's name between its save and its reload: the
// card takes the strip it wrote, and a FIFO there is never waited on.
TEST_F(EngineTest, the_strip_read_back_is_the_one_this_card_wrote_whatever_replaced_the_file) {
  struct Replace : CanvasObserver {
    std::filesystem::path strip;
    std::function<void(const std::filesystem::path&)> with;
    void Observe(const Canvas&, const CanvasCall& call) override {
      if (call.op != CanvasCall::Op::Print) return;  // "I'm working ...", right after the save
      // The old file has to go first: mkfifo fails when the name is already taken.
      std::filesystem::remove(strip);
      with(strip);
    }
  };
  const auto paintAlone = [&] {
    QTemporaryDir alone;
    ScriptedRuntime rt({"Mary", "John"});
    // No text renderer here, and none in the loop below, so that the Picture6 images can be
    // compared.
    Card card(rt, nullptr, alone.path().toStdString());
    StartUp(card);
    NewCard(card);
    return std::array<Raster, 3>{card.Picture1.Image(), card.Picture4.Image(), card.Picture6.Image()};
  };
  const auto expected = paintAlone();
  const std::pair<const char*, std::function<void(const std::filesystem::path&)>> replacements[] = {
      {"text", [](const std::filesystem::path& p) { std::ofstream(p) << "Dear Santa,\n"; }},
      {"another card's strip", [](const std::filesystem::path& p) { SavePicture(Raster(25, 600, 0x00ff00), p); }},
      {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
  };
  for (const auto& [what, with] : replacements) {
    QTemporaryDir shared;
    ScriptedRuntime rt({"Mary", "John"});
    Card card(rt, nullptr, shared.path().toStdString());
    StartUp(card);
    Replace replace;
    replace.strip = StripFilePath(card);
    replace.with = with;
    // Attached after StartUp, so the file is swapped only on Print calls made while NewCard runs.
    card.Picture6.SetObserver(&replace);
    NewCard(card);
    // The card outlives replace, which is declared after it, so the pointer is taken back before
    // replace is destroyed.
    card.Picture6.SetObserver(nullptr);
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ((std::array<Raster, 3>{card.Picture1.Image(), card.Picture4.Image(), card.Picture6.Image()}), expected)
        << what;
  }
  const std::filesystem::path fifo = Folder() / "fifo.bmp";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  try {
    // A plain open of a FIFO for reading waits for a writer, and none ever comes here, so a loader
    // that did that would hang the test instead of failing it.
    LoadPicture(fifo);
    ADD_FAILURE() << "a FIFO read as a picture";
  } catch (const FileError& error) {
    EXPECT_EQ(error.reason(), "it is not a regular file");
  }
}

TEST_F(EngineTest, a_strip_that_cannot_be_saved_stops_the_card_naming_the_file) {
  // A regular file stands where a parent folder is needed, so nothing can be created below it,
  // even by root, whom permission bits would not stop.
  const std::filesystem::path blocked = Folder() / "a-file";
  { std::ofstream(blocked) << "not a folder"; }
  ScriptedRuntime rt({"Mary", "John"});
  Card card(rt, &text_, blocked / "wimgx");
  StartUp(card);  // cannot make the folder: skipped silently
  try {
    NewCard(card);
    FAIL() << "painting went on without its strip file";
  } catch (const FileError& error) {
    EXPECT_EQ(error.file(), blocked / "wimgx" / "paleta00.jpg");
    EXPECT_FALSE(error.reason().empty());
  }
  // The card already had its name when the strip failed to save, and the exception leaves it in
  // place.
  EXPECT_EQ(card.imeslike, "GREETINGS20241224183005");
}

// A 5 x 3 picture with an odd width and no symmetry: flipped rows, swapped
// channels or row padding would all show.
Raster AsymmetricPicture() {
  // Five pixels of three bytes make 15, which a 24-bit bitmap pads to 16 in each row, so a reader
  // that forgets the padding slips by a byte per row.
  Raster r(5, 3, RGB(0, 0, 255));
  for (int y = 0; y < 3; ++y) r.pixels[y * 5] = static_cast<std::uint32_t>(RGB(255, 0, 0));
  r.pixels[1] = r.pixels[2] = static_cast<std::uint32_t>(RGB(255, 0, 0));
  r.pixels[5 + 1] = static_cast<std::uint32_t>(RGB(10, 200, 30));
  // Index 14 is the last pixel, column 4 of row 2. Its three different components show up any swap
  // of channels.
  r.pixels[14] = static_cast<std::uint32_t>(RGB(1, 2, 3));
  return r;
}

TEST_F(EngineTest, bitmap_round_trip_is_lossless_whatever_the_extension) {
  const Raster picture = AsymmetricPicture();
  for (const char* name : {"picture.bmp", "paleta00.jpg", "no-extension"}) {
    const std::filesystem::path path = Folder() / name;
    SavePicture(picture, path);
    EXPECT_EQ(LoadPicture(path), picture) << name;
    std::ifstream file(path, std::ios::binary);
    char header[30] = {};
    // In a bitmap, byte 28 is the low byte of the bits-per-pixel field, so 30 bytes reach far
    // enough. The check shows that a .jpg name still gets a 24-bit bitmap.
    file.read(header, sizeof header);
    EXPECT_EQ(std::string(header, 2), "BM") << name;
    EXPECT_EQ(header[28], 24) << name << ": bits per pixel";
  }
}

TEST_F(EngineTest, a_failed_save_names_the_file_and_leaves_nothing_behind) {
  const std::filesystem::path missing = Folder() / "missing" / "card.bmp";
  try {
    SavePicture(AsymmetricPicture(), missing);
    FAIL() << "saved into a folder that does not exist";
  } catch (const FileError& error) {
    EXPECT_EQ(error.file(), missing);
    EXPECT_NE(std::string(error.what()).find("card.bmp"), std::string::npos);
  }
  // Neither a partial file nor the missing folder itself may have been created.
  EXPECT_TRUE(std::filesystem::is_empty(Folder()));
  EXPECT_THROW(LoadPicture(Folder() / "nothing.bmp"), FileError);
}

}  // namespace
}  // namespace lumigram
