// SPDX-License-Identifier: GPL-3.0-or-later
#include "film/film_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <string>

#include "platform/files/picture_files.h"

namespace lumigram {

namespace {

std::string Reason(int error) { return std::strerror(error); }

// A name no one else uses in the folder, so that O_EXCL creates a file of our own.
std::filesystem::path TemporaryBeside(const std::filesystem::path& target, unsigned attempt) {
  static thread_local std::mt19937_64 draw{std::random_device{}()};
  std::string name(1, '.');
  name += target.filename().string();
  name += '.';
  name += std::to_string(::getpid());
  name += '-';
  name += std::to_string(draw() % 1000000000u + attempt);
  name += ".tmp";
  return target.parent_path() / name;
}

// A folder, device, FIFO or socket under the name: an error; a regular file,
// a link or nothing: fine to replace.
void CheckReplaceable(const std::filesystem::path& target) {
  struct stat st {};
  if (::lstat(target.c_str(), &st) != 0) return;
  if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) return;
  throw FileError(target, S_ISDIR(st.st_mode) ? "a folder has that name" : "something that is no file has that name");
}

}  // namespace

FilmFile::FilmFile(std::filesystem::path target) : target_(std::move(target)) {
  if (target_.filename().empty()) throw FileError(target_, "no file name given");
  CheckReplaceable(target_);
  for (unsigned attempt = 0; fd_ < 0; ++attempt) {
    temporary_ = TemporaryBeside(target_, attempt);
    // O_EXCL never opens what is there, a link included; the umask narrows
    // the mode as for any new file.
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd_ < 0 && (errno != EEXIST || attempt > 100)) throw FileError(target_, Reason(errno));
  }
}

FilmFile::~FilmFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_) ::unlink(temporary_.c_str());
}

void FilmFile::Commit() {
  if (::fsync(fd_) != 0) throw FileError(target_, Reason(errno));
  CheckReplaceable(target_);
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) throw FileError(target_, Reason(errno));
  committed_ = true;
}

}  // namespace lumigram
