// --ledger through the program: the cents ledger is said in the summary,
// the page, the chart's title and the JSON, while the exact ledger's
// outputs are those of no --ledger at all, byte for byte, and its JSON
// says "exact".
#include <gtest/gtest.h>

#include <string>

#include "command_line_words.h"
#include "run_program.h"

namespace {

// The output of the example's terms with `more`.
std::string output_of(const strings& more) {
  program_run run = run_with(with(example_options, more));
  EXPECT_EQ(run.status, 0) << run.err;
  return run.out;
}

TEST(LedgerOutputs, TheCentsLedgerIsSaidWhereverItIsInForce) {
  const struct {
    const char* output;
    const char* says;  // in the cents ledger only
  } cases[] = {
      {"-S",
       "\n  Ledger: each loan kept in whole cents, as a servicer keeps it: "
       "each\n"},
      {"--html=-", "<dt>Ledger</dt><dd>each loan kept in whole cents"},
      {"--chart=-", "fixed-rate loan (cents ledger)</text>"},
      {"--json=-", ",\"ledger\":\"cents\","},
  };
  for (const auto& c : cases) {
    std::string cents = output_of({c.output, "--ledger=cents"});
    std::string exact = output_of({c.output, "--ledger=exact"});
    EXPECT_NE(cents.find(c.says), std::string::npos) << c.output << cents;
    EXPECT_EQ(exact.find(c.says), std::string::npos) << c.output;
    EXPECT_EQ(exact, output_of({c.output})) << c.output;
  }
  EXPECT_NE(output_of({"--json=-"}).find(",\"ledger\":\"exact\","),
            std::string::npos);
}

// The cents ledger's months differ from the exact ones where the
// roundings do: 162,000 at 3.875 % pays 761.78 a month in both, and its
// first month's interest, 523.125, is 523.13 in cents, 523.12 as worked
// out exactly.
TEST(LedgerOutputs, TheMonthsFollowTheLedgerInForce) {
  strings terms = {"-a",  "162000", "-f",     ".03875", "-r",  ".03875", "-s",
                   ".01", "-c",     ".08875", "-m",     "360", "--csv"};
  program_run exact = run_with(terms);
  program_run cents = run_with(with(terms, {"--ledger=cents"}));
  ASSERT_EQ(exact.status, 0) << exact.err;
  ASSERT_EQ(cents.status, 0) << cents.err;
  size_t first = exact.out.find("\r\n") + 2;
  EXPECT_EQ(exact.out.substr(0, first), cents.out.substr(0, first));
  EXPECT_EQ(exact.out.substr(first, exact.out.find("\r\n", first) - first),
            "1,1,1,3.8750,761.78,761.78,523.12,523.12,161761.34,161761.34,"
            "523.12,238.66,523.12,238.66");
  EXPECT_EQ(cents.out.substr(first, cents.out.find("\r\n", first) - first),
            "1,1,1,3.8750,761.78,761.78,523.13,523.13,161761.35,161761.35,"
            "523.13,238.65,523.13,238.65");
}

}  // namespace
