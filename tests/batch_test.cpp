// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of lumigram-card --batch: safe file names, the batch file, the
// progress line, shards.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/batch_file.h"
#include "cli/batch_progress.h"
#include "cli/safe_file_name.h"
#include "cli/shard.h"

namespace lumigram {
namespace {

// Checks the building blocks of a batch run in process, by plain calls on strings and numbers; the
// tests themselves open no file and start no program. Many of them walk a table of cases and print
// the input of a row that fails, so a new case is a new row. Batch text goes in whole through
// ParseBatch or in pieces through BatchLines, and TheSameInPieces holds both ways to one result.
// The tests share no state, so their order does not matter.
std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int k = 0; k < times; ++k) out += piece;
  return out;
}

// A dot is replaced when it comes first or follows another dot of the input, even one already
// replaced: "a..." gives "a.__". In "../../etc/x" the first two dots and the slash become "___",
// the third dot stays because it follows a slash, and the fourth becomes "_". Bytes that are not
// UTF-8 become U+FFFD, not an underscore.
TEST(SafeFileName, keeps_names_and_replaces_what_could_leave_the_folder) {
  struct Case {
    // A std::string and not a char pointer, because one row holds a zero byte in its middle.
    std::string name;
    const char* safe;
  } cases[] = {
      {"Mary", "Mary"},
      {"Mr. J. Smith", "Mr. J. Smith"},
      {"Łukasz Żółć", "Łukasz Żółć"},
      {"山田太郎", "山田太郎"},
      {"", ""},
      {"a/b", "a_b"},
      {"a\\b", "a_b"},
      {"/etc/passwd", "_etc_passwd"},
      {"../../etc/x", "___.__etc_x"},
      {"..", "__"},
      {".", "_"},
      {".hidden", "_hidden"},
      {"a..b", "a._b"},
      {"a...", "a.__"},
      {"bell\aringer", "bell_ringer"},
      {"tab\there", "tab_here"},
      {std::string("nul\0x", 5), "nul_x"},
      {"del\x7F", "del_"},
      {"c1\xC2\x85", "c1_"},  // U+0085, a C1 control
      {"bad\xFF", "bad\xEF\xBF\xBD"},
      // The controls of text direction: "Card\u202Egpj.exe" would show as "Cardexe.jpg".
      {"Card\u202Egpj.exe", "Card_gpj.exe"},
      {"a\u202Ab\u202Bc\u202Cd\u202De", "a_b_c_d_e"},
      {"\u2066x\u2067y\u2068z\u2069", "_x_y_z_"},
      {"l\u200Er\u200F", "l_r_"},
      {"\u05E9\u05E8\u05D4 \u0645", "\u05E9\u05E8\u05D4 \u0645"},  // right-to-left letters stay
      {"zw\u200Dj", "zw\u200Dj"},  // a joiner is no direction control
  };
  for (const Case& c : cases) EXPECT_EQ(SafeFileName(c.name), c.safe) << c.name;
}

// The limit counts bytes, but a character that would cross it is dropped whole: 27 characters of
// three bytes are 81, so 26 stay and the name ends at 78 bytes, not 80. A replaced slash takes one
// byte, so 79 letters and a slash still fit.
TEST(SafeFileName, at_most_80_bytes_of_whole_characters) {
  struct Case {
    std::string name;
    std::string safe;
  } cases[] = {
      {std::string(80, 'a'), std::string(80, 'a')},
      {std::string(81, 'a'), std::string(80, 'a')},
      {std::string(79, 'a') + "é", std::string(79, 'a')},  // é is two bytes
      {std::string(78, 'a') + "é", std::string(78, 'a') + "é"},
      {Repeat("日", 27), Repeat("日", 26)},  // three bytes each
      {std::string(79, 'a') + "/", std::string(79, 'a') + "_"},
  };
  for (const Case& c : cases) {
    const std::string safe = SafeFileName(c.name);
    EXPECT_EQ(safe, c.safe) << c.name;
    // Holds the result to the constant as well as to the lengths spelled out in the rows.
    EXPECT_LE(safe.size(), kMaxNameBytesInFileName);
  }
}

