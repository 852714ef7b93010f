// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/send_journal.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include "output/mail_client.h"
#include "platform/files/atomic_file.h"
#include "platform/qt/image_file.h"

namespace lumigram {

namespace {

// Keeps an append-only log of sent messages and answers what became of a given one. Opening reads
// the log into a map from address and card hash to state; Record adds a line, flushes it and only
// then changes that map, so memory does not run ahead of the disk. StateOf weighs that map against
// a second one, filled from other logs by ReadOther. Writing needs the append mode, whose
// exclusive lock is held from before the first read until the destructor closes the descriptor.
constexpr int kCheckDigits = 16;
constexpr char kSeparator = '\t';

// These words stand in files already written: with one changed, StateOfWord no longer knows it and
// ReadStates skips the old records that carry it.
constexpr std::array<std::pair<SendState, std::string_view>, 4> kStateWords{{
    {SendState::kSending, "sending"},
    {SendState::kSent, "sent"},
    {SendState::kNotSent, "not-sent"},
    {SendState::kUnknown, "unknown"},
}};

std::string_view WordOf(SendState state) {
  for (const auto& [s, word] : kStateWords) {
    if (s == state) return word;
  }
  return {};
}

std::optional<SendState> StateOfWord(std::string_view word) {
  for (const auto& [s, w] : kStateWords) {
    if (w == word) return s;
  }
  return std::nullopt;
}

// Hashes the record without its last separator, check and line end; Record and ReadStates must
// pass the same bytes, or good lines read as damaged.
std::string Check(std::string_view record) {
  const QByteArray digest = QCryptographicHash::hash(QByteArrayView(record.data(), static_cast<qsizetype>(record.size())),
                                                     QCryptographicHash::Sha256);
  return digest.toHex().left(kCheckDigits).toStdString();
}

// Gives one field more than there are tabs, empty ones included. The fields point into line, whose
// bytes must outlive them.
std::vector<std::string_view> Split(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find(kSeparator, start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// The journal's words in the desktop's language.
std::string Words(const char* text) { return QCoreApplication::translate("SendJournal", text).toStdString(); }

// doing in the desktop's language, the system's reason as it gives it.
[[noreturn]] void Fail(const std::filesystem::path& file, const char* doing) {
  throw FileError(file, Words(doing) + ": " + std::strerror(errno));
}

// Writes all of bytes with one write() where the system allows it.
void WriteWhole(int fd, const std::string& bytes, const std::filesystem::path& file) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Fail(file, QT_TRANSLATE_NOOP("SendJournal", "cannot add to the journal of sent mail"));
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

std::string FileHash(const std::filesystem::path& file) {
  const int fd = OpenRegularFile(file, O_RDONLY);
  QFile in;
  // AutoCloseHandle hands the descriptor to QFile only when open succeeds; on failure it is still
  // closed by hand.
  if (!in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    throw FileError(file, in.errorString().toStdString());
  }
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&in) || in.error() != QFileDevice::NoError) {
    throw FileError(file, in.errorString().toStdString());
  }
  return hash.result().toHex().toStdString();
}

SendJournal::SendJournal(std::filesystem::path file, JournalUse use) : file_(std::move(file)) {
  std::error_code error;
  // Asked before the open below, which makes the file with O_CREAT and so would hide that it is
  // new. symlink_status looks at the name itself, so a link whose target is gone counts as
  // present.
  const bool made = !std::filesystem::exists(std::filesystem::symlink_status(file_, error));
  if (use == JournalUse::kReadOnly) {
    if (!made) states_ = ReadStates(file_);
    return;
  }
  try {
    fd_ = OpenRegularFile(file_, O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW);
  } catch (const FileError& failure) {
    throw FileError(file_, QCoreApplication::translate("SendJournal", "cannot open the journal of sent mail: %1")
                               .arg(QString::fromStdString(failure.reason()))
                               .toStdString());
  }
  // The destructor does not run when a constructor throws, so the descriptor, and the lock with
  // it, is let go by hand.
  try {
    // Taken before the records are read: another process could otherwise add one between the
    // reading and the lock, and this one would send that message again. LOCK_NB makes a held lock
    // fail at once with EWOULDBLOCK instead of waiting.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      throw FileError(file_, errno == EWOULDBLOCK
                                 ? Words(QT_TRANSLATE_NOOP("SendJournal",
                                                           "another lumigram-card is sending with this journal; let "
                                                           "it end first, so that nothing is sent twice"))
                                 : std::strerror(errno));
    }
    if (made) SyncFolder();
    states_ = ReadStates(file_);
  } catch (...) {
    ::close(fd_);
    throw;
  }
}

// A new journal's name, on the disk as its records will be.
void SendJournal::SyncFolder() const {
  // fsync on a file does not promise that its folder entry is on the disk, so the folder is
  // flushed too. A bare file name has an empty parent path, and "." stands for it.
  const int folder = ::open(file_.parent_path().empty() ? "." : file_.parent_path().c_str(), O_RDONLY | O_CLOEXEC);
  if (folder < 0) {
    Fail(file_.parent_path(), QT_TRANSLATE_NOOP("SendJournal", "cannot open the folder of the journal of sent mail"));
  }
  const int synced = ::fsync(folder);
  ::close(folder);
  if (synced != 0) {
    Fail(file_.parent_path(), QT_TRANSLATE_NOOP("SendJournal", "cannot flush the folder of the journal of sent mail"));
  }
}

