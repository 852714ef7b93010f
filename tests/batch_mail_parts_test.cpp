// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of batch mail in process: addresses in the batch file, the CSV
// batch file, the journal of sent mail and what it does with torn and damaged
// lines.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "cli/batch_file.h"
#include "output/send_journal.h"
#include "platform/qt/image_file.h"
#include "tests/mail_support.h"
#include "tests/output_support.h"

namespace lumigram {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteText;

TEST(BatchFile, tab_lines_carry_an_address_after_a_second_tab) {
  const std::vector<BatchLine> lines = ParseBatch("Mary\tJohn\tmary@example.com\nAnn\nBob\t\tbob@example.org\n"
                                                  "Cy\tMe\tcy@example.com\textra\n",
                                                  "Me");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].address, "mary@example.com");
  EXPECT_EQ(lines[0].ownName, "John");
  EXPECT_EQ(lines[1].address, "");
  // An empty second field stays an empty own name here; in the CSV cases below, an empty yours
  // field becomes the "Me" passed in.
  EXPECT_EQ(lines[2].ownName, "");
  EXPECT_EQ(lines[2].address, "bob@example.org");
  // A bad line keeps its place in the list with its problem set, which is why four lines give four
  // entries.
  EXPECT_NE(lines[3].problem.find("more than two TABs"), std::string::npos);
}

TEST(BatchFile, csv_with_a_header_quotes_and_line_breaks) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<BatchLine> lines;  // number, friend, yours, address, message, problem
  };
  const Case cases[] = {
      {"plain", "friend,yours,address,message\nMary,John,mary@example.com,Hi\n",
       {{2, "Mary", "John", "mary@example.com", "Hi", ""}}},
      {"bom_crlf_and_order", "\xEF\xBB\xBF" "Address,Friend\r\nann@example.org,Ann\r\n",
       {{2, "Ann", "Me", "ann@example.org", "", ""}}},
      {"quotes", "friend,message\n\"Smith, Mary\",\"She said \"\"hi\"\"\"\n",
       {{2, "Smith, Mary", "Me", "", "She said \"hi\"", ""}}},
      {"line_break_in_a_field", "friend,message\nMary,\"one\ntwo\"\nAnn,x\n",
       {{2, "Mary", "Me", "", "one\ntwo", ""}, {4, "Ann", "Me", "", "x", ""}}},
      {"blank_records_skipped", "friend,yours\n\n,\nMary,\n", {{4, "Mary", "Me", "", "", ""}}},
      {"too_many_fields", "friend,yours\nMary,John,extra\n",
       {{2, "", "", "", "", "more fields than the header names; put a field with commas in quotes"}}},
      {"open_quote", "friend\n", {}},  // one column, no comma: not CSV but a friend called "friend"
      {"unclosed", "friend,yours\n\"Mary,John\nAnn,Bob\n",
       {{2, "", "", "", "", "a quoted field is not closed; end it with \""}}},
      {"text_after_quote", "friend,yours\n\"Mary\"x,John\n",
       {{2, "", "", "", "", "text after a closing quote; put the whole field in quotes"}}},
      {"not_utf8", "friend,yours\nM\xff,John\n", {{2, "", "", "", "", "not UTF-8 text; save the file as UTF-8"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<BatchLine> lines = ParseBatch(c.text, "Me");
    // A first line of one word is no header and comes back as a friend, so the table's empty list
    // does not apply and the case is checked here.
    if (std::string(c.name) == "open_quote") {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0].friendName, "friend");
      continue;
    }
    ASSERT_EQ(lines.size(), c.lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
      EXPECT_EQ(lines[k].number, c.lines[k].number);
      EXPECT_EQ(lines[k].problem, c.lines[k].problem);
      // For a record with a problem only the number and the problem are compared; what the other
      // fields hold is left open.
      if (!c.lines[k].problem.empty()) continue;
      EXPECT_EQ(lines[k].friendName, c.lines[k].friendName);
      EXPECT_EQ(lines[k].ownName, c.lines[k].ownName);
      EXPECT_EQ(lines[k].address, c.lines[k].address);
      EXPECT_EQ(lines[k].message, c.lines[k].message);
    }
  }
}

