// A generated command line's digests, one a column: of its words, and of
// its usage error or of each output it wrote, by the output's name, so
// that a change of one output changes only that output's column, and a
// comparison names the output that differs.
//
//   17 words=1f0c... summary=9a2e... csv=03bd... chart=... json=...
//   18 words=77a1... refused=5c40...
#ifndef LOANCOMPARE_TESTS_DIGEST_COLUMNS_H_
#define LOANCOMPARE_TESTS_DIGEST_COLUMNS_H_

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "generated_numbers.h"

namespace {

// What one command line came to: its words, and its usage error or the
// text of every output it wrote, by name, in the order they are written.
struct line_outcome {
  std::string words;  // the words after the program's name, blank-joined
  bool refused = false;
  std::string refusal;  // the usage error, when refused
  std::vector<std::pair<std::string, std::string>> outputs;  // name, text
};

// A column: the name of what its digest is of, and the digest in hex.
using digest_column = std::pair<std::string, std::string>;

inline std::string hex_digest(const std::string& bytes) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx",
                static_cast<unsigned long long>(digest(bytes)));
  return hex;
}

// The columns of `o`: "words", then "refused" or one for each output.
inline std::vector<digest_column> digest_columns(const line_outcome& o) {
  std::vector<digest_column> columns = {{"words", hex_digest(o.words)}};
  if (o.refused) {
    columns.emplace_back("refused", hex_digest(o.refusal));
  }
  for (const auto& [name, text] : o.outputs) {
    columns.emplace_back(name, hex_digest(text));
  }
  return columns;
}

// The line of line `index`'s columns: its number, then each "name=digest".
inline std::string digest_line(int index,
                               const std::vector<digest_column>& columns) {
  std::string line = std::to_string(index);
  for (const auto& [name, hex] : columns) {
    line += " " + name + "=" + hex;
  }
  return line;
}

// The columns of a line written by digest_line, without its number; a word
// without "=" is a column of that name with no digest.
inline std::vector<digest_column> parse_digest_line(const std::string& line) {
  std::vector<digest_column> columns;
  std::istringstream in(line);
  std::string word;
  in >> word;  // the number
  while (in >> word) {
    size_t eq = word.find('=');
    columns.emplace_back(word.substr(0, eq),
                         eq == std::string::npos ? "" : word.substr(eq + 1));
  }
  return columns;
}

// The names of the columns that `now` and `recorded` do not share alike:
// a digest that differs, or a column that only one of them has.
inline std::vector<std::string> differing_columns(
    const std::vector<digest_column>& now,
    const std::vector<digest_column>& recorded) {
  std::vector<std::string> names;
  auto find = [](const std::vector<digest_column>& in, const std::string& n) {
    for (const digest_column& c : in) {
      if (c.first == n) {
        return &c;
      }
    }
    return static_cast<const digest_column*>(nullptr);
  };
  for (const digest_column& c : now) {
    const digest_column* r = find(recorded, c.first);
    if (r == nullptr || r->second != c.second) {
      names.push_back(c.first);
    }
  }
  for (const digest_column& r : recorded) {
    if (find(now, r.first) == nullptr) {
      names.push_back(r.first);
    }
  }
  return names;
}

}  // namespace

#endif  // LOANCOMPARE_TESTS_DIGEST_COLUMNS_H_
