// SPDX-License-Identifier: GPL-3.0-or-later
#include "film/film_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/files/atomic_file.h"
#include "platform/files/picture_files.h"

namespace lumigram {

namespace {

// Has the temporary file made beside the target in the constructor, leaves its path for the
// encoder to write to, and moves it over the target in Commit. The descriptor is kept from
// creation to destruction so that Commit can fsync before it renames. Until the rename has
// succeeded, committed_ stays false and the destructor unlinks the temporary file.
std::string Reason(int error) { return std::strerror(error); }

// A folder, device, FIFO or socket under the name: an error; a regular file,
// a link or nothing: fine to replace.
void CheckReplaceable(const std::filesystem::path& target) {
  struct stat st {};
  // lstat does not follow a link, so a link to a folder still counts as a link.
  if (::lstat(target.c_str(), &st) != 0) return;
  if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) return;
  throw FileError(target, S_ISDIR(st.st_mode) ? "a folder has that name" : "something that is no file has that name");
}

}  // namespace

FilmFile::FilmFile(std::filesystem::path target) : target_(std::move(target)) {
  if (target_.filename().empty()) throw FileError(target_, "no file name given");
  CheckReplaceable(target_);
  const OpenTemporary made = MakeTemporaryBeside(target_);
  temporary_ = made.path;
  fd_ = made.fd;
}

FilmFile::~FilmFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_) ::unlink(temporary_.c_str());
}

void FilmFile::Commit() {
  if (::fsync(fd_) != 0) throw FileError(target_, Reason(errno));
  // Checked again, since the name may have been taken while the film was made; rename would
  // silently replace a FIFO or socket.
  CheckReplaceable(target_);
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) throw FileError(target_, Reason(errno));
  committed_ = true;
}

}  // namespace lumigram
