// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/terminal_password.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>

namespace lumigram {

std::optional<std::string> AskPasswordOnTerminal(const std::string& question) {
  // /dev/tty reaches the terminal even when standard input or output is redirected.
  const int tty = ::open("/dev/tty", O_RDWR | O_CLOEXEC);
  if (tty < 0) return std::nullopt;
  struct Close {
    int fd;
    ~Close() { ::close(fd); }
  } close{tty};
  termios saved{};
  if (tcgetattr(tty, &saved) != 0) return std::nullopt;
  termios quiet = saved;
  quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  // ECHONL still shows the newline that ends the line, so later output starts on a fresh one.
  quiet.c_lflag |= ECHONL;
  if (tcsetattr(tty, TCSAFLUSH, &quiet) != 0) return std::nullopt;
  // Declared after close, so it is destroyed first, on every return below, while the descriptor is
  // still open.
  struct Restore {
    int fd;
    const termios& saved;
    ~Restore() { tcsetattr(fd, TCSAFLUSH, &saved); }
  } restore{tty, saved};

  const std::string prompt = question + " ";
  if (::write(tty, prompt.data(), prompt.size()) < 0) return std::nullopt;
  std::string typed;
  char c = 0;
  for (;;) {
    const ssize_t n = ::read(tty, &c, 1);
    // End of input or a read error discards what was typed so far.
    if (n <= 0) return std::nullopt;
    if (c == '\n' || c == '\r') return typed;
    typed += c;
  }
}

}  // namespace lumigram
