// The summary as the command line writes it, in its words for terms out
// of the ordinary: an ARM dearer from the first month, a cap below the
// start, a rate of -0.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "command_line_words.h"
#include "command_output.h"
#include "run_program.h"

namespace {

strings terms(const std::string& amount, const std::string& fixed,
              const std::string& start, const std::string& step,
              const std::string& cap) {
  return {"-a", amount, "-f", fixed, "-r", start,
          "-s", step,   "-c", cap,   "-m", "360"};
}

// An ARM dearer from month 1 has no break-even: it is never the cheaper
// loan. Month 1's interest is the amount times a twelfth of each rate:
// 300000 * .07 / 12 = 1750 and 300000 * .065 / 12 = 1625.
TEST(SummaryWording, AnArmDearerFromMonthOneIsNeverTheCheaperLoan) {
  strings t = terms("300000", ".065", ".07", ".01", ".1");
  program_run run = run_with(t);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(
      run.out.find("\nBreak-even: none. The ARM costs more from month 1, when "
                   "its interest to\ndate, 1,750.00, exceeds the fixed loan's, "
                   "1,625.00, and it stays above\nthe fixed loan's in every "
                   "month: the ARM is never the cheaper loan.\n"),
      std::string::npos)
      << run.out;
  EXPECT_EQ(run.out.find("Break-even: in month"), std::string::npos);
  // What it claims, month by month in the table.
  t.push_back("--csv");
  program_run csv = run_with(t);
  strings lines = lines_of(csv.out);
  ASSERT_EQ(lines.size(), 361u);
  for (size_t m = 1; m < lines.size(); ++m) {
    std::vector<std::string> fields;
    std::istringstream in(lines[m]);
    for (std::string f; std::getline(in, f, ',');) {
      fields.push_back(f);
    }
    ASSERT_EQ(fields.size(), 14u);
    EXPECT_GT(std::stod(fields[6]), std::stod(fields[7])) << lines[m];
  }
}

// The sentence is broken at its blanks into lines of at most 72 columns
// whatever its figures' widths. Month 1's interest is 1e12 * .2 / 12 =
// 16666666666.67 for each loan, and the ARM's cost 0.01 more.
TEST(SummaryWording, ADearerArmsSentenceIsWrappedByItsWords) {
  program_run run = run_with({"-a", "1e12", "-f", ".2", "-r", ".2", "-s", "0",
                              "-c", ".2", "-m", "12", "--arm-costs", ".01"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(
      run.out.find("\nBreak-even: none. The ARM costs more from month 1, when "
                   "its cost to\ndate, 16,666,666,666.68, exceeds the fixed "
                   "loan's, 16,666,666,666.67,\nand it stays above the fixed "
                   "loan's in every month: the ARM is never the\ncheaper "
                   "loan.\n"),
      std::string::npos)
      << run.out;
}

// A cap below the start is said to keep the rate where it starts; a cap at
// the start or above says nothing.
TEST(SummaryWording, ACapBelowTheStartIsNamed) {
  const std::string note =
      "\n  The cap lies below the starting rate, so the ARM's rate never "
      "changes.\n";
  const struct {
    const char* start;
    const char* cap;
    bool named;
  } cases[] = {
      {".07", ".05", true},
      {".07", ".0699", true},
      {".07", ".07", false},
      {".045", ".095", false},
  };
  for (const auto& c : cases) {
    program_run run = run_with(terms("90000", ".07", c.start, ".01", c.cap));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find(note) != std::string::npos, c.named)
        << c.start << " " << c.cap << "\n"
        << run.out;
    if (c.named) {
      // No rise: the first payment is the only one.
      EXPECT_EQ(run.out.find("ARM from month 13"), std::string::npos);
    }
  }
}

// A zero of either sign is 0, and shows as 0.
TEST(SummaryWording, MinusZeroIsZero) {
  program_run run = run_with(terms("90000", "-0", "-0", "-0", "-0"));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.find("-0"), std::string::npos) << run.out;
  for (const char* line : {"  Fixed rate                        0.0000 %\n",
                           "  ARM's starting rate               0.0000 %\n",
                           "  ARM's cap                         0.0000 %\n"}) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line;
  }
}

}  // namespace
