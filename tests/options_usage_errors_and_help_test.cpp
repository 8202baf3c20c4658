// The command line's usage errors, each naming its problem on one line
// before "Try ...", and --help and --version, which win over whatever else
// is given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_line_words.h"
#include "command_output.h"
#include "example_terms.h"
#include "run_program.h"

namespace {

// Runs the program on whole command lines and checks its exit status and what it writes to both
// output streams. The first test walks a table of refused command lines: each row holds the words
// to pass and only the middle of the expected message, and the loop puts the program's name before
// it and the closing "Try ..." text after it. The second test passes requests for help or the
// version and expects status 0 with text on standard output. Rows do not depend on one another, so
// they can be added or reordered freely.
struct bad_case {
  strings args;
  const char* message;  // the line before "Try ...", without the name
};

TEST(CommandLine, BadArgumentsAreUsageErrors) {
  // All the terms except --months, so that on its own it gives the missing-term message; rows that
  // add "-m" "360" have a complete set and fail only for what follows.
  const strings five = {"-a",   "90000", "-f",  ".07", "-r",
                        ".045", "-s",    ".01", "-c",  ".095"};
  // Rows also pin which problem is reported first. "-a" "90,00" alone lacks five other terms, yet
  // the message is about the value; a second "-a" "x" is called a repeat, not a bad number. Advice
  // on rates depends on size: 7 is answered with 0.07, its own hundredth, while 950 would give
  // 9.5, still not below 1, so the message falls back on the fixed example of .07 for 7 %.
  const bad_case cases[] = {
      {{"--frobnicate"}, "unrecognized option '--frobnicate'"},
      {{"-x"}, "invalid option -- 'x'"},
      {{"--c", ".09"},
       "option '--c' is ambiguous; possibilities: '--cap' '--caps' '--csv' "
       "'--chart'"},
      {{"-a"}, "option requires an argument -- 'a'"},
      {{"--amount"}, "option '--amount' requires an argument"},
      {with(example_options, {"--summary=yes"}),
       "option '--summary' doesn't allow an argument"},
      {five, "missing --months"},
      {{"-m", "360"},
       "missing --amount, --fixed-rate, --arm-rate, --step, --cap"},
      {{"--csv"},
       "missing --amount, --fixed-rate, --arm-rate, --step, --cap, "
       "--months"},
      {with(example_options, {"-a", "5"}), "--amount is given twice"},
      {with(example_options, {"--months=12"}), "--months is given twice"},
      {with(example_options, {"-S", "--summary"}), "--summary is given twice"},
      {with(example_options, {"extra"}), "unexpected argument 'extra'"},
      {with(five, {"-m", "360", "--", "-S"}), "unexpected argument '-S'"},
      // Values that are not finite numbers, whole.
      {with(five, {"-m", "360", "-a", "x"}), "--amount is given twice"},
      {{"-a", "90,00"},
       "--amount '90,00' is not a sum of money: write digits with at most "
       "one point (400000.00), commas between groups of three digits "
       "(400,000), a $ before ($400,000)"},
      {{"--amount="}, "--amount '' is not a number"},
      {{"-a", " 90000"}, "--amount ' 90000' is not a number"},
      {{"-a", "90000 "}, "--amount '90000 ' is not a number"},
      {{"-a", "0x10"}, "--amount '0x10' is not a number"},
      {{"-f", "7 %"},
       "--fixed-rate '7 %' is not a rate: write a fraction (.065) or a "
       "percent, digits with at most one point and a % (6.5%, .125%)"},
      {{"-f", "nan"}, "--fixed-rate 'nan' is not a number"},
      {{"-f", "inf"}, "--fixed-rate 'inf' is not a number"},
      {{"-a", "1e999"}, "--amount '1e999' is not a finite number"},
      {{"-r", "-1e999"}, "--arm-rate '-1e999' is not a finite number"},
      // Values out of range.
      {{"-a", "0"}, "--amount '0' must be above 0"},
      {{"-a", "-90000"}, "--amount '-90000' must be above 0"},
      {{"-f", "-.01"}, "--fixed-rate '-.01' must be at least 0"},
      {{"-f", "7"},
       "--fixed-rate '7' must be below 1: rates are fractions, write 0.07 for "
       "7 %"},
      {{"-r", "4.5"},
       "--arm-rate '4.5' must be below 1: rates are fractions, write 0.045 "
       "for 4.5 %"},
      {{"-s", "1"},
       "--step '1' must be below 1: rates are fractions, write 0.01 for 1 %"},
      {{"--cap", "950"},
       "--cap '950' must be below 1: rates are fractions, write .07 for 7 %"},
      {{"-m", "0"},
       "--months '0' is not a whole number of months from 1 to 32767"},
      {{"-m", "32768"},
       "--months '32768' is not a whole number of months from 1 to 32767"},
      {{"-m", "360.5"},
       "--months '360.5' is not a whole number of months from 1 to 32767"},
      {{"-m", "-12"},
       "--months '-12' is not a whole number of months from 1 to 32767"},
      {{"-m", "1e2"},
       "--months '1e2' is not a whole number of months from 1 to 32767"},
      {{"-m", "99999999999999999999"},
       "--months '99999999999999999999' is not a whole number of months from "
       "1 to 32767"},
      // Outputs that cannot be.
      {with(example_options, {"--csv="}),
       "--csv needs a name that is not empty"},
      {with(example_options, {"-d", "office"}),
       "--destination needs --printout without a FILE"},
      {with(example_options, {"--printout=job.txt", "-d", "office"}),
       "--destination needs --printout without a FILE"},
  };
  for (const bad_case& c : cases) {
    // The words joined by blanks, used only to tell which row failed.
    std::string shown;
    for (const std::string& a : c.args) {
      shown += " " + a;
    }
    program_run run = run_with(c.args);
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run reports every
    // failing row.
    EXPECT_EQ(run.status, 2) << shown;
    EXPECT_EQ(run.out, "") << shown;
    // The whole of standard error is compared, so a second complaint or any extra line fails the
    // row as surely as a wrong message.
    EXPECT_EQ(run.err,
              "loancompare: " + std::string(c.message) + "\n" + try_help)
        << shown;
  }
}

// Help must win both after a complete set of terms and before an unknown option, and the
// abbreviation --he must be enough to ask for it.
TEST(CommandLine, HelpAndVersion) {
  for (const strings& args :
       {strings{"--help"}, strings{"-h"}, strings{"--he"},
        with(example_options, {"--help"}), strings{"--help", "--frobnicate"}}) {
    program_run run = run_with(args);
    EXPECT_EQ(run.status, 0) << args[0];
    EXPECT_EQ(run.err, "");
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // text begins.
    EXPECT_EQ(run.out.rfind("Usage: loancompare\n", 0), 0u) << run.out;
    // Every option is described, in both its forms.
    for (const char* o :
         {"-a, --amount=", "-f, --fixed-rate=", "-r, --arm-rate=",
          "-s, --step=", "-c, --cap=", "-m, --months=", "-S, --summary",
          "-C, --csv[=FILE]", "-G, --chart=FILE", "-P, --printout[=FILE]",
          "-d, --destination=", "-h, --help", "-V, --version"}) {
      // Each string is matched with its exact comma, blank and brackets, so a change to the layout
      // of the help needs the same change here.
      EXPECT_NE(run.out.find(o), std::string::npos) << o;
    }
    // A line of 79 bytes passes and one of 80 fails; size() counts bytes, so a character outside
    // ASCII takes up more than one.
    for (const std::string& line : lines_of(run.out)) {
      EXPECT_LE(line.size(), 79u) << line;
    }
  }
  for (const char* v : {"--version", "-V", "--vers"}) {
    program_run run = run_with({v});
    EXPECT_EQ(run.status, 0) << v;
    // The version macro must expand to a string literal, since it is joined to the name at compile
    // time.
    EXPECT_EQ(lines_of(run.out).at(0), "loancompare " LOANCOMPARE_VERSION);
    EXPECT_NE(run.out.find("Copyright (c) 2026 The loancompare authors\n"),
              std::string::npos);
    EXPECT_NE(run.out.find("License MIT"), std::string::npos);
  }
}

}  // namespace