SendJournal::~SendJournal() {
  if (fd_ >= 0) ::close(fd_);
}

SendJournal::States SendJournal::ReadStates(const std::filesystem::path& file) {
  // This journal through its own descriptor; another opened to be read,
  // refused when no regular file is there.
  const bool own = file == file_ && fd_ >= 0;
  const int fd = own ? fd_ : OpenRegularFile(file, O_RDONLY);
  std::string bytes;
  char buffer[65536];
  for (;;) {
    // Reads on from the count of bytes gathered so far and leaves the descriptor's own offset
    // alone. A file of 70000 bytes may come as 65536 at offset 0, then 4464 at 65536, then 0,
    // which ends the loop.
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // close may change errno, from which Fail takes its reason.
      const int why = errno;
      if (!own) ::close(fd);
      errno = why;
      Fail(file, QT_TRANSLATE_NOOP("SendJournal", "cannot read the journal of sent mail"));
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  if (!own) ::close(fd);
  std::string_view text = bytes;
  if (file == file_) endsInLine_ = text.empty() || text.back() == '\n';
  States states;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    const std::size_t lastTab = line.rfind(kSeparator);
    const std::vector<std::string_view> fields = Split(line);
    const std::optional<SendState> state = fields.empty() ? std::nullopt : StateOfWord(fields[0]);
    // The seven fields are state, time, address, card hash, card file, note and check. The line
    // end is tested too, since a write cut off just before it leaves a line whose check still
    // fits.
    if (end == std::string_view::npos || lastTab == std::string_view::npos || fields.size() != 7 || !state ||
        Check(line.substr(0, lastTab)) != fields.back()) {
      if (file == file_) ++ignored_;
      continue;
    }
    // A later line overwrites an earlier one: sending, then sent for the same pair leaves sent.
    // The key is copied, as line only points into bytes.
    states[{std::string(fields[2]), std::string(fields[3])}] = *state;
  }
  return states;
}

namespace {

// How much a state says that a message went: sent, then may have, then not.
int Weight(SendState state) {
  switch (state) {
    case SendState::kSent:
      return 2;
    case SendState::kSending:
    case SendState::kUnknown:
      return 1;
    case SendState::kNotSent:
      break;
  }
  return 0;
}

}  // namespace

void SendJournal::ReadOther(const std::filesystem::path& other) {
  for (const auto& [message, state] : ReadStates(other)) {
    // Sent replaces not-sent (2 over 0), while not-sent leaves sent in place, so the order in
    // which other journals are read does not change what StateOf answers.
    const auto [known, added] = others_.try_emplace(message, state);
    if (!added && Weight(state) > Weight(known->second)) known->second = state;
  }
}

std::optional<SendState> SendJournal::StateOf(const std::string& address, const std::string& cardHash) const {
  std::optional<SendState> state;
  const auto own = states_.find({address, cardHash});
  if (own != states_.end()) state = own->second;
  const auto other = others_.find({address, cardHash});
  if (other != others_.end() && (!state || Weight(other->second) > Weight(*state))) state = other->second;
  return state == SendState::kSending ? SendState::kUnknown : state;
}

std::string SendJournalName(int shard, int shards) {
  if (shards == 1) return std::string(kSendJournalName);
  return std::string(kSendJournalName) + "-" + std::to_string(shard) + "-of-" + std::to_string(shards);
}

bool IsSendJournalName(std::string_view name) {
  if (name == kSendJournalName) return true;
  if (!name.starts_with(kSendJournalName) || !name.substr(kSendJournalName.size()).starts_with('-')) return false;
  name.remove_prefix(kSendJournalName.size() + 1);
  // For ".lumigram-sent-2-of-8" the rest is "2-of-8": of is 1, and "2" and "8" are checked apart.
  // A leading zero is refused, as std::to_string writes none.
  const std::size_t of = name.find("-of-");
  const auto digits = [](std::string_view part) {
    return !part.empty() && part.front() != '0' && part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  return of != std::string_view::npos && digits(name.substr(0, of)) && digits(name.substr(of + 4));
}

void SendJournal::Record(SendState state, const std::string& address, const std::string& cardHash,
                         const std::string& cardFile, const std::string& note) {
  const std::string time = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
  std::string record(WordOf(state));
  for (const std::string& field : {time, address, cardHash, cardFile, note}) record += kSeparator + OneLine(field);
  if (fd_ < 0) {
    throw FileError(file_,
                    Words(QT_TRANSLATE_NOOP("SendJournal", "the journal of sent mail was opened to be read only")));
  }
  // When reading found a torn end, a line end goes first; otherwise this record would join the
  // torn line and fail its check with it.
  std::string line = (endsInLine_ ? "" : "\n") + record + kSeparator + Check(record) + "\n";
  WriteWhole(fd_, line, file_);
  if (::fsync(fd_) != 0) {
    Fail(file_, QT_TRANSLATE_NOOP("SendJournal", "cannot flush the journal of sent mail to the disk"));
  }
  endsInLine_ = true;
  states_[{address, cardHash}] = state;
}

}  // namespace lumigram
