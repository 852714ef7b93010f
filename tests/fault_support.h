// SPDX-License-Identifier: GPL-3.0-or-later
// Faults for the failure-path tests: the hashes of every file below a folder,
// a small file system of the test's own that can be filled up or made
// read-only, and a folder that vanishes while a file in it is being opened.
#pragma once

#include <errno.h>
#include <fcntl.h>
#include <sched.h>
#include <poll.h>
#include <sys/fanotify.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QFile>

#include <atomic>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace lumigram::testing {

// SHA-256 of every regular file below root, by path relative to root.
inline std::map<std::string, QByteArray> FileHashes(const std::filesystem::path& root) {
  std::map<std::string, QByteArray> hashes;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(root, error);
       it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (error) break;
    if (!it->is_regular_file()) continue;
    QFile file(QString::fromStdString(it->path().string()));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (file.open(QIODevice::ReadOnly)) hash.addData(&file);
    hashes[it->path().lexically_relative(root).string()] = hash.result().toHex();
  }
  return hashes;
}

// Gives this process mount points of its own, which go when it ends, so that
// a test may mount: true when that worked (it needs root).
inline bool PrivateMounts() {
  static const bool ok = geteuid() == 0 && unshare(CLONE_NEWNS) == 0 &&
                         mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  return ok;
}

// A tmpfs of a few MiB mounted at a folder (PrivateMounts first), unmounted
// when it goes.
class SmallFileSystem {
 public:
  SmallFileSystem(std::filesystem::path at, int mebibytes) : at_(std::move(at)) {
    std::filesystem::create_directories(at_);
    const std::string options = "size=" + std::to_string(mebibytes) + "m,mode=0755";
    mounted_ = PrivateMounts() && mount("tmpfs", at_.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallFileSystem() {
    if (mounted_) umount2(at_.c_str(), MNT_DETACH);
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  bool mounted() const { return mounted_; }

  // Writes a file "filler" until no byte more fits, then gives back room
  // bytes of it.
  void FillUp(off_t room = 0) const {
    const int fd = open((at_ / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::vector<char> block(64 * 1024, 'x');
    off_t size = 0;
    for (std::size_t chunk = block.size(); fd >= 0 && chunk > 0;) {
      const ssize_t written = write(fd, block.data(), chunk);
      if (written < 0) {
        chunk /= 2;  // no room for this much: try less
      } else {
        size += written;
      }
    }
    if (fd >= 0 && ftruncate(fd, size > room ? size - room : 0) != 0) size = 0;
    if (fd >= 0) close(fd);
  }
  void Empty() const { std::filesystem::remove(at_ / "filler"); }

  bool SetReadOnly(bool readOnly) const {
    return mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0), nullptr) == 0;
  }

 private:
  std::filesystem::path at_;
  bool mounted_ = false;
};

// Moves a folder away, to <folder>-moved, the moment a file in it is opened,
// as a person or a program might while something is being written there. The
// opener waits until the folder has gone (a fanotify permission event: root
// only); every open after that is let through at once.
class VanishingFolder {
 public:
  explicit VanishingFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    fd_ = fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY);
    if (fd_ < 0 || fanotify_mark(fd_, FAN_MARK_ADD, FAN_OPEN_PERM | FAN_EVENT_ON_CHILD, AT_FDCWD, folder_.c_str()) < 0) {
      return;
    }
    watching_ = true;
    watcher_ = std::thread([this] {
      while (!stopping_) {
        pollfd ready{fd_, POLLIN, 0};
        if (poll(&ready, 1, 20) <= 0) continue;
        alignas(fanotify_event_metadata) char events[4096];
        const ssize_t length = read(fd_, events, sizeof events);
        auto* event = reinterpret_cast<fanotify_event_metadata*>(events);
        for (ssize_t left = length; FAN_EVENT_OK(event, left); event = FAN_EVENT_NEXT(event, left)) {
          if (!moved_) moved_ = std::rename(folder_.c_str(), movedTo().c_str()) == 0;
          const fanotify_response allow{event->fd, FAN_ALLOW};
          if (write(fd_, &allow, sizeof allow) < 0) break;
          close(event->fd);
        }
      }
    });
  }
  ~VanishingFolder() {
    stopping_ = true;
    if (watcher_.joinable()) watcher_.join();
    if (fd_ >= 0) close(fd_);
  }
  VanishingFolder(const VanishingFolder&) = delete;
  VanishingFolder& operator=(const VanishingFolder&) = delete;

  bool watching() const { return watching_; }
  bool moved() const { return moved_; }
  std::filesystem::path movedTo() const { return folder_.string() + "-moved"; }

 private:
  std::filesystem::path folder_;
  int fd_ = -1;
  bool watching_ = false;
  std::thread watcher_;
  std::atomic<bool> moved_ = false;
  std::atomic<bool> stopping_ = false;
};

}  // namespace lumigram::testing
