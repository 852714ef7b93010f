// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program with standard output and error on a new pseudo-terminal of
// 24 rows and 61 columns, TERM set to term, and returns all it wrote there.
#pragma once

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace lumigram::testing {

inline std::string RunOnTerminal(const char* program, const std::vector<std::string>& args, int* status,
                                 const std::string& term = "xterm") {
  std::vector<char*> argv{const_cast<char*>(program)};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  int terminal = -1;
  winsize size{};
  size.ws_row = 24;
  size.ws_col = 61;
  const pid_t child = forkpty(&terminal, nullptr, nullptr, &size);
  if (child == 0) {
    setenv("TERM", term.c_str(), 1);
    execv(program, argv.data());
    _exit(127);
  }
  std::string seen;
  char buffer[4096];
  for (ssize_t n; (n = read(terminal, buffer, sizeof buffer)) > 0;) seen.append(buffer, static_cast<std::size_t>(n));
  close(terminal);
  int wait = 0;
  waitpid(child, &wait, 0);
  *status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
  return seen;
}

}  // namespace lumigram::testing
