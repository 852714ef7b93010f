// SPDX-License-Identifier: GPL-3.0-or-later
// Files written whole or not at all, and never through a link: every file the
// program writes (cards, the palette strip, the print image, the canvases,
// batch cards) goes through here. Plain POSIX, no Qt.
//
// The bytes go to a temporary file in the same folder, are flushed to the
// disk, and the temporary file is renamed over the name: a reader sees the
// earlier file or the new one, never part of one, and a failed write leaves
// what was there and no temporary file. A writer killed mid-write leaves its
// temporary file; its name says whose it was, and a later write into the
// folder removes it.
//
// Only a regular file or a symbolic link is ever replaced. A link under the
// name is replaced by the file itself; what it points at stays untouched. A
// folder, device, FIFO or socket under the name is an error naming it, and
// nothing is changed.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lumigram {

// Writes bytes under path, replacing a regular file or a link there. Throws
// FileError naming path and the reason (a missing or unwritable folder is
// named as such).
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

enum class NewFile { kWritten, kTaken };

// As WriteFileAtomically, but a regular file under the name is never
// replaced, even one made by another program while this one writes: then
// kTaken, and nothing is changed. A link is replaced as above.
NewFile WriteNewFileAtomically(const std::filesystem::path& path, std::string_view bytes);

enum class Links { kNotFollowed, kFollowed };

// A new temporary file beside target, for this process alone, open for
// writing: ".<target's name>.lumigram-<pid>-<8 hex digits>.tmp", locked
// (flock) while its descriptor is open. The first one made in a folder
// removes the folder's abandoned ones first (RemoveAbandonedTemporaries).
// Throws FileError naming target when the folder is missing or unwritable.
struct OpenTemporary {
  std::filesystem::path path;
  int fd = -1;
};
OpenTemporary MakeTemporaryBeside(const std::filesystem::path& target);

// Removes the temporary files in folder that writers killed mid-write left
// behind: their process is gone and no one holds their lock. Returns how
// many.
int RemoveAbandonedTemporaries(const std::filesystem::path& folder);

// Opens the regular file at path (flags as for open(2): O_RDONLY, O_RDWR,
// O_APPEND, O_CREAT, O_NOFOLLOW) without waiting on what is no file: a FIFO
// or device under the name is refused, never opened for good. Returns the
// descriptor, blocking as usual; throws FileError naming path and what is
// there ("it is a FIFO (named pipe), not a file").
int OpenRegularFile(const std::filesystem::path& path, int flags);

// The bytes left in the open file fd, read to its end; nullopt when a read
// fails or they are more than maxBytes (errno says why: EFBIG for too many).
std::optional<std::string> ReadAll(int fd, std::size_t maxBytes);

// The bytes of the regular file at path, read without waiting on a FIFO and,
// unless links is kFollowed, without following a link; nullopt when no
// regular file is there, it cannot be read or it holds more than maxBytes.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                           Links links = Links::kNotFollowed);

}  // namespace lumigram
