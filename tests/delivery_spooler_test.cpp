// The printout handed to the print spooler, lp, as the command line does
// it: the destination given, a spooler that refuses or takes part of the
// job, and none at all.
#include <gtest/gtest.h>

#include <string>

#include "command_line_words.h"
#include "example_terms.h"
#include "run_program.h"

namespace {

TEST(CommandLine, PrintsToTheDestinationGiven) {
  temp_dir dir;
  program_options options =
      with_stand_in_lp(dir, "printf '%s\\n' \"$@\" > '" + dir.file("args") +
                                "'; cat > /dev/null");
  program_run run = run_with(
      with(example_options, {"--printout", "--dest", "office; rm -rf x"}),
      options);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(read_file(dir.file("args")),
            "-t\nloancompare\n-d\noffice; rm -rf x\n");
  run = run_with(with(example_options, {"-P"}), options);
  EXPECT_EQ(read_file(dir.file("args")), "-t\nloancompare\n");
  // A destination that reads like --arm-rate cut short is a destination.
  run = run_with(with(example_options, {"-P", "-d", "--ar"}), options);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(read_file(dir.file("args")), "-t\nloancompare\n-d\n--ar\n");
}

// lp's failure is told apart from a job it took part of: an lp that ends
// with a failure has made no job, and what it said is quoted.
TEST(CommandLine, ASpoolerThatFailsIsReported) {
  const struct {
    const char* name;
    const char* script;
    const char* message;
  } cases[] = {
      {"lp fails", "cat > /dev/null; exit 1",
       "the print spooler lp refused the printout (exit status 1), so "
       "nothing was printed"},
      {"lp refuses at once, saying why",
       "echo 'lp: Error - No default destination.' >&2; exit 1",
       "the print spooler lp refused the printout (exit status 1), so "
       "nothing was printed; lp said: 'lp: Error - No default destination.'"},
      {"lp says two lines", "printf 'one\\ntwo\\n' >&2; exit 3",
       "the print spooler lp refused the printout (exit status 3), so "
       "nothing was printed; lp said: 'one; two'"},
      {"lp stops reading", "head -c 100 > /dev/null; exit 0",
       "the print spooler lp did not take the whole printout"},
      {"lp is killed", "kill -9 $$",
       "the print spooler lp did not take the whole printout"},
  };
  for (const auto& c : cases) {
    temp_dir dir;
    program_run run = run_with(with(example_options, {"-S", "-P"}),
                               with_stand_in_lp(dir, c.script));
    EXPECT_EQ(run.status, 1) << c.name;
    EXPECT_EQ(run.err, std::string("loancompare: ") + c.message + "\n")
        << c.name;
    // The other outputs are written all the same.
    EXPECT_NE(run.out.find("Break-even: in month 75"), std::string::npos);
  }
}

TEST(CommandLine, WithoutASpoolerNothingIsPrinted) {
  temp_dir dir;
  program_options nowhere;
  nowhere.env = {"PATH=" + dir.path};
  program_run run = run_with(with(example_options, {"-P"}), nowhere);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "loancompare: cannot start the print spooler lp\n");
}

}  // namespace
