// What a shell command writes, for tests that hold the program against
// another program's answer (ncurses' tput, say).
#ifndef LOANCOMPARE_TESTS_COMMAND_OUTPUT_H_
#define LOANCOMPARE_TESTS_COMMAND_OUTPUT_H_

#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

// The output of the shell command `command`, and its exit status (-1 when
// it could not run or was ended by a signal).
inline std::string output_of(const std::string& command, int* status) {
  std::string bytes;
  *status = -1;
  FILE* p = popen(command.c_str(), "r");
  if (p == nullptr) {
    return bytes;
  }
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) {
    bytes.append(buf, n);
  }
  int ws = pclose(p);
  *status = WIFEXITED(ws) ? WEXITSTATUS(ws) : -1;
  return bytes;
}

// What ncurses' tput, reading the terminfo database on its own (as the
// TERMINFO variable has it), sends to clear a terminal of type `term`: its
// `clear` capability, padding applied, without the scrollback erase that
// `tput clear` adds by default. `status` is tput's exit status: 3 when the
// database does not know the type.
inline std::string tput_clear(const std::string& term, int* status) {
  return output_of("tput -x -T '" + term + "' clear 2>/dev/null", status);
}

// The lines of `text`, without their line ends.
inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

#endif  // LOANCOMPARE_TESTS_COMMAND_OUTPUT_H_
