// How the command line reads its terms, as no kept output shows: the term,
// the amounts and rates (and the values refused, in messages that say
// what was typed), the largest figures that still fit in whole cents, and
// names that must not be empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "command_line_words.h"
#include "command_output.h"
#include "run_program.h"

namespace {

const std::string kept = FIXTURES "/command_line/";

// The example's terms, `name` given `value` in its place.
strings example_with(const std::string& name, const std::string& value) {
  strings terms;
  for (const auto& [n, v] : {std::pair{"-a", "90000"},
                             {"-f", ".07"},
                             {"-r", ".045"},
                             {"-s", ".01"},
                             {"-c", ".095"},
                             {"-m", "360"}}) {
    terms.push_back(n);
    terms.push_back(n == name ? value : v);
  }
  return terms;
}

std::string kept_file(const std::string& name) {
  return read_file(kept + name).value_or("(no such kept file)");
}

// The figure that the summary's line `label` states, after the label.
std::string stated(const std::string& summary, const std::string& label) {
  for (const std::string& line : lines_of(summary)) {
    if (line.rfind("  " + label + " ", 0) == 0) {
      size_t from = line.find_first_not_of(' ', label.size() + 2);
      return line.substr(from, line.find(' ', from) - from);
    }
  }
  return "(no line " + label + ")";
}

// The summary's Term line after its label and the blanks that align it.
std::string term_line(const std::string& summary) {
  for (const std::string& line : lines_of(summary)) {
    if (line.rfind("  Term ", 0) == 0) {
      return line.substr(line.find_first_not_of(' ', 6));
    }
  }
  return "(no Term line)";
}

void expect_usage_error(const strings& args, const std::string& message) {
  std::string shown;
  for (const std::string& a : args) {
    shown += " '" + a + "'";
  }
  program_run run = run_with(args);
  EXPECT_EQ(run.status, 2) << shown;
  EXPECT_EQ(run.out, "") << shown;
  EXPECT_EQ(run.err, "loancompare: " + message + "\n" + try_help) << shown;
}

// The term is a whole number of months, digits with at most a plus before
// them, read to its last digit.
TEST(CommandLineRules, HowTheTermIsRead) {
  const struct {
    const char* text;
    int months;        // 0: refused
    const char* term;  // the summary's Term line, after its label
  } cases[] = {
      {"360", 360, "360 months (30 years)"},
      {"+360", 360, "360 months (30 years)"},
      {"0360", 360, "360 months (30 years)"},
      {"0000000000000000000000360", 360, "360 months (30 years)"},
      {"19", 19, "19 months (1 year 7 months)"},
      {"9", 9, "9 months"},
      {"99", 99, "99 months (8 years 3 months)"},
      {"1", 1, "1 month"},
      {"+1", 1, "1 month"},
      {"11", 11, "11 months"},
      {"12", 12, "12 months (1 year)"},
      {"13", 13, "13 months (1 year 1 month)"},
      {"24", 24, "24 months (2 years)"},
      {"25", 25, "25 months (2 years 1 month)"},
      {"32767", 32767, "32767 months (2730 years 7 months)"},
      {"032767", 32767, "32767 months (2730 years 7 months)"},
      {"327670", 0, nullptr},
      {"32768", 0, nullptr},
      {"99999", 0, nullptr},
      {"0", 0, nullptr},
      {"000", 0, nullptr},
      {"+0", 0, nullptr},
      {"-0", 0, nullptr},
      {"-360", 0, nullptr},
      {"++360", 0, nullptr},
      {"+-360", 0, nullptr},
      {"+", 0, nullptr},
      {"", 0, nullptr},
      {" 360", 0, nullptr},
      {"360 ", 0, nullptr},
      {"360.", 0, nullptr},
      {"3.6e2", 0, nullptr},
      {"0x168", 0, nullptr},
      {"36O", 0, nullptr},
  };
  for (const auto& c : cases) {
    strings args = example_with("-m", c.text);
    if (c.months == 0) {
      expect_usage_error(args, std::string("--months '") + c.text +
                                   "' is not a whole number of months from 1 "
                                   "to 32767");
      continue;
    }
    program_run run = run_with(args);
    EXPECT_EQ(run.status, 0) << c.text << ": " << run.err;
    EXPECT_EQ(term_line(run.out), c.term) << c.text;
    if (c.months == 360) {
      EXPECT_EQ(run.out, kept_file("example.summary.txt")) << c.text;
    }
  }
}

// An amount is a number from half a cent, which shows as 0.01, to ten
// trillion; a rate, step or cap 0 or one from 0.0000002 up to, not
// including, 1, and one of 1 or more is taken for a percentage and
// answered with the fraction it means. A message says what was typed,
// before it was rounded: a tiny number is not 0, nor one just below 1
// a percentage.
TEST(CommandLineRules, HowAmountsAndRatesAreRead) {
  const struct {
    const char* option;
    const char* text;
    const char* shown;    // in the summary, when accepted
    const char* problem;  // when refused
  } cases[] = {
      {"-a", "0.01", "0.01", nullptr},
      {"-a", ".01", "0.01", nullptr},
      {"-a", "1e-2", "0.01", nullptr},
      {"-a", "0.005", "0.01", nullptr},
      {"-a", "0.004", nullptr,
       "must be at least 0.005: below half a cent it shows as 0.00"},
      {"-a", "0.00499999999999999", nullptr,
       "must be at least 0.005: below half a cent it shows as 0.00"},
      {"-a", "5e-324", nullptr,
       "must be at least 0.005: below half a cent it shows as 0.00"},
      {"-a", "1e-400", nullptr,
       "must be at least 0.005: below half a cent it shows as 0.00"},
      {"-a", "-1e-400", nullptr, "must be above 0"},
      {"-a", "1e13", "10000000000000.00", nullptr},
      {"-a", "10000000000000.0009", "10000000000000.00", nullptr},
      {"-a", "10000000000000.01", nullptr,
       "must be at most 10000000000000 (ten trillion)"},
      {"-a", "1.7976931348623157e308", nullptr,
       "must be at most 10000000000000 (ten trillion)"},
      {"-a", "+90000", "90000.00", nullptr},
      {"-a", "90000.", "90000.00", nullptr},
      {"-a", "9e4", "90000.00", nullptr},
      {"-a", "+.5", "0.50", nullptr},
      {"-a", "0", nullptr, "must be above 0"},
      {"-a", "0.0", nullptr, "must be above 0"},
      {"-a", "-0", nullptr, "must be above 0"},
      {"-a", "0e9", nullptr, "must be above 0"},
      {"-a", "-.5", nullptr, "must be above 0"},
      {"-a", "1.8e308", nullptr, "is not a finite number"},
      {"-a", ".", nullptr, "is not a number"},
      {"-a", "+", nullptr, "is not a number"},
      {"-a", "1e", nullptr, "is not a number"},
      {"-f", "0", "0.0000", nullptr},
      {"-f", ".5", "50.0000", nullptr},
      {"-f", "2e-7", "0.0000", nullptr},
      {"-f", "1e-12", nullptr,
       "must be 0 or at least 0.0000002: a smaller rate's interest is lost "
       "to rounding"},
      {"-f", "1.9999999999999e-7", nullptr,
       "must be 0 or at least 0.0000002: a smaller rate's interest is lost "
       "to rounding"},
      {"-f", "1e-400", nullptr,
       "must be 0 or at least 0.0000002: a smaller rate's interest is lost "
       "to rounding"},
      {"-s", "1e-9", nullptr,
       "must be 0 or at least 0.0000002: a smaller rate's interest is lost "
       "to rounding"},
      {"-f", "0.99995", "99.9950", nullptr},
      {"-f", ".9999999999999999", "100.0000", nullptr},
      {"-f", "0.99999999999999999", nullptr,
       "must be below 1, and is 1 as read: the highest rate is "
       "0.9999999999999999"},
      {"-f", "-1e-300", nullptr, "must be at least 0"},
      {"-f", "-1e-400", nullptr, "must be at least 0"},
      {"-f", "-0", "0.0000", nullptr},
      // Costs: 0 of either sign, or from half a cent to ten trillion.
      {"--arm-costs", "0", "(no line Up-front costs, ARM)", nullptr},
      {"--arm-costs", "-0", "(no line Up-front costs, ARM)", nullptr},
      {"--arm-costs", "0.005", "0.01", nullptr},
      {"--arm-costs", "89999.99", "89999.99", nullptr},
      {"--arm-costs", "0.004", nullptr,
       "must be 0 or at least 0.005: below half a cent it shows as 0.00"},
      {"--arm-costs", "1e-400", nullptr,
       "must be 0 or at least 0.005: below half a cent it shows as 0.00"},
      {"--arm-costs", "-1e-400", nullptr, "must be at least 0"},
      {"--fixed-costs", "1.0000000000000002e13", nullptr,
       "must be at most 10000000000000 (ten trillion)"},
      {"-f", "1.0", nullptr,
       "must be below 1: rates are fractions, write 0.01 for 1.0 %"},
      {"-f", "12.5", nullptr,
       "must be below 1: rates are fractions, write 0.125 for 12.5 %"},
      // The fraction is the percentage's own digits, not the double
      // nearest it divided by 100 (0.011000000000000001).
      {"-f", "1.1", nullptr,
       "must be below 1: rates are fractions, write 0.011 for 1.1 %"},
      {"-f", "1.07", nullptr,
       "must be below 1: rates are fractions, write 0.0107 for 1.07 %"},
      {"-f", "99.99", nullptr,
       "must be below 1: rates are fractions, write 0.9999 for 99.99 %"},
      {"-f", "9.5e1", nullptr,
       "must be below 1: rates are fractions, write 0.95 for 9.5e1 %"},
      {"-f", "99.5", nullptr,
       "must be below 1: rates are fractions, write 0.995 for 99.5 %"},
      {"-f", "100", nullptr,
       "must be below 1: rates are fractions, write .07 for 7 %"},
      {"-s", "1e300", nullptr,
       "must be below 1: rates are fractions, write .07 for 7 %"},
  };
  for (const auto& c : cases) {
    bool cost = c.option[1] == '-';
    strings args = example_with(c.option, c.text);
    if (cost) {
      args.insert(args.end(), {c.option, c.text});
    }
    std::string name = cost                 ? c.option
                       : c.option[1] == 'a' ? "--amount"
                       : c.option[1] == 'f' ? "--fixed-rate"
                                            : "--step";
    if (c.problem != nullptr) {
      expect_usage_error(args,
                         name + " '" + c.text + "' " + std::string(c.problem));
      continue;
    }
    program_run run = run_with(args);
    EXPECT_EQ(run.status, 0) << c.text << ": " << run.err;
    std::string label = cost                 ? "Up-front costs, ARM"
                        : c.option[1] == 'a' ? "Amount borrowed"
                                             : "Fixed rate";
    // The summary writes money for people, grouped in threes.
    EXPECT_EQ(stated(run.out, label), grouped(c.shown)) << c.text;
  }
  // The top of a cost's range, ten trillion, is read; costs that leave
  // nothing financed, the amount or more, are refused whatever their size.
  {
    program_run run =
        run_with({"-a", "1e13", "-f", ".07", "-r", ".045", "-s", ".01", "-c",
                  ".095", "-m", "360", "--fixed-costs", "9999999999999.99"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(stated(run.out, "Up-front costs, fixed loan"),
              grouped("9999999999999.99"));
  }
  for (const char* cost : {"--arm-costs", "--fixed-costs"}) {
    for (const char* size : {"1e13", "90000"}) {
      strings args = example_with("-a", "90000");
      args.insert(args.end(), {cost, size});
      expect_usage_error(
          args, std::string(cost) + " " +
                    (size[1] == 'e' ? "10000000000000.00" : "90000.00") +
                    " leave nothing financed: the costs must "
                    "be below the amount, 90000.00");
    }
  }
  // Blanks of any kind before or after a number; the message shows a
  // control character by its octal code.
  const struct {
    const char* text;
    const char* quoted;
  } blanks[] = {
      {" 90000", "' 90000'"},      {"\t90000", "'\\01190000'"},
      {"\n90000", "'\\01290000'"}, {"\v90000", "'\\01390000'"},
      {"\f90000", "'\\01490000'"}, {"\r90000", "'\\01590000'"},
      {"90000\n", "'90000\\012'"},
  };
  for (const auto& b : blanks) {
    expect_usage_error(
        example_with("-a", b.text),
        std::string("--amount ") + b.quoted + " is not a number");
  }
}

// At the largest amount and costs, the highest rates and the longest term
// every figure the JSON gives is a finite number, and in cents below 2^63:
// a month's interest is below a twelfth of the amount, so the totals stay
// under 32767 / 12 + 1 times ten trillion, with the costs, about 2.7e18
// cents.
TEST(CommandLineRules, TheLargestFiguresFitInWholeCents) {
  const strings highest = {"-a",
                           "1e13",
                           "-f",
                           ".9999999999999999",
                           "-m",
                           "32767",
                           "--fixed-costs",
                           "9999999999999.99",
                           "--arm-costs",
                           "9999999999999.99",
                           "--horizon",
                           "1,360,32767",
                           "--json=-"};
  for (const strings& arm :
       {strings{"-r", ".9999999999999999", "-s", "0", "-c",
                ".9999999999999999"},
        strings{"-r", "0", "-s", ".1", "-c", ".9999999999999999"}}) {
    strings args = highest;
    args.insert(args.end(), arm.begin(), arm.end());
    program_run run = run_with(args);
    ASSERT_EQ(run.status, 0) << run.err;
    // The JSON writes a figure that is not finite as null; only the
    // break-even month, here none, may be, apart from the Loan Estimate's
    // figures, which are null where they are not shown (an APR beyond its
    // range, the ARM's without its index).
    std::string figures = run.out;
    size_t from = figures.find(",\"apr_percent\":");
    size_t to = figures.find("]}", figures.find("\"projected_payments\":"));
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    figures.erase(from, to + 1 - from);
    size_t nulls = 0;
    for (size_t at = 0; (at = figures.find("null", at)) != std::string::npos;
         ++at) {
      ++nulls;
    }
    EXPECT_EQ(nulls,
              run.out.find("\"break_even_month\":null") != std::string::npos
                  ? 1u
                  : 0u);
    double largest = 0;
    int numbers = 0;
    for (size_t at = 0; at < run.out.size();) {
      size_t from = run.out.find_first_of("-0123456789", at);
      if (from == std::string::npos) {
        break;
      }
      size_t end = run.out.find_first_not_of("-+.0123456789eE", from);
      if (from > 0 && run.out[from - 1] == '"') {
        at = run.out.find('"', from);  // digits in a string
        continue;
      }
      double x = std::stod(run.out.substr(from, end - from));
      ASSERT_TRUE(std::isfinite(x));
      largest = std::max(largest, std::fabs(x));
      ++numbers;
      at = end;
    }
    EXPECT_GT(numbers, 32767 * 5);
    EXPECT_GT(largest, 2.7e16);  // the totals: 32767 / 12 times 1e13
    EXPECT_LT(largest * 100, 9.2e18);
  }
}

// A named output or destination has a name; given empty, in any form, it
// is a usage error.
TEST(CommandLineRules, NamesMustNotBeEmpty) {
  const strings base = example_with("", "");
  const struct {
    strings args;
    const char* option;
  } cases[] = {
      {{"--csv="}, "--csv"},
      {{"--chart="}, "--chart"},
      {{"--chart", ""}, "--chart"},
      {{"-G", ""}, "--chart"},
      {{"--printout="}, "--printout"},
      {{"-P", "--destination="}, "--destination"},
      {{"-P", "-d", ""}, "--destination"},
      {{"-P", "--dest", ""}, "--destination"},
  };
  for (const auto& c : cases) {
    expect_usage_error(with(base, c.args), std::string(c.option) +
                                               " needs a name that is not "
                                               "empty");
  }
}

}  // namespace
