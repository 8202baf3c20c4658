// Feeds arbitrary command lines to the option reader: the bytes, split at
// NULs, are the arguments after the program's name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> words = {"loancompare"};
  std::string word;
  for (size_t k = 0; k < size && words.size() < 32; ++k) {
    if (data[k] == '\0') {
      words.push_back(word);
      word.clear();
    } else {
      word.push_back(static_cast<char>(data[k]));
    }
  }
  words.push_back(word);
  std::vector<char*> argv;
  for (std::string& w : words) {
    argv.push_back(w.data());
  }
  argv.push_back(nullptr);
  command_request req =
      parse_command_line(static_cast<int>(words.size()), argv.data());
  // A request to compare has every term in range.
  if (req.what == command_request::action::compare &&
      (!(req.terms.loan > 0) || req.terms.length < 1 ||
       !(req.terms.fix_i >= 0 && req.terms.fix_i < 1) ||
       !(req.terms.maximum >= 0 && req.terms.maximum < 1))) {
    __builtin_trap();
  }
  return 0;
}
