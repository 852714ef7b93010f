// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of a batch's mail: which message went to whom, kept beside the
// cards as DIR/.lumigram-sent, so that a run again sends only what the server
// has not yet taken.
//
// A message is known by its address and the SHA-256 of its card file. Before
// a message goes, a "sending" record is written; after, one of "sent" (with
// the server's reply), "not-sent" (it certainly did not arrive) or "unknown"
// (it may have: the connection broke after the whole message went out). A
// "sending" record with nothing after it (the program was killed meanwhile)
// counts as unknown. The latest record of a message says its state.
//
// The file only grows. A record is one line, written with one write() to a
// file opened for appending and flushed to the disk (fsync) before the
// journal goes on:
//
//   sent<TAB>2026-12-24T18:30:05Z<TAB>mary@example.com<TAB><sha256><TAB>001-Mary.png<TAB>250 OK<TAB><check>
//
// <check> is the first 16 hex digits of the SHA-256 of the line before its
// last TAB. A line without its check or its line end (torn by a crash or a
// full disk) is ignored, and the next record starts on a line of its own, so
// a killed process can never damage the records before it.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace lumigram {

inline constexpr std::string_view kSendJournalName = ".lumigram-sent";

// The journal of part `shard` of `shards` of a batch (see cli/shard.h):
// kSendJournalName for the whole batch (1 of 1), else ".lumigram-sent-K-of-N".
// Each part keeps its own, so that parts run on several machines at once
// never share a file or a lock.
std::string SendJournalName(int shard, int shards);
// Whether name is one that SendJournalName gives.
bool IsSendJournalName(std::string_view name);

enum class SendState {
  kSending,  // about to go; alone, the program stopped while it was on its way
  kSent,     // the server accepted it
  kNotSent,  // it did not reach the server whole: it may be sent again
  kUnknown,  // it may have reached the server: not sent again unless asked
};

// The SHA-256 of the file's bytes in hex; throws FileError.
std::string FileHash(const std::filesystem::path& file);

enum class JournalUse {
  kAppend,    // to record what is sent
  kReadOnly,  // to tell what was: a dry run
};

class SendJournal {
 public:
  // Opens the journal file, made when missing (not through a link), takes it
  // for this process alone while it lives, and reads its records; throws
  // FileError when it cannot be read or opened for appending, or another
  // process has it. kReadOnly only reads it, when it is there.
  explicit SendJournal(std::filesystem::path file, JournalUse use = JournalUse::kAppend);
  ~SendJournal();
  SendJournal(const SendJournal&) = delete;
  SendJournal& operator=(const SendJournal&) = delete;

  // The latest state of the message (address, card hash); nullopt: none yet.
  // A message left at kSending comes back as kUnknown. Where other journals
  // were read (ReadOther), sent in any of them is kSent; else kUnknown in any
  // of them is kUnknown.
  std::optional<SendState> StateOf(const std::string& address, const std::string& cardHash) const;

  // Also heeds what the journal `other` (of the whole batch or another part
  // of it, in the same folder) says, read once as it is now; it is neither
  // locked nor written. Throws FileError when it cannot be read.
  void ReadOther(const std::filesystem::path& other);

  // Appends a record and returns once it is on the disk; throws FileError.
  // note: the server's reply or what went wrong (made one line).
  void Record(SendState state, const std::string& address, const std::string& cardHash,
              const std::string& cardFile, const std::string& note);

  // Lines of this journal ignored when reading: torn or damaged.
  int ignoredLines() const { return ignored_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  using States = std::map<std::pair<std::string, std::string>, SendState>;
  // The latest record of each message in file (this journal or another).
  States ReadStates(const std::filesystem::path& file);
  void SyncFolder() const;

  std::filesystem::path file_;
  int fd_ = -1;
  bool endsInLine_ = true;  // the file ends with a line end: no torn line to close
  int ignored_ = 0;
  States states_;
  States others_;  // of the other journals read, the strongest word on each message
};

}  // namespace lumigram
