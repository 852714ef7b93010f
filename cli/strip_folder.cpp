// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/strip_folder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include <QCoreApplication>
#include <QString>

namespace lumigram {

namespace {

namespace fs = std::filesystem;

// Gives each StripFolder object a temporary folder of its own and clears away those left by ended
// processes. The folder's name carries the process id, and the object holds a lock on the folder
// through fd_ while it lives. RemoveAbandonedStripFolders deletes a folder only when its name
// parses, its process is gone and its lock is free.
constexpr std::string_view kPrefix = "lumigram-card-";

// Opens folder and takes its lock; -1 when it cannot (another holds it).
int Lock(const fs::path& folder, int how) {
  // O_NOFOLLOW refuses a symbolic link in the folder's place; O_CLOEXEC keeps a program started
  // later from inheriting the descriptor and, with it, the lock.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return -1;
  if (::flock(fd, how) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The process whose strip folder name is given, when the name is one of ours.
pid_t OwnerOf(const std::string& name) {
  if (!name.starts_with(kPrefix)) return 0;
  const std::string rest = name.substr(kPrefix.size());
  const std::size_t dash = rest.find('-');
  // At most nine digits, so the number built below fits a 32-bit pid_t; "lumigram-card-123-abc"
  // gives 123.
  if (dash == 0 || dash == std::string::npos || dash > 9) return 0;
  pid_t pid = 0;
  for (std::size_t k = 0; k < dash; ++k) {
    if (rest[k] < '0' || rest[k] > '9') return 0;
    pid = pid * 10 + (rest[k] - '0');
  }
  return pid;
}

// Signal 0 only tests for the process. A process of another user fails with EPERM, so ESRCH alone
// counts as gone.
bool Gone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

StripFolder::StripFolder() {
  std::error_code error;
  const fs::path temporary = fs::temp_directory_path(error);
  std::string pattern = (temporary / (std::string(kPrefix) + std::to_string(::getpid()) + "-XXXXXX")).string();
  // mkdtemp replaces the X's in pattern itself, which afterwards holds the real path.
  if (error || ::mkdtemp(pattern.data()) == nullptr) {
    const std::string why = error ? error.message() : std::string(std::strerror(errno));
    problem_ = QCoreApplication::translate("StripFolder",
                                           "cannot make a temporary folder for the palette strip in %1: %2; set "
                                           "TMPDIR to a folder you can write")
                   .arg(QString::fromStdString(temporary.string()), QString::fromStdString(why))
                   .toStdString();
    return;
  }
  path_ = pattern;
  fd_ = Lock(path_, LOCK_EX);
  if (fd_ < 0) {
    const QString why = QString::fromLocal8Bit(std::strerror(errno));
    problem_ = QCoreApplication::translate("StripFolder", "cannot lock the temporary folder %1: %2")
                   .arg(QString::fromStdString(path_.string()), why)
                   .toStdString();
  }
}

StripFolder::~StripFolder() {
  std::error_code ignored;
  // Deletes before the descriptor is closed, so the lock covers the removal.
  if (!path_.empty()) fs::remove_all(path_, ignored);
  if (fd_ >= 0) ::close(fd_);
}

int RemoveAbandonedStripFolders() {
  std::error_code error;
  const fs::path temporary = fs::temp_directory_path(error);
  if (error) return 0;
  int removed = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(temporary, error)) {
    const pid_t owner = OwnerOf(entry.path().filename().string());
    // is_directory follows symbolic links, hence the separate is_symlink test.
    if (owner <= 0 || !entry.is_directory(error) || entry.is_symlink(error) || !Gone(owner)) continue;
    const int fd = Lock(entry.path(), LOCK_EX | LOCK_NB);
    if (fd < 0) continue;  // its batch runs on (in another process namespace)
    if (fs::remove_all(entry.path(), error) != static_cast<std::uintmax_t>(-1)) ++removed;
    ::close(fd);
  }
  return removed;
}

}  // namespace lumigram
