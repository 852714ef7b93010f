// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <random>
#include <set>

#include "platform/files/picture_files.h"

namespace lumigram {

namespace {

namespace fs = std::filesystem;

std::string SystemReason(int error) { return std::strerror(error); }

// What a name holds that is not ours to replace, in words.
std::string Kind(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISFIFO(mode)) return "a FIFO (named pipe)";
  if (S_ISSOCK(mode)) return "a socket";
  return "no regular file";
}

fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// Why a file cannot be made in folder, given the error of the attempt.
std::string FolderProblem(const fs::path& folder, int error) {
  if (error == ENOENT || error == ENOTDIR) {
    fs::path existing = folder;
    std::error_code ignored;
    while (existing.has_parent_path() && existing != existing.parent_path() && !fs::exists(existing, ignored)) {
      existing = existing.parent_path();
    }
    std::string reason = "the folder " + folder.string() + " does not exist";
    if (!fs::is_directory(existing, ignored)) {
      reason += " and cannot be made, as " + existing.string() + " is a file, not a folder";
    } else if (::access(existing.c_str(), W_OK) != 0) {
      reason += " and cannot be made, as " + existing.string() + " is not writable (" + SystemReason(errno) + ")";
    }
    return reason;
  }
  if (error == EACCES || error == EPERM || error == EROFS) {
    return "the folder " + folder.string() + " is not writable (" + SystemReason(error) + ")";
  }
  return SystemReason(error);
}

// Whether something is at path; throws unless it is a regular file or a link.
std::optional<struct stat> Replaceable(const fs::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return std::nullopt;
    if (errno == ENOTDIR) throw FileError(path, FolderProblem(FolderOf(path), errno));
    throw FileError(path, SystemReason(errno));
  }
  if (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) return info;
  throw FileError(path, "it is " + Kind(info.st_mode) +
                            ", not a file, so it was left as it is; remove it or choose another name");
}

// A temporary file beside the target, removed again unless handed on.
class TemporaryFile {
 public:
  explicit TemporaryFile(const fs::path& target) {
    const OpenTemporary made = MakeTemporaryBeside(target);
    path_ = made.path;
    fd_ = made.fd;
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Writes all bytes and flushes them to the disk; throws naming target.
  void WriteAll(std::string_view bytes, const fs::path& target) {
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) throw FileError(target, n < 0 ? SystemReason(errno) : "it could not be written whole");
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::fsync(fd_) != 0) throw FileError(target, SystemReason(errno));
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) throw FileError(target, SystemReason(errno));
  }

  // Gives the new file the permissions of the one it replaces.
  void KeepMode(mode_t mode) { ::fchmod(fd_, mode & 07777); }

  const fs::path& path() const { return path_; }
  void Release() { path_.clear(); }

 private:
  fs::path path_;
  int fd_ = -1;
};

constexpr std::string_view kTemporaryMark = ".lumigram-";
constexpr std::string_view kTemporaryEnd = ".tmp";

// The process that made the temporary file of that name, when it is one of
// ours: ".<name>.lumigram-<pid>-<8 hex digits>.tmp".
pid_t MakerOf(std::string_view name) {
  if (!name.starts_with('.') || !name.ends_with(kTemporaryEnd)) return 0;
  name.remove_suffix(kTemporaryEnd.size());
  const std::size_t mark = name.rfind(kTemporaryMark);
  if (mark == std::string_view::npos || mark == 0) return 0;
  const std::string_view rest = name.substr(mark + kTemporaryMark.size());
  const std::size_t dash = rest.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash > 9 || rest.size() - dash - 1 != 8) return 0;
  pid_t pid = 0;
  for (std::size_t k = 0; k < dash; ++k) {
    if (rest[k] < '0' || rest[k] > '9') return 0;
    pid = pid * 10 + (rest[k] - '0');
  }
  for (const char c : rest.substr(dash + 1)) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return 0;
  }
  return pid;
}

// Removes the folder's abandoned temporary files once a process: the first
// file written there looks.
void RemoveAbandonedTemporariesOnce(const fs::path& folder) {
  static std::mutex mutex;
  static std::set<fs::path> looked;
  {
    const std::lock_guard lock(mutex);
    std::error_code error;
    const fs::path where = fs::absolute(folder, error);
    if (error || !looked.insert(where).second) return;
  }
  RemoveAbandonedTemporaries(folder);
}

