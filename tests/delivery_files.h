// What the tests of the command line's files share: the example's table
// and the names a directory holds.
#ifndef LOANCOMPARE_TESTS_DELIVERY_FILES_H_
#define LOANCOMPARE_TESTS_DELIVERY_FILES_H_

#include <filesystem>
#include <set>
#include <string>

#include "command_line_words.h"
#include "example_terms.h"
#include "run_program.h"

// The example's table, as the program writes it to standard output.
inline std::string example_csv() {
  static const std::string csv =
      run_with(with(example_options, {"--csv=-"})).out;
  return csv;
}

// The names in `dir`, but for "." and "..".
inline std::set<std::string> names_in(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    names.insert(e.path().filename());
  }
  return names;
}

#endif  // LOANCOMPARE_TESTS_DELIVERY_FILES_H_
