// What the outputs state of the comparison (cost to date, break-even,
// which loan costs less and by how much, the totals), held against the
// figures they show: every statement is worked out here afresh from the
// CSV's interest to date and the up-front costs as shown, in whole cents.
#include "reports/comparison_results.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <regex>
#include <span>
#include <string>
#include <vector>

#include "command_line/command_line.h"
#include "command_line/options.h"
#include "command_line/output_options.h"
#include "command_line_words.h"

namespace {

// Rates the options refuse, below the smallest sound one, set in the terms
// after reading: the formula gives their interest as negative, so both
// costs to date fall below zero. Each is the rates of the fixed loan and
// of the ARM; an empty one changes nothing.
struct tiny_rates {
  double fixed = 0, arm = 0;
};

// Every output the command line writes for `args`, by its option's name,
// with the rates of `tiny` where given.
std::map<std::string, std::string> outputs_of(const strings& args,
                                              tiny_rates tiny = {}) {
  strings words = with(with({"loancompare"}, args),
                       {"-S", "--csv", "--json=j", "--chart=c", "--html=h"});
  std::vector<char*> argv;
  for (std::string& w : words) {
    argv.push_back(w.data());
  }
  argv.push_back(nullptr);
  command_request req =
      parse_command_line(static_cast<int>(words.size()), argv.data());
  EXPECT_EQ(req.what, command_request::action::compare) << req.error;
  if (req.what != command_request::action::compare) {
    return {};
  }
  if (tiny.fixed != 0) {
    req.terms.fix_i = tiny.fixed;
    req.terms.arm_i_r = req.terms.maximum = tiny.arm;
    req.terms.jump = 0;
  }
  std::map<std::string, std::string> out;
  for (const output_text& t : output_texts(req)) {
    out[t.row->name] = t.text;
  }
  return out;
}

// The whole cents of money as shown ("-12.34"); the figures here are all
// of ordinary size.
long long cents_of(const std::string& shown) {
  std::string digits;
  for (char c : shown) {
    if (c >= '0' && c <= '9') {
      digits += c;
    }
  }
  long long size = std::stoll(digits);
  return shown[0] == '-' ? -size : size;
}

std::string money(long long cents) {
  char text[40];
  std::snprintf(text, sizeof text, "%s%lld.%02lld", cents < 0 ? "-" : "",
                std::llabs(cents) / 100, std::llabs(cents) % 100);
  return text;
}

// Money as the summary and the page write it for people, its whole digits
// grouped in threes ("-1,234.56").
std::string grouped(long long cents) {
  std::string digits = money(std::llabs(cents));
  std::string out = cents < 0 ? "-" : "";
  size_t whole = digits.size() - 3;
  for (size_t k = 0; k < digits.size(); ++k) {
    if (k > 0 && k < whole && (whole - k) % 3 == 0) {
      out += ',';
    }
    out += digits[k];
  }
  return out;
}

// Money as the chart writes it, with its dollar sign and commas.
std::string dollars(long long cents) {
  return (cents < 0 ? "-$" : "$") + grouped(std::llabs(cents));
}

// The up-front costs `args` give a loan, as shown, in cents.
long long costs_of(const strings& args, const std::string& option) {
  for (size_t k = 0; k + 1 < args.size(); ++k) {
    if (args[k] == option) {
      char text[64];
      std::snprintf(text, sizeof text, "%.2f",
                    std::strtod(args[k + 1].c_str(), nullptr));
      return cents_of(text);
    }
  }
  return 0;
}

// A month as the CSV shows it: each loan's cost to date, in cents, from
// its shown interest to date and its shown costs.
struct shown_month {
  long long arm = 0, fixed = 0;
};

// Which loan has cost less, as the summary's horizon table says it.
std::string verdict(const shown_month& m) {
  return m.arm == m.fixed  ? "neither"
         : m.arm < m.fixed ? "ARM, " + grouped(m.fixed - m.arm)
                           : "fixed, " + grouped(m.arm - m.fixed);
}

// `text` with every run of blanks and line ends one blank.
std::string flat(const std::string& text) {
  return std::regex_replace(text, std::regex("\\s+"), " ");
}

// Holds every output of `args` against the costs to date of its CSV.
void check_statements(const strings& args, tiny_rates tiny = {}) {
  std::map<std::string, std::string> out = outputs_of(args, tiny);
  long long arm_costs = costs_of(args, "--arm-costs");
  long long fix_costs = costs_of(args, "--fixed-costs");
  // Costs below half a cent show as 0.00, but are costs all the same.
  bool costs = false;
  for (size_t k = 0; k + 1 < args.size(); ++k) {
    costs =
        costs || ((args[k] == "--arm-costs" || args[k] == "--fixed-costs") &&
                  std::strtod(args[k + 1].c_str(), nullptr) != 0);
  }

  // The CSV's costs to date are the sums of what it shows.
  std::vector<shown_month> months;
  std::vector<std::string> records;
  const std::string& csv = out["csv"];
  for (size_t at = 0; at < csv.size();) {
    size_t end = csv.find("\r\n", at);
    records.push_back(csv.substr(at, end - at));
    at = end + 2;
  }
  EXPECT_EQ(records[0].find(",arm_cost_to_date,fixed_cost_to_date") !=
                std::string::npos,
            costs);
  for (size_t k = 1; k < records.size(); ++k) {
    std::vector<std::string> fields;
    std::string field;
    for (char c : records[k] + ",") {
      if (c == ',') {
        fields.push_back(field);
        field.clear();
      } else {
        field += c;
      }
    }
    shown_month m{cents_of(fields[6]) + arm_costs,
                  cents_of(fields[7]) + fix_costs};
    // After the costs to date, each month's interest and principal.
    ASSERT_EQ(fields.size(), costs ? 16u : 14u) << records[k];
    if (costs) {
      EXPECT_EQ(fields[10], money(m.arm)) << "CSV month " << k;
      EXPECT_EQ(fields[11], money(m.fixed)) << "CSV month " << k;
    }
    months.push_back(m);
  }

  // The break-even: the first month the ARM's shows above.
  size_t be = 0;
  bool every = true;
  for (size_t k = 0; k < months.size(); ++k) {
    bool dearer = months[k].arm > months[k].fixed;
    every = every && dearer;
    if (be == 0 && dearer) {
      be = k + 1;
    }
  }
  std::string be_text = be == 0 ? "null" : std::to_string(be);
  EXPECT_NE(out["json"].find("\"break_even_month\":" + be_text + ","),
            std::string::npos)
      << "JSON: break-even " << be_text;
  const std::string& chart = out["chart"];
  if (be == 0) {
    EXPECT_NE(chart.find(">No break-even"), std::string::npos);
  } else {
    const shown_month& b = months[be - 1];
    EXPECT_NE(chart.find("Break-even: month " + be_text + " ("),
              std::string::npos);
    EXPECT_NE(chart.find(">ARM " + dollars(b.arm) + " vs fixed " +
                         dollars(b.fixed) + "<"),
              std::string::npos)
        << "chart: the break-even's figures";
  }
  bool named = be != 0 && !(be == 1 && every);
  EXPECT_EQ(out["html"].find("<tr id=\"break-even\"><th scope=\"row\">" +
                             be_text + "<") != std::string::npos,
            named);
  std::string summary = flat(out["summary"]);
  if (be == 0) {
    EXPECT_NE(summary.find("Break-even: none. The ARM's"), std::string::npos);
  } else {
    const shown_month& b = months[be - 1];
    EXPECT_NE(summary.find(", " + grouped(b.arm) + ", " +
                           (be == 1 ? "exceeds" : "first exceeds") +
                           " the fixed loan's, " + grouped(b.fixed)),
              std::string::npos)
        << summary;
    for (size_t k = be; k < months.size(); ++k) {
      if (months[k].arm <= months[k].fixed) {
        // The first month the ARM's no longer shows above, if any.
        EXPECT_EQ(be == 1, summary.find("From month " + std::to_string(k + 1) +
                                        " (") != std::string::npos);
        break;
      }
    }
  }

  // The horizon rows, in the summary and in the JSON.
  std::string table = out["summary"].substr(out["summary"].find("\nSold "));
  std::regex row(
      "\n +(\\d+)  [^\\n]*? +(-?[\\d.,]+) +-?[\\d.,]+ +(-?[\\d.,]+) "
      "+-?[\\d.,]+  (ARM, [\\d.,]+|fixed, [\\d.,]+|neither)");
  int rows = 0;
  for (std::sregex_iterator r(table.begin(), table.end(), row), e; r != e;
       ++r, ++rows) {
    const shown_month& m = months[std::stoul((*r)[1]) - 1];
    EXPECT_EQ((*r)[2].str(), grouped(m.fixed)) << "summary, " << (*r)[0];
    EXPECT_EQ((*r)[3].str(), grouped(m.arm)) << "summary, " << (*r)[0];
    EXPECT_EQ((*r)[4].str(), verdict(m)) << "summary, " << (*r)[0];
  }
  EXPECT_GT(rows, 0);
  std::regex horizon(
      "\\{\"month\":(\\d+),\"fixed_cost_to_date\":(-?[\\d.]+),"
      "\"fixed_balance\":[^,]*,\"arm_cost_to_date\":(-?[\\d.]+),"
      "\"arm_balance\":[^,]*,\"cheaper\":\"(\\w+)\",\"by\":([\\d.]+)\\}");
  const std::string& json = out["json"];
  int json_rows = 0;
  for (std::sregex_iterator r(json.begin(), json.end(), horizon), e; r != e;
       ++r, ++json_rows) {
    const shown_month& m = months[std::stoul((*r)[1]) - 1];
    EXPECT_EQ((*r)[2].str(), money(m.fixed)) << "JSON, " << (*r)[0];
    EXPECT_EQ((*r)[3].str(), money(m.arm)) << "JSON, " << (*r)[0];
    EXPECT_EQ((*r)[4].str(), m.arm == m.fixed  ? "neither"
                             : m.arm < m.fixed ? "arm"
                                               : "fixed")
        << "JSON, " << (*r)[0];
    EXPECT_EQ((*r)[5].str(), money(std::llabs(m.arm - m.fixed)))
        << "JSON, " << (*r)[0];
  }
  EXPECT_EQ(json_rows, rows);

  // The whole term's totals and verdict.
  const shown_month& last = months.back();
  if (costs) {
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        out["summary"], m, std::regex("Interest and costs +(\\S+) +(\\S+)")));
    EXPECT_EQ(m[1].str(), grouped(last.fixed));
    EXPECT_EQ(m[2].str(), grouped(last.arm));
  }
  std::string whole =
      last.arm == last.fixed
          ? "Over the whole term both loans cost " + grouped(last.arm)
          : "Over the whole term the ARM costs " +
                grouped(std::llabs(last.arm - last.fixed)) +
                (last.arm < last.fixed ? " less" : " more");
  EXPECT_NE(summary.find(whole), std::string::npos) << summary;
}