// Flushes the folder's entry of a renamed file to the disk, where it can.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Renames from to to unless a file is at to; false when one is.
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno == EEXIST) return false;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) throw FileError(to, SystemReason(errno));
#endif
  // A hard link is made only when the name is free.
  if (::link(from.c_str(), to.c_str()) != 0) {
    if (errno == EEXIST) return false;
    throw FileError(to, SystemReason(errno));
  }
  ::unlink(from.c_str());
  return true;
}

// Writes bytes under path; with keepFiles a regular file there is kept.
NewFile Write(const fs::path& path, std::string_view bytes, bool keepFiles) {
  std::optional<struct stat> there = Replaceable(path);
  if (keepFiles && there && S_ISREG(there->st_mode)) return NewFile::kTaken;
  TemporaryFile temporary(path);
  if (there && S_ISREG(there->st_mode)) temporary.KeepMode(there->st_mode);
  temporary.WriteAll(bytes, path);
  there = Replaceable(path);  // again: it may have changed while the bytes were written
  if (keepFiles && !there) {
    if (!RenameNoReplace(temporary.path(), path)) return NewFile::kTaken;
  } else if (keepFiles && S_ISREG(there->st_mode)) {
    return NewFile::kTaken;
  } else if (::rename(temporary.path().c_str(), path.c_str()) != 0) {
    throw FileError(path, SystemReason(errno));
  }
  temporary.Release();
  SyncFolder(FolderOf(path));
  return NewFile::kWritten;
}

}  // namespace

void WriteFileAtomically(const fs::path& path, std::string_view bytes) { Write(path, bytes, false); }

NewFile WriteNewFileAtomically(const fs::path& path, std::string_view bytes) { return Write(path, bytes, true); }

OpenTemporary MakeTemporaryBeside(const fs::path& target) {
  const fs::path folder = FolderOf(target);
  RemoveAbandonedTemporariesOnce(folder);
  thread_local std::mt19937 draw{std::random_device{}()};
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, "%.*s%ld-%08x%.*s", static_cast<int>(kTemporaryMark.size()),
                  kTemporaryMark.data(), static_cast<long>(::getpid()), static_cast<unsigned>(draw()),
                  static_cast<int>(kTemporaryEnd.size()), kTemporaryEnd.data());
    std::string name(1, '.');
    name.append(target.filename().string()).append(suffix);
    const fs::path path = folder / name;
    // O_EXCL never opens what is there, a link included; the mode is
    // narrowed by the umask as for any new file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0) {
      ::flock(fd, LOCK_EX);  // held while it is written: it is no one's leftover
      return {path, fd};
    }
    if (errno != EEXIST) throw FileError(target, FolderProblem(folder, errno));
  }
  throw FileError(target, "no temporary file could be made beside it");
}

int RemoveAbandonedTemporaries(const fs::path& folder) {
  std::error_code error;
  int removed = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const pid_t maker = MakerOf(entry.path().filename().string());
    if (maker <= 0 || !(::kill(maker, 0) != 0 && errno == ESRCH)) continue;
    const int fd = ::open(entry.path().c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info {};
    // Not locked: no writer has it (one in another process namespace would).
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::unlink(entry.path().c_str()) == 0) {
      ++removed;
    }
    ::close(fd);
  }
  return removed;
}

int OpenRegularFile(const fs::path& path, int flags) {
  // O_RDWR, not O_WRONLY: opening a FIFO to write would fail or wait for a
  // reader; either way it is refused below.
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) throw FileError(path, SystemReason(errno));
  struct stat info {};
  const bool known = ::fstat(fd, &info) == 0;
  if (!known || !S_ISREG(info.st_mode)) {
    const std::string reason = known ? "it is " + Kind(info.st_mode) + ", not a file" : SystemReason(errno);
    ::close(fd);
    throw FileError(path, reason);
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

std::optional<std::string> ReadAll(int fd, std::size_t maxBytes) {
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
      errno = EFBIG;
      return std::nullopt;
    }
    if (n == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

std::optional<std::string> ReadRegularFile(const fs::path& path, std::size_t maxBytes, Links links) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == Links::kFollowed ? 0 : O_NOFOLLOW));
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::optional<std::string> bytes;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) <= maxBytes) {
    bytes = ReadAll(fd, maxBytes);
  }
  ::close(fd);
  return bytes;
}

}  // namespace lumigram
