// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <QCoreApplication>

#include "cli/card_names.h"
#include "platform/qt/image_file.h"

namespace lumigram {

namespace {

// Reads a batch file or stream in chunks and hands out its cards one at a time. BatchFile::Next
// passes each chunk to BatchLines, which holds back the first line until Decide can tell a CSV
// header from a TAB line, then sends the bytes on to either CsvRecords or TabLines. Finished cards
// gather in ready_, and Next reads on only when those are used up. End has to follow the last
// chunk, since the last line may lack its line end. ParseBatch runs the same parser over text
// already in memory.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kReadBytes = 16384;
constexpr int kStreamTickMs = 100;

BatchLine ParseLine(int number, std::string_view line, const std::string& ownDefault) {
  BatchLine card;
  card.number = number;
  const std::size_t tab = line.find('\t');
  const std::size_t secondTab = tab == std::string_view::npos ? tab : line.find('\t', tab + 1);
  if (!IsUtf8(line)) {
    card.problem = NotUtf8Problem();
  } else if (secondTab != std::string_view::npos && line.find('\t', secondTab + 1) != std::string_view::npos) {
    card.problem = QCoreApplication::translate(
                       "BatchFile", "more than two TABs; a line is FRIEND, FRIEND<TAB>YOURS or FRIEND<TAB>YOURS<TAB>ADDRESS")
                       .toStdString();
  } else {
    card.friendName = std::string(line.substr(0, tab));
    // In Ann<TAB>Bo<TAB>x the TABs are at 3 and 6, so 2 bytes from 4 give Bo. Without a second TAB
    // the count is huge and substr stops at the line's end.
    card.ownName = tab == std::string_view::npos ? ownDefault : std::string(line.substr(tab + 1, secondTab - tab - 1));
    if (secondTab != std::string_view::npos) card.address = std::string(line.substr(secondTab + 1));
    card.problem = CardNamesProblem(card.friendName, card.ownName);
  }
  return card;
}

}  // namespace

void TabLines::Take(std::string_view bytes, std::vector<BatchLine>& out) {
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    const std::string_view piece = bytes.substr(0, end);
    // One byte past the limit is kept: a CR that ends a line of the limit.
    const std::size_t room = kMaxBatchLineBytes + 1 - line_.size();
    if (!tooLong_) line_.append(piece.substr(0, room));
    // The rest of an overlong line is not stored: line_ holds at most the limit and one byte, so
    // room cannot wrap below zero.
    if (piece.size() > room) tooLong_ = true;
    if (blank_) blank_ = piece.find_first_not_of(" \t\r") == std::string_view::npos;
    if (end == std::string_view::npos) return;
    EndLine(out);
    bytes.remove_prefix(end + 1);
  }
}

void TabLines::End(std::vector<BatchLine>& out) {
  if (!line_.empty() || tooLong_) EndLine(out);
}

