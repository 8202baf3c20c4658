// The completion script written from made-up rows, sourced in a real bash
// and asked as bash asks it: the rows' fixed lists of values, FILE values
// and the forms of each kind of option.
#include "command_line/completion_script.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const char* const scenarios[] = {"fixed", "arm", "both", "it's", nullptr};
const char* const colours[] = {"red", "green", nullptr};

// A term with a list and a short form, a term whose value is a file, an
// output whose FILE is optional and an option with a list and no short
// form.
const term_option terms[] = {
    {.name = "scenario",
     .letter = 'x',
     .value_name = "NAME",
     .help = "",
     .required = false,
     .read = nullptr,
     .within_term = nullptr,
     .choices = scenarios},
    {.name = "ledger-file",
     .letter = 0,
     .value_name = "FILE",
     .help = "",
     .required = false,
     .read = nullptr,
     .within_term = nullptr},
    {.name = "rate",
     .letter = 'r',
     .value_name = "RATE",
     .help = "",
     .required = true,
     .read = nullptr,
     .within_term = nullptr},
};
const output_option outputs[] = {
    {.name = "table",
     .letter = 'T',
     .file = file_argument::optional,
     .without_file = default_place::standard_output,
     .by_default = true,
     .help = "",
     .written = 1,
     .refusal = nullptr,
     .writer = {}},
};
const other_option others[] = {
    {.name = "colour",
     .letter = 0,
     .value_name = "COLOUR",
     .help = "",
     .choices = colours},
    {.name = "quiet", .letter = 'q', .value_name = nullptr, .help = ""},
};

struct completion_case {
  std::string words;     // the words after the command, as bash splits them
  std::string expected;  // the completions, sorted, one a line
};

class CompletionScript : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "completion_test.XXXXXX")
            .string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    std::ofstream(dir + "/completion")
        << bash_completion_script(terms, outputs, others);
    std::filesystem::create_directory(dir + "/files");
    std::ofstream(dir + "/files/ledger.txt");
    std::ofstream(dir + "/files/notes.md");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // What bash's completion offers for the last of `words` (bash's own
  // quoting), in the folder "files".
  std::string completions(const std::string& words) {
    std::ofstream(dir + "/ask")
        << "source '" << dir << "/completion'\n"
        << "cd '" << dir << "/files' || exit 1\n"
        << "COMP_WORDS=(loancompare " << words << ")\n"
        << "COMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
        << "_loancompare\n"
        << "((${#COMPREPLY[@]} == 0)) ||\n"
        << "  printf '%s\\n' \"${COMPREPLY[@]}\" | LC_ALL=C sort\n";
    std::string command = "bash --norc --noprofile '" + dir + "/ask'";
    FILE* p = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) {
      out.append(buffer, n);
    }
    EXPECT_EQ(pclose(p), 0) << words;
    return out;
  }

  std::string dir;
};

TEST_F(CompletionScript, OffersTheRowsListsFilesAndForms) {
  const completion_case cases[] = {
      // A list, as the next word, after "=" and joined to the short form;
      // a value with a quote comes whole.
      {"--scenario ''", "arm\nboth\nfixed\nit's\n"},
      {"--scenario =", "arm\nboth\nfixed\nit's\n"},
      {"--scenario = b", "both\n"},
      {"-x ''", "arm\nboth\nfixed\nit's\n"},
      {"-xa", "-xarm\n"},
      {"--scen i", "it's\n"},
      {"--scenario=f", "--scenario=fixed\n"},
      {"--colour = ''", "green\nred\n"},
      {"--col ''", "green\nred\n"},
      // A FILE-valued term and an output's optional FILE.
      {"--ledger-file ''", "ledger.txt\nnotes.md\n"},
      {"--ledger-file = n", "notes.md\n"},
      {"--table = l", "ledger.txt\n"},
      {"-Tn", "-Tnotes.md\n"},
      // Neither a list nor a file: nothing; an optional FILE never comes
      // as the next word.
      {"--rate ''", ""},
      {"-r ''", ""},
      {"--table --q", "--quiet\n"},
      // The forms of the options.
      {"--",
       "--colour=\n--ledger-file=\n--quiet\n--rate=\n--scenario=\n"
       "--table\n--table=\n"},
      {"-", "-T\n-q\n-r\n-x\n"},
      {"--s", "--scenario=\n"},
  };
  for (const completion_case& c : cases) {
    EXPECT_EQ(completions(c.words), c.expected) << c.words;
  }
}

}  // namespace