TEST(CardFileName, one_plain_name_inside_the_folder_whatever_the_friend) {
  const std::string hostile[] = {"../../etc/x", "..", ".", "/", "a/../../b", "\\..\\x", std::string(300, '.'),
                                 std::string(200, '/'), "..\n/x", ""};
  const std::filesystem::path folder = "/cards";
  for (const std::string& friendName : hostile) {
    // 7 is the card's number and 3 the least count of digits, hence "007-" below.
    const std::string file = CardFileName(7, 3, friendName, "png");
    EXPECT_TRUE(file.starts_with("007-")) << file;
    EXPECT_TRUE(file.ends_with(".png")) << file;
    EXPECT_EQ(file.find('/'), std::string::npos) << file;
    EXPECT_EQ(file.find(".."), std::string::npos) << file;
    // Normalizing resolves any ".." in the path, so a name that climbed out or opened a subfolder
    // would show another parent here.
    EXPECT_EQ((folder / file).lexically_normal().parent_path(), folder) << file;
  }
  EXPECT_EQ(CardFileName(7, 3, "Ann", "bmp"), "007-Ann.bmp");
  // The width pads but never cuts: 1234 keeps its four digits, and 12 at width 4 becomes 0012.
  EXPECT_EQ(CardFileName(1234, 4, "Ann", "png"), "1234-Ann.png");
  EXPECT_EQ(CardFileName(12, 4, "Ann", "png"), "0012-Ann.png");
}

// A line's number is its place in the file, with comments and blank lines counted, so the second
// card is number 5. The TAB decides where the second name comes from: "Ann" without one takes
// "Me", while "Bob" with a TAB and nothing after it keeps an empty name. A byte order mark must
// not end up in the first name.
TEST(BatchFile, lines_names_and_skipped_lines) {
  const std::string text =
      "\xEF\xBB\xBF"    // byte order mark
      "Mary\tJohn\n"    // 1: both names
      "# a comment\n"   // 2
      "\n"              // 3
      "   \t \n"        // 4: blank
      "Ann\n"           // 5: yours from --me
      "\tJohn\n"        // 6: empty friend
      "Bob\t\n"         // 7: yours empty on purpose
      "Eve\r\n"         // 8: CR LF line end
      " spaced \n"      // 9: kept as typed
      "Иван\tМария\n"   // 10
      "#\n"             // 11
      "last";           // 12: no final line end
  const std::vector<BatchLine> lines = ParseBatch(text, "Me");
  struct Want {
    int number;
    const char* friendName;
    const char* ownName;
  } want[] = {{1, "Mary", "John"}, {5, "Ann", "Me"},  {6, "", "John"},          {7, "Bob", ""},
              {8, "Eve", "Me"},    {9, " spaced ", "Me"}, {10, "Иван", "Мария"}, {12, "last", "Me"}};
  // Stops the test on a wrong count, since the loop indexes both arrays by the same k.
  ASSERT_EQ(lines.size(), std::size(want));
  for (std::size_t k = 0; k < lines.size(); ++k) {
    EXPECT_EQ(lines[k].number, want[k].number);
    EXPECT_EQ(lines[k].friendName, want[k].friendName) << want[k].number;
    EXPECT_EQ(lines[k].ownName, want[k].ownName) << want[k].number;
    EXPECT_EQ(lines[k].problem, "") << want[k].number;
  }
}

