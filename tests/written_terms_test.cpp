// Terms as people write them on the command line: sums with separators
// and a dollar sign, percents, --years, --hybrid, --caps and points give
// every output byte for byte as the explicit options worked out by hand
// do; malformed forms, and forms that contradict an explicit option, are
// usage errors that name the option and show the value safely; the
// abbreviations of the long names keep their meaning.
#include <gtest/gtest.h>

#include <string>

#include "command_line_words.h"
#include "option_parse.h"
#include "run_program.h"

namespace {

// Each output that goes to standard output, by its option.
const char* const outputs[] = {"-S", "--csv=-", "--json=-", "--chart=-",
                               "--html=-"};

// Pairs of command lines, the written forms and the explicit options they
// stand for, whose explicit values are worked out by hand: the points in
// exact decimal, half up to the cent, and the cap as the start plus LIFE
// in decimal (0.0575 + 0.05 is 0.10750000000000001 in doubles, and
// 0.07 + 0.05 is 0.12000000000000001).
TEST(WrittenTerms, GiveTheOutputsOfTheExplicitOptions) {
  const struct {
    strings written;
    strings plain;
  } cases[] = {
      // The borrower's question.
      {{"-a", "400,000", "--years", "30", "-f", "6.5%", "-r", "5.75%",
        "--hybrid", "5/1", "--caps", "2/2/5", "--fixed-points", "1"},
       {"-a",
        "400000",
        "-m",
        "360",
        "-f",
        ".065",
        "-r",
        ".0575",
        "--initial-months",
        "60",
        "--adjust-every",
        "12",
        "--first-step",
        ".02",
        "-s",
        ".02",
        "-c",
        ".1075",
        "--fixed-costs",
        "4000"}},
      // Sums with a dollar sign and cents, groups up to the millions; an
      // ARM adjusting every six months, caps 5/1/5 on a start of 7 %.
      {{"-a", "$1,234,567.50", "-m", "120", "-f", ".125%", "-r", "7%",
        "--hybrid", "3/6", "--caps", "5/1/5", "--arm-costs", "$1,000.25"},
       {"-a",
        "1234567.5",
        "-m",
        "120",
        "-f",
        ".00125",
        "-r",
        ".07",
        "--initial-months",
        "36",
        "--adjust-every",
        "6",
        "--first-step",
        ".05",
        "-s",
        ".01",
        "-c",
        ".12",
        "--arm-costs",
        "1000.25"}},
      // Points at an exact half cent: 1 % of 1000.50 is 10.005, 10.01 half
      // up (the double nearest 10.005 lies below it); 1.125 points of
      // 123,456.78 are 1388.8887750, 1388.89, added to costs of 500.
      {{"-a", "1000.50", "--years", "1", "-f", "5%", "-r", "4.5%", "-s", ".5%",
        "-c", "9.5%", "--fixed-points", "1", "--arm-points", "0"},
       {"-a", "1000.50", "-m", "12", "-f", ".05", "-r", ".045", "-s", ".005",
        "-c", ".095", "--fixed-costs", "10.01", "--arm-costs", "0"}},
      {{"-a", "123,456.78", "-m", "360", "-f", ".07", "-r", ".045", "-s", ".01",
        "-c", ".095", "--fixed-costs", "500", "--fixed-points", "1.125",
        "--first-step", "2%"},
       {"-a", "123456.78", "-m", "360", "-f", ".07", "-r", ".045", "-s", ".01",
        "-c", ".095", "--fixed-costs", "1888.89", "--first-step", ".02"}},
      // The forms with the explicit options that say the same.
      {{"-a", "90000", "--years", "30", "-f", ".07", "-r", ".045", "--hybrid",
        "7/1", "--initial-months", "84", "--caps", "2/2/5", "-s", ".02", "-c",
        ".095", "--first-step=2%"},
       {"-a", "90000", "-m", "360", "-f", ".07", "-r", ".045",
        "--initial-months", "84", "--adjust-every", "12", "--first-step", ".02",
        "-s", ".02", "-c", ".095"}},
  };
  for (const auto& c : cases) {
    for (const char* output : outputs) {
      program_run written = run_with(with(c.written, {output}));
      program_run plain = run_with(with(c.plain, {output}));
      ASSERT_EQ(plain.status, 0) << shown(c.plain) << ": " << plain.err;
      EXPECT_EQ(written.status, 0) << shown(c.written) << ": " << written.err;
      EXPECT_FALSE(plain.out.empty());
      EXPECT_TRUE(written.out == plain.out)
          << shown(c.written) << " " << output;
    }
  }
}

// The figures that the forms stand for are worked out in decimal and
// turned into a double once: each is the very double of its decimal
// written out, where the sum or the product in doubles is another one
// (0.0575 + 0.05 is not .1075 in doubles, nor 0.07 + 0.05 .12; 1 % of
// 1000.50 is 10.005, whose double lies below it and rounds to 10.00).
TEST(WrittenTerms, AreWorkedOutInDecimal) {
  const strings base = {"-a", "1000.50", "-f", "6.5%", "--years", "30"};
  const struct {
    strings args;
    double cap;
    double first_step;
    double step;
    double fixed_costs;
    double arm_costs;
  } cases[] = {
      {with(base, {"-r", "5.75%", "--caps", "2/2/5"}), .1075, .02, .02, 0, 0},
      {with(base, {"-r", ".07", "--caps", "5/1/5", "--fixed-points", "1"}), .12,
       .05, .01, 10.01, 0},
      {with(base, {"-r", "3.25%", "--caps", "2/2/2.25", "--arm-points", "1",
                   "--arm-costs", "0.1"}),
       .055, .02, .02, 0, 10.11},
      {with(base,
            {"-r", "5.75%", "-s", "1%", "-c", "1.1%", "--fixed-points", "2"}),
       .011, 0, .01, 20.01, 0},
  };
  for (const auto& c : cases) {
    parsed p = parse(c.args);
    ASSERT_EQ(p.req.error, "") << shown(c.args);
    EXPECT_EQ(p.req.terms.maximum, c.cap) << shown(c.args);
    EXPECT_EQ(p.req.terms.first_jump.value_or(0), c.first_step);
    EXPECT_EQ(p.req.terms.jump, c.step) << shown(c.args);
    EXPECT_EQ(p.req.terms.fix_costs, c.fixed_costs) << shown(c.args);
    EXPECT_EQ(p.req.terms.arm_costs, c.arm_costs) << shown(c.args);
    EXPECT_EQ(p.req.terms.length, 360);
  }
}

// Every malformed form, every contradiction and every result out of range:
// exit 2 and one line that names the option and quotes the value as
// quoted() shows it, control characters escaped.
TEST(WrittenTerms, BadFormsAreUsageErrors) {
  const strings base = {"-a", "90000", "-f", ".07", "-r", ".045"};
  const strings six = with(base, {"-s", ".01", "-c", ".095", "-m", "360"});
  const std::string money =
      " is not a sum of money: write digits with at most one point "
      "(400000.00), commas between groups of three digits (400,000), a $ "
      "before ($400,000)";
  const std::string rate =
      " is not a rate: write a fraction (.065) or a percent, digits with at "
      "most one point and a % (6.5%, .125%)";
  const std::string hybrid =
      " is not an ARM's name: write I/A, I whole years at the starting rate "
      "(1 to 2730), A 1 to adjust every year or 6 every six months (5/1, "
      "7/6)";
  const std::string caps =
      " is not an ARM's caps: write F/L/LIFE, three numbers of percentage "
      "points, digits with at most one point (2/2/5, 5/1/5, 2/2/6)";
  const std::string points =
      " is not a number of points: write digits with at most one point, "
      "from 0 to 100 (1, .5, 1.25)";
  const struct {
    strings args;
    std::string message;
  } cases[] = {
      {{"-a", "4,00,000"}, "--amount '4,00,000'" + money},
      {{"-a", "400,00"}, "--amount '400,00'" + money},
      {{"-a", "$$400"}, "--amount '$$400'" + money},
      {{"-a", ",400"}, "--amount ',400'" + money},
      {{"-a", "$-400"}, "--amount '$-400'" + money},
      {{"-a", "1,000e3"}, "--amount '1,000e3'" + money},
      {with(six, {"--fixed-costs=1,00"}), "--fixed-costs '1,00'" + money},
      {with(six, {"--arm-costs", "$1\x1b[2J"}),
       "--arm-costs '$1\\033[2J'" + money},
      {with(six, {"-a", "$0"}), "--amount is given twice"},
      {{"-a", "$0"}, "--amount '$0' must be above 0"},
      {{"-f", "6.5 %"}, "--fixed-rate '6.5 %'" + rate},
      {{"-f", "%"}, "--fixed-rate '%'" + rate},
      {{"-r", "6.5%%"}, "--arm-rate '6.5%%'" + rate},
      {{"-r", "1e2%"}, "--arm-rate '1e2%'" + rate},
      {{"-s", "1.2.3%"}, "--step '1.2.3%'" + rate},
      {{"-c", "100%"}, "--cap '100%' must be below 100%"},
      {{"-c", "-1%"}, "--cap '-1%' must be at least 0"},
      {{"--first-step", "x%"}, "--first-step 'x%'" + rate},
      // A bare number of 1 or more is still a percentage typed whole.
      {{"-f", "6.5"},
       "--fixed-rate '6.5' must be below 1: rates are fractions, write 0.065 "
       "for 6.5 %"},
      {{"--years", "0"},
       "--years '0' is not a whole number of years from 1 "
       "to 2730"},
      {{"--years", "2731"},
       "--years '2731' is not a whole number of years "
       "from 1 to 2730"},
      {{"--years", "30.5"},
       "--years '30.5' is not a whole number of years "
       "from 1 to 2730"},
      {{"--hybrid", "5/2"}, "--hybrid '5/2'" + hybrid},
      {{"--hybrid", "5-1"}, "--hybrid '5-1'" + hybrid},
      {{"--hybrid", "0/1"}, "--hybrid '0/1'" + hybrid},
      {{"--hybrid", "5/1/1"}, "--hybrid '5/1/1'" + hybrid},
      {{"--hybrid=\n5/1"}, "--hybrid '\\0125/1'" + hybrid},
      {{"--caps", "2/2"}, "--caps '2/2'" + caps},
      {{"--caps", "2/2/5%"}, "--caps '2/2/5%'" + caps},
      {{"--caps", "2/-2/5"}, "--caps '2/-2/5'" + caps},
      {{"--caps", "2/2/100"},
       "--caps '2/2/100' has a cap of 100 points or more, or one too small: "
       "each is 0 or from 0.00002 points up to, not including, 100"},
      {{"--fixed-points", "1%"}, "--fixed-points '1%'" + points},
      {{"--arm-points", "-1"}, "--arm-points '-1'" + points},
      {{"--arm-points", "100.5"}, "--arm-points '100.5'" + points},
      // Forms and explicit options that say different things, or --years
      // with --months.
      {with(six, {"--years", "30"}),
       "--months and --years are given together: give one of them"},
      {with(six, {"--hybrid", "5/1", "--initial-months", "48"}),
       "--hybrid '5/1' and --initial-months say different things: give one, "
       "or both alike"},
      {with(six, {"--adjust-every", "12", "--hybrid", "5/6"}),
       "--hybrid '5/6' and --adjust-every say different things: give one, or "
       "both alike"},
      {with(six, {"--caps", "2/2/5"}),
       "--caps '2/2/5' and --step say different things: give one, or both "
       "alike"},
      {with(base, {"-m", "360", "--caps", "2/1/5", "-s", ".01", "-c", ".1"}),
       "--caps '2/1/5' and --cap say different things: give one, or both "
       "alike"},
      {with(base, {"-m", "360", "--caps", "2/1/5", "--first-step", "1%"}),
       "--caps '2/1/5' and --first-step say different things: give one, or "
       "both alike"},
      {with(base, {"-m", "360", "-r", "", "--caps", "2/1/5"}),
       "--arm-rate is given twice"},
      {with(base, {"--years", "30", "--caps", "2/2/99"}),
       "--caps '2/2/99' puts the cap, the starting rate plus the life cap, "
       "at 100% or more"},
      {with(base, {"--years", "4", "--caps", "2/2/5", "--hybrid", "5/1"}),
       "--hybrid '5/1' must be from 1 to the term, 48 months"},
      {{"-a", "1e13", "-f", ".07", "-r", ".045", "--years", "30", "--caps",
        "2/2/5", "--fixed-points", "100", "--fixed-costs", "1"},
       "--fixed-points '100' makes the costs 10000000000001.00, which must be "
       "at most 10000000000000 (ten trillion)"},
      // Without --caps, the step and the cap are still required.
      {with(base, {"--years", "30"}), "missing --step, --cap"},
  };
  for (const auto& c : cases) {
    program_run run = run_with(c.args);
    EXPECT_EQ(run.status, 2) << shown(c.args);
    EXPECT_EQ(run.err, "loancompare: " + c.message + "\n" + try_help)
        << shown(c.args);
  }
}

// An abbreviation keeps the option it named before there were these
// options: given with that option in full, it is that option given twice.
TEST(WrittenTerms, AbbreviationsKeepTheirMeaning) {
  const struct {
    const char* abbreviation;
    const char* full;
    const char* value;
  } cases[] = {
      {"--arm", "arm-rate", "=.01"},
      {"--arm-", "arm-rate", "=.01"},
      {"--ar", "arm-rate", "=.01"},
      {"--ca", "cap", "=.01"},
      {"--fi", "fixed-rate", "=.01"},
      {"--fixed", "fixed-rate", "=.01"},
      {"--fixed-", "fixed-rate", "=.01"},
      {"--fixed-c", "fixed-costs", "=1"},
      {"--arm-c", "arm-costs", "=1"},
      {"--ho", "horizon", "=1"},
      {"--m", "months", "=1"},
      {"--h", "help", ""},
  };
  for (const auto& c : cases) {
    std::string full = std::string("--") + c.full;
    parsed p = parse({full + c.value, c.abbreviation + std::string(c.value)});
    if (full == "--help") {
      EXPECT_EQ(p.req.what, command_request::action::help);
    } else {
      EXPECT_EQ(p.req.error, full + " is given twice") << c.abbreviation;
    }
  }
}

}  // namespace
