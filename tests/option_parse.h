// The option reader called directly, as the unit tests call it: the
// request an argument vector gives and what was written to standard error
// meanwhile.
#ifndef LOANCOMPARE_TESTS_OPTION_PARSE_H_
#define LOANCOMPARE_TESTS_OPTION_PARSE_H_

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "command_line/options.h"
#include "command_line_words.h"

// What parse_command_line made of `args` (the words after the program's
// name), and what it wrote to standard error meanwhile.
struct parsed {
  command_request req;
  std::string err;
};

inline parsed parse(const strings& args) {
  strings words = with({"/usr/bin/loancompare"}, args);
  std::vector<char*> argv;
  for (std::string& w : words) {
    argv.push_back(w.data());
  }
  argv.push_back(nullptr);
  std::fflush(stderr);
  FILE* caught = std::tmpfile();
  int saved = dup(STDERR_FILENO);
  dup2(fileno(caught), STDERR_FILENO);
  parsed p{parse_command_line(static_cast<int>(words.size()), argv.data()), ""};
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::rewind(caught);
  for (int c; (c = std::fgetc(caught)) != EOF;) {
    p.err += static_cast<char>(c);
  }
  std::fclose(caught);
  return p;
}

// `args` as one line for a failure's message, each after a blank.
inline std::string shown(const strings& args) {
  std::string line;
  for (const std::string& a : args) {
    line += " " + a;
  }
  return line;
}

#endif  // LOANCOMPARE_TESTS_OPTION_PARSE_H_