// The two names are counted together, in characters and without the TAB: 50 + 50 is allowed, 50 +
// 51 is not, and 100 Cyrillic letters pass although they take 200 bytes.
TEST(BatchFile, lines_that_cannot_make_a_card_say_why) {
  const std::string fifty(50, 'x');
  const std::string cyrillic50 = Repeat("ж", 50);
  struct Case {
    std::string line;
    const char* problem;  // empty: the line makes a card
  } cases[] = {
      {fifty + "\t" + fifty, ""},                              // exactly 100
      {fifty + "\t" + fifty + "y", "longer than 100 characters"},
      {cyrillic50 + "\t" + cyrillic50, ""},                    // 100 characters, 200 bytes
      {std::string(101, 'z'), "longer than 100 characters"},  // with --me empty
      {"a\tb\tc", ""},                                           // c: the address
      {"a\tb\tc\td", "more than two TABs"},
      {"Ann\xFF", "not UTF-8"},
      {"Ann\xC3", "not UTF-8"},                                // cut short
  };
  for (const Case& c : cases) {
    const std::vector<BatchLine> lines = ParseBatch("# first\n" + c.line + "\n", "");
    ASSERT_EQ(lines.size(), 1u) << c.line;
    EXPECT_EQ(lines[0].number, 2);
    if (*c.problem == '\0') {
      EXPECT_EQ(lines[0].problem, "") << c.line;
    } else {
      EXPECT_NE(lines[0].problem.find(c.problem), std::string::npos) << c.line << ": " << lines[0].problem;
    }
  }
  // --me counts towards the 100 characters.
  EXPECT_EQ(ParseBatch(std::string(99, 'a'), "b")[0].problem, "");
  // 99 + 2 = 101 characters, one too many, where 99 + 1 above just fits.
  EXPECT_NE(ParseBatch(std::string(99, 'a'), "bc")[0].problem, "");
}

// The cards of text read in pieces of 1, 2, 3, 7 and 4096 bytes, each as
// ParseBatch reads the whole; returns those of the whole.
std::vector<BatchLine> TheSameInPieces(const std::string& text) {
  const std::vector<BatchLine> whole = ParseBatch(text, "Me");
  // Pieces of one byte cut between all neighbouring bytes, so also inside the byte order mark, a
  // CR LF and a doubled quote; the longer ones mix whole and cut lines.
  for (std::size_t piece : {1u, 2u, 3u, 7u, 4096u}) {
    // A new reader for each size, because it carries an unfinished line and the line number from
    // one piece to the next.
    BatchLines lines("Me");
    std::vector<BatchLine> cut;
    for (std::size_t k = 0; k < text.size(); k += piece) lines.Take(std::string_view(text).substr(k, piece), cut);
    // A last line without a line end can only be given out here: until then more of it could
    // follow.
    lines.End(cut);
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value; the std::min
    // below keeps the loop in range when the counts differ.
    EXPECT_EQ(cut.size(), whole.size()) << piece;
    for (std::size_t k = 0; k < std::min(cut.size(), whole.size()); ++k) {
      EXPECT_EQ(cut[k].number, whole[k].number) << piece;
      EXPECT_EQ(cut[k].friendName, whole[k].friendName) << piece;
      EXPECT_EQ(cut[k].ownName, whole[k].ownName) << piece;
      EXPECT_EQ(cut[k].address, whole[k].address) << piece;
      EXPECT_EQ(cut[k].message, whole[k].message) << piece;
      EXPECT_EQ(cut[k].problem, whole[k].problem) << piece;
    }
  }
  return whole;
}

// Read in pieces as a file is, a line may end in any piece: every cut gives
// the lines of the whole text.
TEST(BatchFile, lines_are_the_same_however_the_file_is_cut_into_pieces) {
  const std::vector<BatchLine> whole = TheSameInPieces("\xEF\xBB\xBFMary\tJohn\r\n# note\n\n \t\nAnn\nbad\xFF\n" +
                                                       std::string(5000, 'x') + "\nlast\r");
  // Mary, Ann, the line that is not UTF-8, the line of 5000 bytes and "last"; the two bad ones
  // stay in the list with their problem.
  ASSERT_EQ(whole.size(), 5u);
  EXPECT_EQ(whole[0].friendName, "Mary");
  // The CR at the very end is dropped although no LF follows it.
  EXPECT_EQ(whole[4].friendName, "last");
}

