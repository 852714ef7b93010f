// SPDX-License-Identifier: GPL-3.0-or-later
// What a hostile user or an accident can leave under the name of a file the
// program writes: links to a file, to nothing and to a folder, a folder, a
// FIFO, a socket and (as root) a device node, all made inside the test's own
// folder, never a system device.
#pragma once

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace lumigram::testing {

enum class UnderTheName { kNothing, kFile, kLinkToFile, kDanglingLink, kLinkToFolder, kFolder, kFifo, kSocket, kDevice };

inline constexpr UnderTheName kReplaceable[] = {UnderTheName::kNothing, UnderTheName::kFile, UnderTheName::kLinkToFile,
                                                UnderTheName::kDanglingLink, UnderTheName::kLinkToFolder};
inline constexpr UnderTheName kRefused[] = {UnderTheName::kFolder, UnderTheName::kFifo, UnderTheName::kSocket,
                                            UnderTheName::kDevice};
inline constexpr UnderTheName kLinks[] = {UnderTheName::kLinkToFile, UnderTheName::kDanglingLink,
                                          UnderTheName::kLinkToFolder};

inline const char* Describe(UnderTheName kind) {
  switch (kind) {
    case UnderTheName::kNothing: return "nothing";
    case UnderTheName::kFile: return "a file";
    case UnderTheName::kLinkToFile: return "a link to a file";
    case UnderTheName::kDanglingLink: return "a dangling link";
    case UnderTheName::kLinkToFolder: return "a link to a folder";
    case UnderTheName::kFolder: return "a folder";
    case UnderTheName::kFifo: return "a FIFO";
    case UnderTheName::kSocket: return "a socket";
    case UnderTheName::kDevice: return "a device node";
  }
  return "?";
}

// The word the writer's message names the thing by.
inline const char* KindWord(UnderTheName kind) {
  switch (kind) {
    case UnderTheName::kFolder: return "a folder";
    case UnderTheName::kFifo: return "a FIFO";
    case UnderTheName::kSocket: return "a socket";
    case UnderTheName::kDevice: return "a device";
    default: return "";
  }
}

inline std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A thing placed under a name, with what a link points at beside it.
struct Placed {
  UnderTheName kind;
  std::filesystem::path name;
  std::filesystem::path target;  // what a link points at
  mode_t type = 0;               // the file type placed
  bool made = true;              // false: it could not be made here (a device without root)

  // The link's target is as it was: the notes keep their text, the folder
  // stays empty, a dangling link's target is still missing.
  void ExpectTargetUntouched() const {
    if (kind == UnderTheName::kLinkToFile) {
      EXPECT_EQ(ReadAll(target), "my notes\n") << Describe(kind);
    } else if (kind == UnderTheName::kLinkToFolder) {
      EXPECT_TRUE(std::filesystem::is_empty(target)) << Describe(kind);
    } else if (kind == UnderTheName::kDanglingLink) {
      EXPECT_FALSE(std::filesystem::exists(target)) << Describe(kind);
    }
  }

  // The thing is still under the name, of its type.
  bool Unchanged() const {
    struct stat info {};
    return ::lstat(name.c_str(), &info) == 0 && (info.st_mode & S_IFMT) == type;
  }
};

// Places kind under folder/name; targets of links go into folder/targets.
inline Placed Place(UnderTheName kind, const std::filesystem::path& folder, const std::string& name) {
  Placed placed{kind, folder / name, folder / ("targets-" + name) / "notes.txt"};
  std::filesystem::create_directories(placed.target.parent_path());
  switch (kind) {
    case UnderTheName::kNothing:
      break;
    case UnderTheName::kFile:
      std::ofstream(placed.name) << "old file\n";
      placed.type = S_IFREG;
      break;
    case UnderTheName::kLinkToFile:
      std::ofstream(placed.target) << "my notes\n";
      std::filesystem::create_symlink(placed.target, placed.name);
      placed.type = S_IFLNK;
      break;
    case UnderTheName::kDanglingLink:
      std::filesystem::create_symlink(placed.target, placed.name);
      placed.type = S_IFLNK;
      break;
    case UnderTheName::kLinkToFolder:
      placed.target = placed.target.parent_path() / "a folder";
      std::filesystem::create_directory(placed.target);
      std::filesystem::create_directory_symlink(placed.target, placed.name);
      placed.type = S_IFLNK;
      break;
    case UnderTheName::kFolder:
      std::filesystem::create_directory(placed.name);
      placed.type = S_IFDIR;
      break;
    case UnderTheName::kFifo:
      placed.made = ::mkfifo(placed.name.c_str(), 0644) == 0;
      placed.type = S_IFIFO;
      break;
    case UnderTheName::kSocket: {
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      placed.made = placed.name.string().size() < sizeof address.sun_path;
      if (placed.made) {
        std::strcpy(address.sun_path, placed.name.c_str());
        placed.made = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
      }
      ::close(fd);
      placed.type = S_IFSOCK;
      break;
    }
    case UnderTheName::kDevice:
      // A character device with the numbers of /dev/null, in the test's folder.
      placed.made = ::mknod(placed.name.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
      placed.type = S_IFCHR;
      break;
  }
  return placed;
}

}  // namespace lumigram::testing