void TabLines::EndLine(std::vector<BatchLine>& out) {
  std::string_view line = line_;
  if (number_ == 1 && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  if (line.ends_with('\r')) line.remove_suffix(1);
  if (line.size() > kMaxBatchLineBytes) tooLong_ = true;
  // Tested before the length, so an overlong comment is no problem.
  if (blank_ || line.starts_with('#')) {
    // a blank line or a comment
  } else if (tooLong_) {
    out.push_back({number_, {}, {}, {}, {},
                   QCoreApplication::translate("BatchFile", "longer than %1 bytes; a line is FRIEND or FRIEND<TAB>YOURS")
                       .arg(kMaxBatchLineBytes)
                       .toStdString()});
  } else {
    out.push_back(ParseLine(number_, line, ownDefault_));
  }
  line_.clear();
  tooLong_ = false;
  blank_ = true;
  // Skipped lines count too, so a card's number is its line in the file.
  ++number_;
}

void BatchLines::Take(std::string_view bytes, std::vector<BatchLine>& out) {
  if (!tab_ && !csv_) {
    // The first line is kept whole, up to the longest line read: a header is
    // shorter.
    const std::size_t end = bytes.find('\n');
    const std::size_t room = kMaxBatchLineBytes + 1 - first_.size();
    first_.append(bytes.substr(0, std::min(end, room)));
    // Returning only while bytes are fewer than room keeps room at least 1 in the next call.
    if (end == std::string_view::npos && bytes.size() < room) return;
    // False when the line end is out of reach or not found, npos being larger than room; the
    // line's remaining bytes then go to tab_ below.
    firstEnded_ = end <= room;
    bytes.remove_prefix(firstEnded_ ? end + 1 : room);
    Decide(out);
  }
  if (tab_) tab_->Take(bytes, out);
  if (csv_) csv_->Take(bytes, out);
}

void BatchLines::End(std::vector<BatchLine>& out) {
  if (!tab_ && !csv_) {
    if (first_.empty()) return;
    Decide(out);
  }
  if (tab_) tab_->End(out);
  if (csv_) csv_->End(out);
}

void BatchLines::Decide(std::vector<BatchLine>& out) {
  std::string_view line = first_;
  if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  if (line.ends_with('\r')) line.remove_suffix(1);
  std::optional<std::vector<CsvColumn>> columns;
  // A line cut at the limit is not tried as a header; one ended by the end of the text is.
  if (firstEnded_ || first_.size() <= kMaxBatchLineBytes) columns = CsvHeader(line);
  if (columns) {
    csv_.emplace(std::move(*columns), ownDefault_, 2);
  } else {
    tab_.emplace(ownDefault_);
    tab_->Take(first_, out);
    if (firstEnded_) tab_->Take("\n", out);
  }
  first_.clear();
  first_.shrink_to_fit();
}

std::vector<BatchLine> ParseBatch(std::string_view text, const std::string& ownDefault) {
  BatchLines lines(ownDefault);
  std::vector<BatchLine> out;
  lines.Take(text, out);
  lines.End(out);
  return out;
}

BatchFile::BatchFile(const std::filesystem::path& file, std::string ownDefault)
    : ownDefault_(std::move(ownDefault)), lines_(ownDefault_) {
  // Not blocking: a FIFO without a writer would hold open() until one came.
  fd_ = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) throw FileError(file, std::strerror(errno));
  struct stat info {};
  const bool known = ::fstat(fd_, &info) == 0;
  if (!known || S_ISDIR(info.st_mode)) {
    // Taken before close(), which may change errno. The destructor does not run when the
    // constructor throws, hence the close here.
    const std::string reason = known ? QCoreApplication::translate("BatchFile", "it is a folder, not a file").toStdString()
                                     : std::strerror(errno);
    ::close(fd_);
    throw FileError(file, reason);
  }
  rereadable_ = S_ISREG(info.st_mode);
}

BatchFile::~BatchFile() { ::close(fd_); }

std::optional<BatchLine> BatchFile::Next(const std::atomic<bool>& stop) {
  // Loops because a chunk may complete no card. Cards already parsed are handed out even when stop
  // is set.
  while (nextReady_ == ready_.size()) {
    ready_.clear();
    nextReady_ = 0;
    if (ended_ || stop) return std::nullopt;
    if (!rereadable_) {
      // A stream is read once it has bytes or has ended; until then stop is
      // looked at every tick.
      pollfd ready{fd_, POLLIN, 0};
      const int polled = ::poll(&ready, 1, kStreamTickMs);
      if (polled == 0 || (polled < 0 && errno == EINTR)) continue;
    }
    char buffer[kReadBytes];
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    // A read error then ends the input like a real end, so the cards before it still come out;
    // error_ tells the two apart.
    if (n < 0) error_ = std::strerror(errno);
    if (n <= 0) {
      ended_ = true;
      lines_.End(ready_);
    } else {
      lines_.Take(std::string_view(buffer, static_cast<std::size_t>(n)), ready_);
    }
  }
  return std::move(ready_[nextReady_++]);
}

void BatchFile::Rewind() {
  ::lseek(fd_, 0, SEEK_SET);
  lines_ = BatchLines(ownDefault_);
  ready_.clear();
  nextReady_ = 0;
  ended_ = false;
  error_.clear();
}

}  // namespace lumigram