// A CSV file read in pieces, as from a pipe: a record, a quote, a "" or a CR
// LF may be cut anywhere.
TEST(BatchFile, csv_records_are_the_same_however_the_file_is_cut_into_pieces) {
  // The header makes this text CSV and yields no card itself. Records with a problem are returned
  // in their place, so those after them can still be checked by index.
  const std::vector<BatchLine> whole = TheSameInPieces(
      "friend,yours,address,message\r\n\"Smith, Mary\",John,mary@example.com,\"one\r\ntwo \"\"q\"\"\"\r\n\r\n"
      "Ann,,ann@example.org,\"x\"y\n" + std::string(kMaxCsvRecordBytes + 1, 'z') + "\nBob,Eve\r\n\"open");
  ASSERT_EQ(whole.size(), 5u);
  EXPECT_EQ(whole[0].message, "one\r\ntwo \"q\"");
  EXPECT_EQ(whole[0].friendName, "Smith, Mary");
  EXPECT_NE(whole[1].problem.find("text after a closing quote"), std::string::npos);
  EXPECT_NE(whole[2].problem.find("longer than"), std::string::npos);
  EXPECT_EQ(whole[3].ownName, "Eve");
  // Numbers count lines of the file, not records: the header is 1, the quoted message spans 2 and
  // 3, the blank line is 4, Ann is 5, the overlong record 6 and Bob 7.
  EXPECT_EQ(whole[3].number, 7);
  EXPECT_NE(whole[4].problem.find("not closed"), std::string::npos);
}

// A line of exactly the limit is still read and fails for its characters instead, and a CR before
// the line end does not count towards the limit. Comments and blank lines are skipped silently at
// any length, but zero bytes are not blank.
TEST(BatchFile, a_line_past_the_limit_is_reported_and_skipped_and_the_rest_go_on) {
  const std::size_t limit = kMaxBatchLineBytes;
  struct Case {
    std::string line;
    const char* problem;  // nullptr: skipped without a word
  } cases[] = {
      {std::string(limit, 'a'), "longer than 100 characters"},  // read whole: its names are too long
      {std::string(limit, 'a') + "\r", "longer than 100 characters"},
      {std::string(limit + 1, 'a'), "longer than 4096 bytes"},
      {std::string(100 * limit, '\0'), "longer than 4096 bytes"},
      {std::string("#").append(10 * limit, 'c'), nullptr},  // a long comment
      {std::string(10 * limit, ' '), nullptr},        // a long blank line
  };
  for (const Case& c : cases) {
    const std::vector<BatchLine> lines = ParseBatch("Ann\n" + c.line + "\nBob\tEve\n", "");
    ASSERT_EQ(lines.size(), c.problem ? 3u : 2u) << c.line.size();
    EXPECT_EQ(lines.front().friendName, "Ann");
    // Number 3 shows that the overlong line counted as one line, however much of it was thrown
    // away.
    EXPECT_EQ(lines.back().number, 3);
    EXPECT_EQ(lines.back().ownName, "Eve");
    if (c.problem) {
      EXPECT_EQ(lines[1].number, 2);
      EXPECT_NE(lines[1].problem.find(c.problem), std::string::npos) << lines[1].problem;
    }
  }
}

// With 10 of 40 done in 2 seconds the rate is 5.0, the 30 left need 6 seconds, and 24 * 10 / 40 =
// 6 cells of the bar are filled. Fractions of a cell are dropped: 43 * 20 / 40 fills 21. With
// nothing done there is no rate to divide by, so the time shows as "-:--".
TEST(BatchProgress, line_shows_done_of_all_rate_and_time_left_in_the_terminal_width) {
  struct Case {
    int done, total;
    double seconds;
    int columns;
    std::string want;
  } cases[] = {
      {0, 40, 0.0, 61, "[........................]    0/40    0.0 cards/s  -:-- left"},
      {10, 40, 2.0, 61, "[######..................]   10/40    5.0 cards/s  0:06 left"},
      {40, 40, 4.0, 61, "[########################]   40/40   10.0 cards/s  0:00 left"},
      {1, 600, 1.0, 61, "[.......................]    1/600    1.0 cards/s  9:59 left"},
      {20, 40, 2.0, 80, "[#####################......................]   20/40   10.0 cards/s  0:02 left"},
      {20, 40, 2.0, 45, "[####....]   20/40   10.0 cards/s  0:02 left"},   // the narrowest bar
      {20, 40, 2.0, 44, "  20/40   10.0 cards/s  0:02 left"},             // no room for a bar
      {20, 40, 2.0, 20, "  20/40   10.0 card"},
  };
  for (const Case& c : cases) {
    const std::string line = ProgressLine(c.done, c.total, c.seconds, c.columns);
    EXPECT_EQ(line, c.want) << c.columns;
    // The line stays at least one column short of the width: 61 columns give 60 characters.
    // Everything but the bar's cells takes 36 here, so 45 columns leave 8 cells, and at 44 the bar
    // goes.
    EXPECT_LT(line.size(), static_cast<std::size_t>(c.columns));
  }
  EXPECT_EQ(ProgressLine(12, kUnknownTotal, 2.0, 61), "  12 cards    6.0 cards/s") << "a batch read from a pipe";
}

