// SPDX-License-Identifier: GPL-3.0-or-later
// The greeting's languages: the program's table is the one in
// translations/languages.json, each line reads as written with the year in
// its place, and a card differs between languages only in that line.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>
#include <string>

#include "tests/layer_support.h"

namespace lumigram {
namespace {

// Checks the greeting from its text up to the painted card. The first tests compare GreetingLine
// and GreetingFor with texts written out here, and the program's table with the JSON row by row.
// Then come FindGreetingLanguage with codes typed in several ways and the choice made when no
// language is given. The last test makes whole cards through CardIn and compares their pixels with
// those of the English card.
std::string Utf8(std::string_view text) { return std::string(text); }

TEST(GreetingLanguage, each_line_with_the_year_in_its_place) {
  struct Row {
    const char* code;
    const char* line2027;
  } rows[] = {
      {"en", "Merry Christmas and Happy New Year 2027"},
      {"de", "Frohe Weihnachten und ein glückliches neues Jahr 2027"},
      {"fr", "Joyeux Noël et bonne année 2027"},
      {"es", "Feliz Navidad y próspero Año Nuevo 2027"},
      {"it", "Buon Natale e felice anno nuovo 2027"},
      {"pl", "Wesołych Świąt i szczęśliwego Nowego Roku 2027"},
      {"pt-BR", "Feliz Natal e próspero Ano Novo 2027"},
      {"nl", "Vrolijk kerstfeest en een gelukkig nieuwjaar 2027"},
  };
  // A language added to the table without a row here fails at once, so no line goes unchecked.
  ASSERT_EQ(GreetingLanguages().size(), std::size(rows));
  for (const Row& row : rows) {
    EXPECT_EQ(GreetingLine(2027, row.code), row.line2027) << row.code;
    // January 2026 alone would greet 2026, so 2027 here shows that the fixed year wins over the
    // clock.
    EXPECT_EQ(GreetingFor({2027, std::nullopt, row.code}, DateTime{2026, 1, 2, 3, 4, 5}), row.line2027) << row.code;
    // The year follows the clock in every language, and a fixed text still wins.
    const std::string line2025 = std::string(row.line2027).replace(std::string(row.line2027).rfind("2027"), 4, "2025");
    // 24 December 2024 falls after 1 July, so the clock gives 2025.
    EXPECT_EQ(GreetingFor({std::nullopt, std::nullopt, row.code}, DateTime{2024, 12, 24, 18, 30, 5}), line2025);
    EXPECT_EQ(GreetingFor({2027, "Hi", row.code}, DateTime{2026, 1, 2, 3, 4, 5}), "Hi") << row.code;
  }
  // The year goes in as a plain number without padding: 7 prints as "7", not "0007".
  EXPECT_EQ(GreetingLine(7, "de"), "Frohe Weihnachten und ein glückliches neues Jahr 7");
}

TEST(GreetingLanguage, the_programs_table_is_the_one_the_page_reads) {
  QFile file(LUMIGRAM_LANGUAGES_JSON);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << LUMIGRAM_LANGUAGES_JSON;
  const QJsonArray languages = QJsonDocument::fromJson(file.readAll()).object()["languages"].toArray();
  // The loop uses one index for both lists, so the test must stop here when their lengths differ.
  // A file that does not parse gives an empty array and is caught here too.
  ASSERT_EQ(static_cast<std::size_t>(languages.size()), GreetingLanguages().size());
  for (qsizetype k = 0; k < languages.size(); ++k) {
    const QJsonObject row = languages[k].toObject();
    // Rows are matched by position, not by code, so the same languages in another order fail as
    // well.
    const GreetingLanguage& language = GreetingLanguages()[static_cast<std::size_t>(k)];
    EXPECT_EQ(Utf8(language.code), row["code"].toString().toStdString());
    EXPECT_EQ(Utf8(language.name), row["name"].toString().toStdString());
    EXPECT_EQ(Utf8(language.line), row["greeting"].toString().toStdString());
    EXPECT_EQ(row["greeting"].toString().count("{year}"), 1) << Utf8(language.code);
  }
  EXPECT_EQ(Utf8(GreetingLanguages()[0].code), kDefaultGreetingLanguage);
}

TEST(GreetingLanguage, codes_found_in_any_case_with_dash_or_underscore) {
  struct Row {
    const char* typed;
    const char* found;  // nullptr: none
  } rows[] = {{"de", "de"}, {"DE", "de"}, {"pt-BR", "pt-BR"}, {"pt_br", "pt-BR"}, {"PT-br", "pt-BR"},
              {"pt", nullptr}, {"de-DE", nullptr}, {"", nullptr}, {"xx", nullptr}, {"en ", nullptr}};
  for (const Row& row : rows) {
    // The whole code must match apart from case and the dash: "pt" does not find "pt-BR", "de-DE"
    // does not fall back to "de", and the blank in "en " is not trimmed.
    const GreetingLanguage* language = FindGreetingLanguage(row.typed);
    if (row.found) {
      // Stops the test on a null pointer, which the next line would follow.
      ASSERT_NE(language, nullptr) << row.typed;
      EXPECT_EQ(Utf8(language->code), row.found);
    } else {
      EXPECT_EQ(language, nullptr) << row.typed;
    }
  }
  // Unknown to the table: the default line, never an empty one.
  EXPECT_EQ(GreetingLine(2027, "xx"), "Merry Christmas and Happy New Year 2027");
}

TEST(GreetingLanguage, the_default_is_english_whatever_the_desktops_language) {
  // All four variables are set, since any one of them can name the language of a desktop program;
  // the 1 overwrites values already there.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) setenv(variable, "de_DE.UTF-8", 1);
  EXPECT_EQ(GreetingFor({}, DateTime{2026, 12, 22, 10, 15, 2}), "Merry Christmas and Happy New Year 2027");
}

// The card of Mary and John with the greeting in language.
std::unique_ptr<testing::StagedCard> CardIn(const char* language) {
  auto card = std::make_unique<testing::StagedCard>("Mary", "John");
  // The language has to be set before NewCard, so that the card is made with it.
  card->card->greetingChoice.language = language;
  NewCard(*card->card);
  return card;
}

TEST(GreetingLanguage, the_card_above_the_text_is_the_same_in_every_language) {
  const auto english = CardIn("en");
  const Canvas* const before[] = {&english->card->Picture1, &english->card->Picture2, &english->card->Picture3,
                                  &english->card->Picture4, &english->card->Picture5};
  // Skips the first row, English: compared with itself it would differ nowhere and fail the check
  // at the end of the loop.
  for (const GreetingLanguage& language : GreetingLanguages().subspan(1)) {
    const std::string code(language.code);
    const auto other = CardIn(code.c_str());
    const Canvas* const after[] = {&other->card->Picture1, &other->card->Picture2, &other->card->Picture3,
                                   &other->card->Picture4, &other->card->Picture5};
    for (std::size_t k = 0; k < std::size(before); ++k) EXPECT_EQ(before[k]->Image(), after[k]->Image()) << code << " " << k + 1;
    // Picture6 differs only in the band of the second line (its top at 500, its
    // descenders above the signature at 570).
    bool differs = false;
    for (const auto& [x, y] : testing::Changed(english->card->Picture6.Image(), other->card->Picture6.Image())) {
      EXPECT_TRUE(y >= 500 && y < 565) << code << " at " << x << "," << y;
      differs = true;
      // One stray pixel is enough; going on could print a failure for every other pixel outside
      // the band.
      if (!(y >= 500 && y < 565)) break;
    }
    // Without this, a card that ignored its language would pass, because the loop over changed
    // pixels would have nothing to check.
    EXPECT_TRUE(differs) << code;
  }
}

}  // namespace
}  // namespace lumigram