// Term sets where a cost to date summed from unrounded figures would
// contradict the shown ones: the interest of both loans equal and the
// ARM's costs of less than a cent, shown as one; the ARM's cent of costs
// beside the largest amount; a fixed loan's costs at the largest the
// options take; a first month's interest and costs that round apart; and
// both loans' costs to date below zero (tiny rates whose interest the
// formula gives as negative), one way and the other.
TEST(ComparisonResults, EveryStatementFollowsFromTheShownCents) {
  const strings cases[] = {
      {"-a", "1000", "-f", ".05", "-r", ".05", "-s", "0", "-c", ".05", "-m",
       "12", "--arm-costs", ".006"},
      {"-a", "1e13", "-f", ".3", "-r", ".3", "-s", "0", "-c", ".3", "-m", "12",
       "--arm-costs", ".01", "--horizon", "8"},
      {"-a", "1000", "-f", ".05", "-r", ".04", "-s", ".01", "-c", ".06", "-m",
       "12", "--fixed-costs", "1e13", "--horizon", "1"},
      {"-a",
       "67.20",
       "-f",
       ".067533",
       "-r",
       ".11875",
       "-s",
       ".2",
       "-c",
       ".11715",
       "-m",
       "519",
       "--initial-months",
       "12",
       "--adjust-every",
       "3",
       "--first-step",
       ".034",
       "--arm-costs",
       "1500"},
      // And the example with costs, whose break-even the month table marks.
      {"-a", "400000", "-f", ".065", "-r", ".0575", "-s", ".02", "-c", ".1075",
       "-m", "360", "--initial-months", "60", "--first-step", ".02",
       "--fixed-costs", "4000"},
  };
  for (const strings& args : cases) {
    std::string line;
    for (const std::string& w : args) {
      line += " " + w;
    }
    SCOPED_TRACE(line);
    check_statements(args);
  }
  const strings tiny_terms = {"-a", "90000", "-f", ".05", "-r", ".05",
                              "-s", "0",     "-c", ".05", "-m", "24"};
  for (tiny_rates tiny : {tiny_rates{2e-12, 3e-12}, tiny_rates{3e-12, 2e-12}}) {
    SCOPED_TRACE(testing::Message()
                 << "rates " << tiny.fixed << " and " << tiny.arm);
    check_statements(tiny_terms, tiny);
  }
}

