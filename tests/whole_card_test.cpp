// SPDX-License-Identifier: GPL-3.0-or-later
// Whole cards: a function of the two names, whatever the run.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <array>
#include <fstream>
#include <iterator>
#include <utility>

#include "palette/palette_strip.h"
#include "platform/qt/image_file.h"
#include "tests/layer_support.h"

namespace lumigram {
namespace {

using testing::StagedCard;

using Canvases = std::array<Raster, 6>;

Canvases All(const Card& card) {
  return {card.Picture1.Image(), card.Picture2.Image(), card.Picture3.Image(),
          card.Picture4.Image(), card.Picture5.Image(), card.Picture6.Image()};
}

// The first card after start-up, painted by the pipeline.
Canvases NewCardFor(const std::string& friendName, const std::string& yours) {
  StagedCard fresh(friendName, yours);
  NewCard(*fresh.card);
  return All(*fresh.card);
}

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(WholeCard, the_pipeline_paints_the_stages_in_their_order) {
  StagedCard staged("Mary", "John");
  staged.PaintThrough(StageId::kGreeting);
  EXPECT_EQ(All(*staged.card), NewCardFor("Mary", "John"));
}

TEST(WholeCard, same_names_give_byte_identical_cards_in_two_runs) {
  QTemporaryDir out;
  const std::filesystem::path dir = out.path().toStdString();
  const Canvases first = NewCardFor("Mary", "John"), second = NewCardFor("Mary", "John");
  EXPECT_EQ(first, second);
  WriteImageFile(first[5], dir / "first.bmp");
  WriteImageFile(second[5], dir / "second.bmp");
  const std::string bytes = FileBytes(dir / "first.bmp");
  EXPECT_EQ(bytes.size(), 54u + 800 * 600 * 3);
  EXPECT_EQ(bytes, FileBytes(dir / "second.bmp"));
}

// With its strip written behind the painting (as lumigram-card writes it),
// a card is the same, its strip is on disk when it is finished, and a strip
// that cannot be written still fails the card, naming the file.
TEST(WholeCard, a_strip_written_behind_is_on_disk_when_the_card_is_finished_or_fails_it) {
  StagedCard behind("Mary", "John");
  behind.runtime.files.WriteBehind();
  behind.card->bands = true;
  NewCard(*behind.card);
  EXPECT_EQ(All(*behind.card), NewCardFor("Mary", "John"));
  EXPECT_EQ(LoadPicture(StripFilePath(*behind.card)), behind.card->Picture4.Image());

  StagedCard blocked("Mary", "John");
  blocked.runtime.files.WriteBehind();
  blocked.card->bands = true;
  std::filesystem::create_directory(StripFilePath(*blocked.card));  // a folder where the file goes
  try {
    NewCard(*blocked.card);
    ADD_FAILURE() << "the card was finished without its strip";
  } catch (const FileError& error) {
    EXPECT_EQ(error.file(), StripFilePath(*blocked.card));
  }
}

TEST(WholeCard, case_makes_a_different_card) {
  const Canvases upper = NewCardFor("Mary", "John"), lower = NewCardFor("mary", "John");
  EXPECT_NE(upper[5], lower[5]);
  // Not only the text: the picture under it differs too.
  EXPECT_GT(testing::Changed(upper[5], lower[5]).size(), 100000u);
}

TEST(WholeCard, swapped_names_give_the_same_picture_apart_from_the_text) {
  StagedCard annBob("Ann", "Bob"), bobAnn("Bob", "Ann");
  annBob.PaintThrough(StageId::kTree);
  bobAnn.PaintThrough(StageId::kTree);
  EXPECT_EQ(All(*annBob.card), All(*bobAnn.card));
  annBob.PaintThrough(StageId::kGreeting);
  bobAnn.PaintThrough(StageId::kGreeting);
  const auto changed = testing::Changed(annBob.card->Picture6.Image(), bobAnn.card->Picture6.Image());
  EXPECT_FALSE(changed.empty()) << "the names trade lines";
  for (const auto& [x, y] : changed) {
    ASSERT_GE(y, 470) << x;
    ASSERT_LT(y, 570) << x << ": the signature line is the same";
  }
}

// The stages take faster paths when no canvas is observed (the base layer
// draws each dab once and copies it, disc rings are traced once for three
// outlines, the pattern layer runs on threads); observed, they make every
// call. Both ways, and on any number of threads, a card is the same.
TEST(WholeCard, painted_call_by_call_or_on_any_number_of_threads_the_card_is_the_same) {
  for (const auto& [friendName, yours] : {std::pair{"Mary", "John"}, std::pair{"Renée", "Jürgen"}}) {
    SCOPED_TRACE(friendName);
    StagedCard observed(friendName, yours);
    testing::CallWatch watch([](const Canvas&, const CanvasCall&) {});
    Card& o = *observed.card;
    for (Canvas* c : {&o.Picture1, &o.Picture2, &o.Picture3, &o.Picture4, &o.Picture5, &o.Picture6}) watch.Watch(*c);
    observed.PaintThrough(StageId::kGreeting);
    for (const int threads : {1, 3, 0}) {
      StagedCard fast(friendName, yours);
      fast.card->threads = threads;
      fast.PaintThrough(StageId::kGreeting);
      EXPECT_TRUE(All(*fast.card) == All(o)) << "threads " << threads;
      EXPECT_EQ(fast.card->rnd.Draws(), o.rnd.Draws());
      EXPECT_EQ(fast.card->rnd.NextBits(), RandomSource(o.rnd).NextBits());
      for (const Stage& s : kStages) EXPECT_EQ(fast.yields(s.id), observed.yields(s.id));
    }
  }
}

// Picture2 is drawn as Picture1 is, also as seen from a yield in the middle of
// the base layer.
TEST(WholeCard, picture2_matches_picture1_at_every_yield_of_the_base_layer) {
  StagedCard staged("Mary", "John");
  int yields = 0, unequal = 0;
  staged.runtime.onYield = [&] {
    ++yields;
    unequal += !(staged.card->Picture1.Image() == staged.card->Picture2.Image());
  };
  staged.PaintThrough(StageId::kBase);
  EXPECT_GE(yields, 300);
  EXPECT_EQ(unequal, 0);
}

}  // namespace
}  // namespace lumigram
