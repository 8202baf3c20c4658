// The help lists every row of the options, with its short letter and the
// form of its value, once and in the order of the rows, so that what the
// manual page is checked against (--help) is what the rows say.
#include "command_line/usage_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_line/other_options.h"
#include "command_line/output_options.h"
#include "command_line/term_options.h"

namespace {

// The start of an option's line in the help: "  -a, --amount=AMOUNT", or
// "      --horizon=..." without a short form.
std::string line_start(char letter, const char* name,
                       const std::string& value) {
  std::string start = letter != 0 ? std::string("\n  -") + letter + ", --"
                                  : std::string("\n      --");
  return start + name + value;
}

TEST(UsageText, ListsEveryRowOnceInTheOrderOfTheRows) {
  std::vector<std::string> starts;
  for (const term_option& t : term_options()) {
    if (t.required) {
      starts.push_back(
          line_start(t.letter, t.name, std::string("=") + t.value_name));
    }
  }
  for (const term_option& t : term_options()) {
    if (!t.required) {
      starts.push_back(
          line_start(t.letter, t.name, std::string("=") + t.value_name));
    }
  }
  for (const output_option& o : output_options()) {
    const char* file = o.file == file_argument::none       ? ""
                       : o.file == file_argument::optional ? "[=FILE]"
                                                           : "=FILE";
    starts.push_back(line_start(o.letter, o.name, file));
  }
  for (const other_option& o : other_options()) {
    starts.push_back(line_start(
        o.letter, o.name,
        o.value_name != nullptr ? std::string("=") + o.value_name : ""));
  }
  std::string help = usage_text();
  size_t after = 0;
  for (const std::string& start : starts) {
    // Followed by a blank: no longer name begins the same way.
    size_t at = help.find(start + " ");
    ASSERT_NE(at, std::string::npos) << start.substr(1) << " is not listed";
    EXPECT_EQ(help.find(start + " ", at + 1), std::string::npos)
        << start.substr(1) << " is listed twice";
    EXPECT_GE(at, after) << start.substr(1) << " is out of the rows' order";
    after = at;
  }
}

}  // namespace
