// The summary, the CSV table and the chart given every kind of figure a
// double can hold, in every place a figure goes: each is written whole,
// without an exception, the table's records as printf writes the figures,
// and the chart with finite coordinates only.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "reports/chart.h"
#include "reports/summary.h"
#include "reports/table_csv.h"

namespace {

const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

// Every kind of figure: zeros, the smallest and largest, just either side
// of a half cent, of 1e15 (where the chart's money turns scientific) and
// of 1e300 (beyond which it draws nothing), infinities and NaNs.
const double figures[] = {0.0,
                          -0.0,
                          5e-324,
                          -5e-324,
                          1e-300,
                          0.004999,
                          0.005,
                          0.01,
                          -0.01,
                          1,
                          12345.675,
                          999999999999999.9,
                          1e15,
                          -1e15,
                          1e300,
                          1.0000000000000002e300,
                          -1e300,
                          1.7976931348623157e308,
                          -1.7976931348623157e308,
                          inf,
                          -inf,
                          nan,
                          std::copysign(nan, -1.0)};

// The fields of a month that hold a figure.
double month_figures::*const fields[] = {
    &month_figures::arm_i,       &month_figures::month_arm,
    &month_figures::month,       &month_figures::total_I_arm,
    &month_figures::total_I_fix, &month_figures::balance_arm,
    &month_figures::balance_fix, &month_figures::cost_arm,
    &month_figures::cost_fix};
double loan_terms::*const terms_fields[] = {
    &loan_terms::loan,     &loan_terms::fix_i,   &loan_terms::arm_i_r,
    &loan_terms::jump,     &loan_terms::maximum, &loan_terms::fix_costs,
    &loan_terms::arm_costs};

// `n` ordinary months of the example, rising each year.
std::vector<month_figures> ordinary(int n) {
  std::vector<month_figures> months;
  for (int j = 1; j <= n; ++j) {
    month_figures f;
    f.j = static_cast<int16_t>(j);
    f.year = static_cast<int16_t>((j - 1) / 12 + 1);
    f.month_of_year = static_cast<int16_t>((j - 1) % 12 + 1);
    f.year_begins = f.month_of_year == 1;
    f.rose = f.year_begins && j > 1;
    f.arm_i = 0.045 + 0.01 * (f.year - 1);
    f.month_arm = 456.02 + 50 * (f.year - 1);
    f.month = 598.77;
    f.total_I_arm = 337.5 * j;
    f.total_I_fix = 525.0 * j;
    f.balance_arm = 90000 - 120.0 * j;
    f.balance_fix = 90000 - 75.0 * j;
    f.cost_arm = f.total_I_arm;
    f.cost_fix = f.total_I_fix;
    months.push_back(f);
  }
  return months;
}

loan_terms example_terms(int months) {
  loan_terms t;
  t.loan = 90000;
  t.fix_i = 0.07;
  t.arm_i_r = 0.045;
  t.jump = 0.01;
  t.maximum = 0.095;
  t.length = static_cast<int16_t>(months);
  return t;
}

std::string printf_record(const month_figures& f) {
  char text[2048];
  std::snprintf(text, sizeof text,
                "%d,%d,%d,%.4f,%.2f,%.2f,%.2f,%.2f,%.2f,%.2f\r\n", f.j, f.year,
                f.month_of_year, f.arm_i * 100, f.month_arm, f.month,
                f.total_I_arm, f.total_I_fix, f.balance_arm, f.balance_fix);
  return text;
}

std::string printf_figure(double x) {
  char text[400];
  std::snprintf(text, sizeof text, "%.2f", x);
  return text;
}

// printf_figure(x) as the summary writes money for people: a comma
// between each group of three digits before the point ("-1,234.56");
// "inf" and "nan" as they are.
std::string grouped_figure(double x) {
  std::string plain = printf_figure(x);
  size_t start = plain[0] == '-' ? 1 : 0;
  size_t point = plain.find('.');
  if (point == std::string::npos) {
    return plain;
  }
  for (size_t at = point; at > start + 3; at -= 3) {
    plain.insert(at - 3, 1, ',');
  }
  return plain;
}

// The whole cents printf shows for `x`, of a size well within them.
long long printf_cents(double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", x);
  return std::llround(std::strtod(text, nullptr) * 100);
}

// A loan's cost to date as the CSV writes it, where printf's cents of its
// interest and its costs are ordinary sizes: their sum; else empty.
std::string printf_cost(double interest, double costs) {
  if (!(std::fabs(interest) < 1e12 && std::fabs(costs) < 1e12)) {
    return "";
  }
  long long c = printf_cents(interest) + (costs == 0 ? 0 : printf_cents(costs));
  char text[64];
  std::snprintf(text, sizeof text, "%s%lld.%02lld", c < 0 ? "-" : "",
                std::llabs(c) / 100, std::llabs(c) % 100);
  return costs == 0 ? printf_figure(interest) : text;
}

// Checks a record of `f` in a pass over `terms` with up-front costs: the
// ten figures as printf writes them, then each loan's cost to date.
void check_record_with_costs(const std::string& record, const loan_terms& terms,
                             const month_figures& f) {
  std::string ten = printf_record(f);
  ten.resize(ten.size() - 2);
  ASSERT_EQ(record.substr(0, ten.size() + 1), ten + ",");
  ASSERT_EQ(record.substr(record.size() - 2), "\r\n");
  std::string costs =
      record.substr(ten.size() + 1, record.size() - ten.size() - 3);
  size_t comma = costs.find(',');
  ASSERT_NE(comma, std::string::npos) << record;
  std::string arm = printf_cost(f.total_I_arm, terms.arm_costs);
  std::string fixed = printf_cost(f.total_I_fix, terms.fix_costs);
  if (!arm.empty()) {
    EXPECT_EQ(costs.substr(0, comma), arm) << record;
  }
  if (!fixed.empty()) {
    EXPECT_EQ(costs.substr(comma + 1), fixed) << record;
  }
}

// Takes the month's interest and principal of both loans, the last four
// fields, off `record` and checks them: where printf's figures on either
// side are of ordinary sizes, each is the difference of their cents (the
// interest to date less the month before's, the balance before less the
// month's); elsewhere a figure is written all the same.
void check_split_fields(std::string& record, const loan_terms& terms,
                        const month_figures* before, const month_figures& f) {
  std::vector<std::string> fields;
  std::string line = record.substr(0, record.size() - 2);
  for (int k = 0; k < 4; ++k) {
    size_t comma = line.rfind(',');
    ASSERT_NE(comma, std::string::npos) << record;
    fields.insert(fields.begin(), line.substr(comma + 1));
    line.resize(comma);
  }
  record = line + "\r\n";
  const double pairs[4][2] = {
      {f.total_I_arm, before ? before->total_I_arm : 0.0},
      {before ? before->balance_arm : terms.loan, f.balance_arm},
      {f.total_I_fix, before ? before->total_I_fix : 0.0},
      {before ? before->balance_fix : terms.loan, f.balance_fix}};
  for (int k = 0; k < 4; ++k) {
    double a = pairs[k][0];
    double b = pairs[k][1];
    EXPECT_FALSE(fields[k].empty()) << record;
    if (std::fabs(a) < 1e12 && std::fabs(b) < 1e12) {
      long long c = printf_cents(a) - printf_cents(b);
      char text[64];
      std::snprintf(text, sizeof text, "%s%lld.%02lld", c < 0 ? "-" : "",
                    std::llabs(c) / 100, std::llabs(c) % 100);
      EXPECT_EQ(fields[k], text) << k << " of " << record;
    }
  }
}

// Checks the three writers on `months` of `terms`.
void check_writers(const loan_terms& terms,
                   const std::vector<month_figures>& months,
                   const std::string& what) {
  SCOPED_TRACE(what);
  std::string csv;
  comparison_record notes = record_begin({terms, {}, true});
  notes.horizon.clear();
  const month_figures* before = nullptr;
  for (const month_figures& f : months) {
    std::string record;
    record_month(notes, f);
    EXPECT_NO_THROW(csv_row(record, f,
                            notes.costs ? &notes.standings.back() : nullptr,
                            notes.splits.back()));
    check_split_fields(record, terms, before, f);
    before = &f;
    if (terms.fix_costs != 0 || terms.arm_costs != 0) {
      check_record_with_costs(record, terms, f);
    } else {
      EXPECT_EQ(record, printf_record(f));
    }
  }
  record_end(notes);
  std::string summary;
  EXPECT_NO_THROW(summary = summary_text(notes));
  // Every total stands in the summary as printf writes it, grouped in
  // threes, and the closing sentence is there.
  for (double total : {months.back().total_I_fix, months.back().total_I_arm}) {
    EXPECT_NE(summary.find(" " + grouped_figure(total)), std::string::npos)
        << grouped_figure(total) << "\n"
        << summary;
  }
  EXPECT_NE(summary.find("\nOver the whole term the "), std::string::npos)
      << summary;
  EXPECT_EQ(summary.back(), '\n');

  std::string chart;
  EXPECT_NO_THROW(chart = chart_svg(terms, months));
  ASSERT_GT(chart.size(), 7u);
  EXPECT_EQ(chart.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0u);
  EXPECT_EQ(chart.substr(chart.size() - 7), "</svg>\n");
  // Coordinates and path data are finite numbers.
  for (const char* attr :
       {" x=\"", " y=\"", " x1=\"", " y1=\"", " x2=\"", " y2=\"", " cx=\"",
        " cy=\"", " d=\"", " width=\"", " height=\""}) {
    for (size_t at = chart.find(attr); at != std::string::npos;
         at = chart.find(attr, at + 1)) {
      size_t from = at + std::char_traits<char>::length(attr);
      std::string value = chart.substr(from, chart.find('"', from) - from);
      EXPECT_EQ(value.find_first_not_of("0123456789.,-ML %"), std::string::npos)
          << attr << value;
    }
  }
}

TEST(ReportWriters, AnyFigureInAnyMonthIsWrittenWhole) {
  for (double v : figures) {
    for (double month_figures::*field : fields) {
      for (int n : {1, 13, 40}) {
        std::string what =
            "figure " + printf_figure(v) + ", " + std::to_string(n) + " months";
        // In every month.
        std::vector<month_figures> months = ordinary(n);
        for (month_figures& f : months) {
          f.*field = v;
        }
        check_writers(example_terms(n), months, what + ", every month");
        // In one month among ordinary ones.
        months = ordinary(n);
        months[static_cast<size_t>(n / 2)].*field = v;
        check_writers(example_terms(n), months, what + ", one month");
      }
    }
  }
}

TEST(ReportWriters, AnyFigureInTheTermsIsWrittenWhole) {
  for (double v : figures) {
    for (double loan_terms::*field : terms_fields) {
      loan_terms terms = example_terms(24);
      terms.*field = v;
      check_writers(terms, ordinary(24), "term " + printf_figure(v));
    }
  }
  // A term of any length, whatever months are drawn.
  for (int length : {-32768, -1, 0, 1, 32767}) {
    check_writers(example_terms(length), ordinary(3),
                  "length " + std::to_string(length));
  }
}

// A rate of -0 is stated as 0 in the chart's title.
TEST(ReportWriters, NegativeZeroRatesAreZero) {
  loan_terms terms = example_terms(12);
  terms.fix_i = terms.arm_i_r = terms.jump = terms.maximum = -0.0;
  std::string chart = chart_svg(terms, ordinary(12));
  EXPECT_NE(chart.find("Fixed rate 0%. ARM from 0%, rising by at most 0 "
                       "points a year to a cap of 0%."),
            std::string::npos);
}

// A chart of no months at all says so.
TEST(ReportWriters, AChartOfNoMonths) {
  std::string chart;
  EXPECT_NO_THROW(chart = chart_svg(example_terms(0), {}));
  EXPECT_NE(chart.find(">No months to draw</text>"), std::string::npos);
  EXPECT_EQ(chart.substr(chart.size() - 7), "</svg>\n");
}

// The labels of the chart's dollar axis for a loan whose interest reaches
// `top`.
std::vector<std::string> dollar_labels(double top) {
  std::vector<month_figures> months = ordinary(2);
  months[0].total_I_arm = months[0].total_I_fix = top / 2;
  months[1].total_I_arm = months[1].total_I_fix = top;
  std::string chart = chart_svg(example_terms(2), months);
  std::vector<std::string> labels;
  size_t at = chart.find("id=\"dollar-ticks\"");
  size_t end = chart.find("</g>", at);
  for (at = chart.find("</text>", at); at < end;
       at = chart.find("</text>", at + 1)) {
    size_t from = chart.rfind('>', at) + 1;
    labels.push_back(chart.substr(from, at - from));
  }
  return labels;
}

// Steps of 1, 2 or 5 times a power of ten, at most 10 of them; labels in
// whole dollars, millions to trillions, and on an axis that reaches 1e15
// every one in scientific notation.
TEST(ReportWriters, DollarLabelsAtEveryScale) {
  using labels = std::vector<std::string>;
  EXPECT_EQ(dollar_labels(9.1e5),
            (labels{"$0", "$0.1M", "$0.2M", "$0.3M", "$0.4M", "$0.5M", "$0.6M",
                    "$0.7M", "$0.8M", "$0.9M", "$1.0M"}));
  EXPECT_EQ(dollar_labels(9.1e13),
            (labels{"$0", "$10T", "$20T", "$30T", "$40T", "$50T", "$60T",
                    "$70T", "$80T", "$90T", "$100T"}));
  EXPECT_EQ(dollar_labels(9.1e14),
            (labels{"$0", "$1e14", "$2e14", "$3e14", "$4e14", "$5e14", "$6e14",
                    "$7e14", "$8e14", "$9e14", "$1e15"}));
  EXPECT_EQ(dollar_labels(1.1e15), (labels{"$0", "$2e14", "$4e14", "$6e14",
                                           "$8e14", "$1e15", "$1.2e15"}));
}

}  // namespace