// The first line decides the form once, whoever reads the file.
TEST(BatchFile, only_a_first_line_that_names_the_columns_makes_the_file_csv) {
  // By these cases a header needs a friend column, known names only, none twice and no empty
  // field. A byte order mark, blanks around a name, letter case, quotes and a trailing \r make no
  // difference.
  struct Case {
    std::string first;
    bool csv;
  } cases[] = {
      {"friend,yours", true},
      {"\xEF\xBB\xBF" "Friend , ADDRESS\r", true},
      {"\"friend\",\"message\"", true},
      {",friend,yours", false},  // an empty first field names no column
      {"friend,yours,", false},
      {"friend", false},
      {"friend,friend", false},
      {"yours,address", false},  // no friend column
      {"friend,nickname", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    // The same second line shows which form was chosen. As CSV it is the one record, with friend
    // Mary; otherwise the first line is an entry too, and the comma does not split, so the friend
    // is "Mary,John".
    const std::vector<BatchLine> lines = ParseBatch(c.first + "\nMary,John\n", "Me");
    if (c.csv) {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0].number, 2);
      EXPECT_EQ(lines[0].friendName, "Mary");
    } else {
      ASSERT_EQ(lines.size(), 2u);
      EXPECT_EQ(lines[1].friendName, "Mary,John");
    }
  }
}

TEST(SendJournal, latest_record_wins_and_a_sending_left_alone_is_unknown) {
  const TempFolder folder;
  const std::filesystem::path file = folder.path() / ".lumigram-sent";
  {
    // The block ends this journal before the file is opened again, as a second one is refused
    // while the first is in use.
    SendJournal journal(file);
    journal.Record(SendState::kSending, "a@example.com", "h1", "001-A.png", "");
    journal.Record(SendState::kNotSent, "a@example.com", "h1", "001-A.png", "451 busy");
    journal.Record(SendState::kSending, "a@example.com", "h1", "001-A.png", "");
    // The TAB and line break in the reply must not split the record: five records have to make
    // five lines, as the count at the end checks.
    journal.Record(SendState::kSent, "a@example.com", "h1", "001-A.png", "250 OK\tqueued\r\nas 12");
    journal.Record(SendState::kSending, "b@example.com", "h2", "002-B.png", "");
  }
  const SendJournal journal(file);
  EXPECT_EQ(journal.ignoredLines(), 0);
  EXPECT_EQ(journal.StateOf("a@example.com", "h1"), SendState::kSent);
  // A sending with no outcome after it does not read as kNotSent, since the mail may have gone
  // out.
  EXPECT_EQ(journal.StateOf("b@example.com", "h2"), SendState::kUnknown);  // killed on its way
  EXPECT_EQ(journal.StateOf("a@example.com", "h2"), std::nullopt);          // another card
  const std::string text = ReadBytes(file);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5);  // the reply's line break made a space
}

TEST(SendJournal, a_torn_or_damaged_line_is_ignored_and_the_next_record_starts_a_line_of_its_own) {
  const TempFolder folder;
  const std::filesystem::path file = folder.path() / ".lumigram-sent";
  {
    SendJournal journal(file);
    journal.Record(SendState::kSent, "a@example.com", "h1", "001-A.png", "250 OK");
    journal.Record(SendState::kSent, "b@example.com", "h2", "002-B.png", "250 OK");
  }
  std::string text = ReadBytes(file);
  // Finds the line break that ends the first record and steps past it, to the first byte of the
  // second.
  const std::size_t second = text.find("\nsent") + 1;
  // Every cut of the last record: it is ignored, the first one stays.
  for (std::size_t cut = second; cut < text.size(); ++cut) {
    SCOPED_TRACE(cut);
    WriteText(file, text.substr(0, cut));
    {
      SendJournal journal(file);
      EXPECT_EQ(journal.StateOf("a@example.com", "h1"), SendState::kSent);
      EXPECT_EQ(journal.StateOf("b@example.com", "h2"), std::nullopt);
      // At cut == second the file ends with a whole first line, so nothing is ignored; any later
      // cut leaves one torn line.
      EXPECT_EQ(journal.ignoredLines(), cut == second ? 0 : 1);
      // Joined to the torn tail, this record would be lost with it; the reread below finds it, and
      // the first record too.
      journal.Record(SendState::kSent, "c@example.com", "h3", "003-C.png", "250 OK");
    }
    const SendJournal reread(file);
    EXPECT_EQ(reread.StateOf("c@example.com", "h3"), SendState::kSent);
    EXPECT_EQ(reread.StateOf("a@example.com", "h1"), SendState::kSent);
  }
  // A changed byte anywhere in a record makes it count as missing.
  std::string damaged = text;
  damaged[damaged.find("b@example") + 1] = 'X';
  WriteText(file, damaged);
  const SendJournal journal(file);
  // The line keeps its length and its line break, so only its content can give it away.
  EXPECT_EQ(journal.ignoredLines(), 1);
  EXPECT_EQ(journal.StateOf("b@example.com", "h2"), std::nullopt);
  EXPECT_EQ(journal.StateOf("bX@example.com", "h2"), std::nullopt);
}

