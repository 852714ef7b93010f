// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's web links: the same fragments the page makes and reads back
// (tests/data/web_links.tsv, which web/tests/page_test.mjs reads too), and the
// page address taken from the setting web/url.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "output/web_link.h"
#include "tests/output_support.h"

namespace lumigram {
namespace {

// One line of the table: the names and year given to WebLink, and the fragment it must make of
// them, held without its leading '#'.
struct LinkRow {
  std::string friendName, yours;
  int year = 0;
  std::string fragment;
};

// Reads the tab-separated table, skipping empty lines and those that begin with '#'. A table that
// cannot be opened gives no rows and no failure here.
std::vector<LinkRow> LinkTable() {
  std::ifstream in(std::string(LUMIGRAM_TEST_DATA) + "/web_links.tsv");
  std::vector<LinkRow> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    std::stringstream fields(line);
    for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
    // A line with another number of fields fails the test but does not end it, so the rows after
    // it are still checked. An empty last field is not counted: getline finds nothing after the
    // final tab.
    if (cells.size() != 4) ADD_FAILURE() << "not four fields: " << line;
    if (cells.size() == 4) rows.push_back({cells[0], cells[1], std::stoi(cells[2]), cells[3]});
  }
  return rows;
}

TEST(WebLink, encodes_names_as_the_page_does) {
  const std::vector<LinkRow> rows = LinkTable();
  // Without this floor an empty table would pass, as the loop below would check nothing.
  ASSERT_GE(rows.size(), 5u);
  for (const LinkRow& row : rows) {
    EXPECT_EQ(WebLink("https://cards.example.org/index.html", row.friendName, row.yours, row.year),
              "https://cards.example.org/index.html#" + row.fragment)
        << row.friendName << " + " << row.yours;
  }
}

TEST(WebLink, carries_a_chosen_greeting_language_but_not_the_default) {
  const std::string page = "https://cards.example.org/";
  EXPECT_EQ(WebLink(page, "Mary", "John", 2027, "de"), page + "#to=Mary&from=John&year=2027&lang=de");
  // Year 0 leaves the year out of the fragment altogether.
  EXPECT_EQ(WebLink(page, "Mary", "John", 0, "pt-BR"), page + "#to=Mary&from=John&lang=pt-BR");
  // "en" gives the same link as no language at all, the case below.
  EXPECT_EQ(WebLink(page, "Mary", "John", 2027, "en"), page + "#to=Mary&from=John&year=2027");
  EXPECT_EQ(WebLink(page, "Mary", "John", 2027), page + "#to=Mary&from=John&year=2027");
}

TEST(WebLink, page_address_from_the_setting) {
  struct Case {
    const char* file;  // the settings file's text; nullptr: no file
    const char* address;
  } cases[] = {
      {nullptr, ""},
      {"[smtp]\nhost=smtp.example.org\n", ""},
      {"[web]\nurl=https://cards.example.org/index.html\n", "https://cards.example.org/index.html"},
      {"[web]\nurl= HTTP://cards.example.org/ \n", "HTTP://cards.example.org/"},
      {"[web]\nurl=https://cards.example.org/#to=Old&from=Card\n", "https://cards.example.org/"},
      {"[web]\nurl=javascript:alert(1)\n", ""},
      {"[web]\nurl=file:///home/mary/web/index.html\n", ""},
  };
  for (const Case& c : cases) {
    // A new folder for each case, so that the case without a file does not find the one an earlier
    // case wrote.
    testing::TempFolder folder;
    const std::filesystem::path file = folder.path() / "lumigram.conf";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // WebPageAddress reads it.
    if (c.file != nullptr) std::ofstream(file) << c.file;
    EXPECT_EQ(WebPageAddress(file), c.address) << (c.file ? c.file : "(no file)");
  }
}

}  // namespace
}  // namespace lumigram