TEST(BatchProgress, summary_counts_written_skipped_and_failed) {
  EXPECT_EQ(SummaryLine(38, 0, 2, "out", 4.0), "38 cards written to out in 4.0 s, 9.5 cards/s; 2 lines failed");
  EXPECT_EQ(SummaryLine(1, 0, 0, "out", 0.5), "1 card written to out in 0.5 s, 2.0 cards/s");
  // The rate counts written cards only: 4 in 0.5 s is 8.0, whatever was skipped. Any skipped card
  // also moves that count to the front.
  EXPECT_EQ(SummaryLine(4, 196, 0, "~/cards", 0.5), "196 skipped, 4 written to ~/cards in 0.5 s, 8.0 cards/s");
  EXPECT_EQ(SummaryLine(0, 3, 1, "out", 0.1), "3 skipped, 0 written to out in 0.1 s, 0.0 cards/s; 1 line failed");
}

// Only digits around a single slash are accepted, with K from 1 to N and N at most 1000000;
// leading zeros are fine. 99999999999 does not fit a 32-bit int and must be refused, not wrapped
// into range.
TEST(Shard, K_of_N_is_read_strictly) {
  struct Case {
    const char* text;
    std::optional<std::pair<int, int>> shard;
  } cases[] = {
      {"1/1", std::pair{1, 1}},    {"2/8", std::pair{2, 8}},         {"8/8", std::pair{8, 8}},
      {"007/10", std::pair{7, 10}}, {"1000000/1000000", std::pair{1000000, 1000000}},
      {"0/4", std::nullopt},        {"5/4", std::nullopt},           {"1/0", std::nullopt},
      {"-1/4", std::nullopt},       {"+1/4", std::nullopt},          {"1/4/2", std::nullopt},
      {"1 /4", std::nullopt},       {"1/", std::nullopt},            {"/4", std::nullopt},
      {"4", std::nullopt},          {"1/1000001", std::nullopt},     {"1/99999999999", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<Shard> shard = ParseShard(c.text);
    ASSERT_EQ(shard.has_value(), c.shard.has_value()) << c.text;
    if (shard) {
      EXPECT_EQ(std::pair(shard->index, shard->count), *c.shard) << c.text;
    }
  }
}

TEST(Shard, the_parts_of_a_list_take_every_line_once_in_turn) {
  for (const int count : {1, 2, 3, 7}) {
    // 0 means not taken yet, as parts are numbered from 1. 23 is no multiple of 2, 3 or 7, so the
    // last round of turns is cut short.
    std::vector<int> taker(23, 0);  // which part took each of 23 lines
    for (int index = 1; index <= count; ++index) {
      // Each part walks the whole list with its own counter, as separate processes would.
      ShardLines lines(Shard{index, count});
      for (int& who : taker) {
        // Asked once for each line, taken or not, because the answer depends on how many lines
        // went by.
        if (lines.TakesNext()) {
          EXPECT_EQ(who, 0) << "line taken twice";
          who = index;
        }
      }
    }
    for (std::size_t line = 0; line < taker.size(); ++line) {
      // For 3 parts the fifth line has index 4, and 4 % 3 + 1 gives part 2. A line nobody took is
      // still 0 and fails here.
      EXPECT_EQ(taker[line], static_cast<int>(line) % count + 1) << count << " parts, line " << line + 1;
    }
  }
}

}  // namespace
}  // namespace lumigram