TEST(SendJournal, one_process_at_a_time_and_never_through_a_link) {
  const TempFolder folder;
  const std::filesystem::path file = folder.path() / ".lumigram-sent";
  {
    const SendJournal first(file);
    try {
      // The second is opened in the same process, so the hold must belong to each opening: a lock
      // owned by the process would let it through.
      const SendJournal second(file);
      ADD_FAILURE() << "a second journal opened while the first is in use";
    } catch (const FileError& error) {
      EXPECT_NE(error.reason().find("another lumigram-card is sending with this journal"), std::string::npos)
          << error.reason();
    }
  }
  EXPECT_NO_THROW(SendJournal again(file));  // free once the first ends

  const std::filesystem::path elsewhere = folder.path() / "elsewhere";
  WriteText(elsewhere, "");
  std::filesystem::remove(file);
  std::filesystem::create_symlink(elsewhere, file);
  EXPECT_THROW(SendJournal linked(file), FileError);
  EXPECT_EQ(ReadBytes(elsewhere), "");
}

TEST(SendJournal, other_journals_in_the_folder_are_heeded_read_as_they_are_and_left_alone) {
  const TempFolder folder;
  // Another part of the batch, still sending: its journal is taken.
  SendJournal shard(folder.path() / SendJournalName(2, 3));
  shard.Record(SendState::kSent, "a@example.com", "h1", "002-A.png", "250 OK");
  shard.Record(SendState::kSending, "b@example.com", "h2", "005-B.png", "");
  shard.Record(SendState::kNotSent, "c@example.com", "h3", "008-C.png", "451 busy");
  shard.Record(SendState::kNotSent, "d@example.com", "h4", "011-D.png", "451 busy");
  const std::string before = ReadBytes(shard.file());

  SendJournal own(folder.path() / SendJournalName(1, 1));
  // The two journals disagree on a and d in opposite ways, so neither "own wins" nor "the last one
  // read wins" would pass.
  own.Record(SendState::kNotSent, "a@example.com", "h1", "002-A.png", "451 busy");
  own.Record(SendState::kSent, "d@example.com", "h4", "011-D.png", "250 OK");
  own.ReadOther(shard.file());
  // Sent anywhere is sent; else may-have-arrived anywhere is unknown.
  EXPECT_EQ(own.StateOf("a@example.com", "h1"), SendState::kSent);
  EXPECT_EQ(own.StateOf("b@example.com", "h2"), SendState::kUnknown);
  EXPECT_EQ(own.StateOf("c@example.com", "h3"), SendState::kNotSent);
  EXPECT_EQ(own.StateOf("d@example.com", "h4"), SendState::kSent);
  EXPECT_EQ(own.StateOf("e@example.com", "h5"), std::nullopt);
  // Reading must not rewrite the other journal, not even to settle b's open sending.
  EXPECT_EQ(ReadBytes(shard.file()), before);

  // A dry run reads without making or taking anything.
  const std::filesystem::path missing = folder.path() / SendJournalName(3, 3);
  SendJournal dry(missing, JournalUse::kReadOnly);
  dry.ReadOther(shard.file());
  EXPECT_EQ(dry.StateOf("a@example.com", "h1"), SendState::kSent);
  EXPECT_FALSE(std::filesystem::exists(missing));
  // A record that cannot be kept is an error; dropped silently, it would let a sender go on with
  // no trace of the mail.
  EXPECT_THROW(dry.Record(SendState::kSending, "a@example.com", "h1", "002-A.png", ""), FileError);
}

TEST(SendJournal, names_of_the_whole_batch_and_of_its_parts) {
  EXPECT_EQ(SendJournalName(1, 1), ".lumigram-sent");
  EXPECT_EQ(SendJournalName(3, 8), ".lumigram-sent-3-of-8");
  for (const char* name : {".lumigram-sent", ".lumigram-sent-1-of-2", ".lumigram-sent-12-of-100"}) {
    EXPECT_TRUE(IsSendJournalName(name)) << name;
  }
  // The whole name has to match: part and count are both needed, with no leading zero and nothing
  // after them.
  for (const char* name : {".lumigram-sent-", ".lumigram-sent-1-of-", ".lumigram-sent-01-of-2", ".lumigram-sent-1-of-2x",
                           ".lumigram-sent-a-of-2", ".lumigram-sent.tmp", "lumigram-sent", ".lumigram-sent-1of2"}) {
    EXPECT_FALSE(IsSendJournalName(name)) << name;
  }
}

}  // namespace
}  // namespace lumigram
