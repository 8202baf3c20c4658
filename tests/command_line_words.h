// The words of a command line as the tests put them together, and the
// program run with them.
#ifndef LOANCOMPARE_TESTS_COMMAND_LINE_WORDS_H_
#define LOANCOMPARE_TESTS_COMMAND_LINE_WORDS_H_

#include <string>
#include <vector>

using strings = std::vector<std::string>;

// The line that follows every usage error.
inline const char* const try_help =
    "Try 'loancompare --help' for more information.\n";

// The example's six terms as options.
inline const strings example_options = {"-a", "90000", "-f", ".07",
                                        "-r", ".045",  "-s", ".01",
                                        "-c", ".095",  "-m", "360"};

// `first` with `more` after it.
inline strings with(strings first, const strings& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

// Money written with two decimals ("-1234567.50"), as the summary and the
// page write it for people: a comma between each group of three digits
// before the point ("-1,234,567.50"); text without a point as it is.
inline std::string grouped(std::string plain) {
  size_t start = !plain.empty() && plain[0] == '-' ? 1 : 0;
  size_t point = plain.find('.');
  if (point == std::string::npos) {
    return plain;
  }
  for (size_t at = point; at > start + 3; at -= 3) {
    plain.insert(at - 3, 1, ',');
  }
  return plain;
}

#endif  // LOANCOMPARE_TESTS_COMMAND_LINE_WORDS_H_