// Both costs to date below zero: the lower, the more negative, is the
// cheaper loan's.
TEST(ComparisonResults, TheMoreNegativeCostIsTheCheaper) {
  std::string json = outputs_of({"-a", "90000", "-f", ".05", "-r", ".05", "-s",
                                 "0", "-c", ".05", "-m", "24"},
                                {2e-12, 3e-12})["json"];
  EXPECT_NE(json.find("{\"month\":24,\"fixed_cost_to_date\":-47.94,"
                      "\"fixed_balance\":0.00,\"arm_cost_to_date\":-8.00,"
                      "\"arm_balance\":0.00,\"cheaper\":\"fixed\","
                      "\"by\":39.94}"),
            std::string::npos)
      << json.substr(0, 2000);
}

}  // namespace

namespace {

// The order of two costs to date taken from their figures where they lie
// more than five cents apart is the order of their shown cents: around
// that gap, at half cents (which printf rounds to even), with costs that
// carry a cent of their own, at the edge of the figures it is taken for,
// and beyond it, where only the cents tell.
TEST(ComparisonResults, TheQuickOrderIsTheOrderOfTheShownCents) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double arm_interest, arm_costs, fixed_interest, fixed_costs;
  } cases[] = {
      {100.06, 0, 100.00, 0},
      {100.05, 0, 100.00, 0},
      {100.051, 0, 100.0, 0},
      {100.0, 0, 100.0501, 0},
      {0.125, 0, 0.065, 0},
      {0.175, 0.005, 0.115, 0},
      {1e3, 1500.005, 2500.0, 0},
      {2500.055, 0, 2500.0, 0.005},
      {0x1p39 - 1, 0, 0x1p39 - 1.0625, 0},
      {0x1p39, 0, 0x1p39 - 0.0625, 0},
      {0x1p39 - 0.5, 0.25, 0x1p39 - 1, 0.125},
      {9.3e16, 0, 9.29e16, 0},
      {inf, 0, 1, 0},
      {1, 0, inf, 0},
      {nan, 0, 1, 0},
      {-0.004, 0, 0.004, 0},
      {-100.06, 0, -100.0, 0},
      {1234.56, 3000, 4234.50, 0},
      {1234.56, 3000, 4234.62, 0},
      {0.125, 0, 0.115, 0},
      {2.675, 0, 2.67, 0},
      {0.005, 0.125, 0.12, 0.005},
  };
  for (const auto& c : cases) {
    loan_terms terms;
    terms.arm_costs = c.arm_costs;
    terms.fix_costs = c.fixed_costs;
    month_figures f;
    f.j = 1;
    f.total_I_arm = c.arm_interest;
    f.total_I_fix = c.fixed_interest;
    EXPECT_EQ(cost_order(terms, f), standing_of(terms, f).order)
        << c.arm_interest << " + " << c.arm_costs << " against "
        << c.fixed_interest << " + " << c.fixed_costs;
  }
}

}  // namespace
