// The chart as a browser shows it: the SVG parsed by xmllint, rendered by
// rsvg-convert, and its pixels probed where the figures belong.
#include "reports/chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <locale>
#include <string>
#include <vector>

#include "comparison/payments.h"
#include "example_terms.h"
#include "run_program.h"
#include "test_tools.h"

namespace {

namespace L = chart_layout;

// ----- Tools -----

// ----- Pictures -----

const rgb arm = colour_of(L::arm_colour);
const rgb fixed_loan = colour_of(L::fixed_colour);
const rgb mark = colour_of(L::mark_colour);

// ----- Charts -----

// The figures of every month of one pass over `terms`.
std::vector<month_figures> walk(const loan_terms& terms) {
  run_state st;
  compute_payments(terms, st);
  start_pass(terms, st);
  std::vector<month_figures> months;
  for (int j = 1; j <= terms.length; ++j) {
    months.push_back(compute_month(terms, st, j));
  }
  return months;
}

// A chart written to a file, accepted by xmllint and rendered at its own
// size by rsvg-convert.
struct rendered_chart {
  std::string svg_path;
  std::string svg;
  picture png;

  // What xmllint's --xpath gives for `expr`.
  std::string xpath(const std::string& expr) const {
    return run_tool({"xmllint", "--xpath", expr, svg_path}).out;
  }
  // The string value of `expr`, without the line end xmllint adds.
  std::string string_of(const std::string& expr) const {
    std::string text = xpath("string(" + expr + ")");
    if (!text.empty() && text.back() == '\n') {
      text.pop_back();
    }
    return text;
  }
  std::string text_of(const std::string& id) const {
    return string_of("//*[@id='" + id + "']");
  }
  double number(const std::string& expr) const {
    std::string text = string_of(expr);
    double v = NAN;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
  }
  // The texts of the group `id`, one each.
  std::vector<std::string> texts(const std::string& id) const {
    std::string all = xpath("//*[@id='" + id + "']/*/text()");
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t nl; (nl = all.find('\n', from)) != std::string::npos;
         from = nl + 1) {
      lines.push_back(all.substr(from, nl - from));
    }
    return lines;
  }
};

rendered_chart render(const temp_dir& dir, const std::string& name,
                      const loan_terms& terms,
                      const std::vector<month_figures>& months) {
  rendered_chart c;
  c.svg_path = dir.file(name + ".svg");
  c.svg = chart_svg(terms, months);
  write_file(c.svg_path, c.svg);
  tool_run lint = run_tool({"xmllint", "--noout", c.svg_path});
  EXPECT_EQ(lint.status, 0) << name << ": " << lint.err;
  EXPECT_EQ(lint.err, "") << name;
  std::string png_path = dir.file(name + ".png");
  tool_run drawn =
      run_tool({"rsvg-convert", "--width", std::to_string(L::width), "--height",
                std::to_string(L::height), "--output", png_path, c.svg_path});
  EXPECT_EQ(drawn.status, 0) << name << ": " << drawn.err;
  c.png = read_png(png_path);
  EXPECT_EQ(c.png.error, "") << name;
  EXPECT_EQ(c.png.width, L::width) << name;
  EXPECT_EQ(c.png.height, L::height) << name;
  return c;
}

// The value of a tick label: "$180,000", "-$20,000", "$25M", "$2.5e253",
// "4.5%", "0.01".
double tick_value(std::string text) {
  double sign = 1;
  if (!text.empty() && text[0] == '-') {
    sign = -1;
    text.erase(0, 1);
  }
  if (!text.empty() && text[0] == '$') {
    text.erase(0, 1);
  }
  text.erase(std::remove(text.begin(), text.end(), ','), text.end());
  double unit = 1;
  if (!text.empty()) {
    switch (text.back()) {
      case 'M':
        unit = 1e6;
        break;
      case 'B':
        unit = 1e9;
        break;
      case 'T':
        unit = 1e12;
        break;
    }
    if (unit != 1 || text.back() == '%') {
      text.pop_back();
    }
  }
  double v = NAN;
  auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (r.ptr != text.data() + text.size()) {
    return NAN;
  }
  return sign * v * unit;
}

// An axis as its labels state it.
struct read_axis {
  std::vector<double> ticks;
  double lo() const { return ticks.front(); }
  double hi() const { return ticks.back(); }
  double step() const { return ticks[1] - ticks[0]; }
};

read_axis axis_of(const rendered_chart& c, const std::string& id) {
  read_axis a;
  for (const std::string& t : c.texts(id)) {
    a.ticks.push_back(tick_value(t));
    EXPECT_FALSE(std::isnan(a.ticks.back())) << id << ": " << t;
  }
  return a;
}

// The steps a round axis may take, in order: 1, 2 and 5 times powers of
// ten.
bool round_step(double step) {
  double e = std::floor(std::log10(step));
  double m = step / std::pow(10, e);
  for (double ok : {1.0, 2.0, 5.0, 10.0}) {
    if (std::fabs(m - ok) < 1e-9 * ok) {
      return true;
    }
  }
  return false;
}

// The next round step below `step`.
double smaller_step(double step) {
  double e = std::floor(std::log10(step) + 1e-12);
  double m = std::round(step / std::pow(10, e));
  return m == 1   ? 5 * std::pow(10, e - 1)
         : m == 2 ? std::pow(10, e)
                  : 2 * std::pow(10, e);
}

// Checks the ticks' labels of `a` against the axis rule: evenly spaced by
// a round step, covering `lo` to `hi` in at most `most` intervals with the
// ends at multiples of the step, and no smaller round step doing so.
void check_round_axis(const read_axis& a, double lo, double hi, int most,
                      const std::string& what) {
  ASSERT_GE(a.ticks.size(), 2u) << what;
  double step = a.step();
  EXPECT_TRUE(round_step(step)) << what << ": step " << step;
  for (size_t i = 1; i < a.ticks.size(); ++i) {
    EXPECT_NEAR(a.ticks[i] - a.ticks[i - 1], step, 1e-9 * step) << what;
  }
  // A figure within rounding of a tick counts as on it.
  EXPECT_LE(a.lo(), lo + 1e-9 * std::fabs(lo)) << what;
  EXPECT_GE(a.hi(), hi - 1e-9 * std::fabs(hi)) << what;
  EXPECT_LE(static_cast<int>(a.ticks.size()) - 1, most) << what;
  EXPECT_NEAR(a.lo() / step, std::round(a.lo() / step), 1e-6) << what;
  double s = smaller_step(step);
  double n = std::ceil(hi / s - 1e-9) - std::floor(lo / s + 1e-9);
  EXPECT_GT(n, most) << what << ": a step of " << s << " would do";
}

// Checks the rate band's ticks: evenly spaced by a round step, from a
// multiple of it strictly below `lo` (or from 0 when `lo` is 0, as no
// rate is below 0) to one strictly above `hi`, in at most 4 intervals, and
// no smaller round step doing so: no rate line lies on the band's frame
// but one of 0.
void check_rate_axis(const read_axis& a, double lo, double hi) {
  ASSERT_GE(a.ticks.size(), 2u);
  double step = a.step();
  EXPECT_TRUE(round_step(step)) << "step " << step;
  for (size_t i = 1; i < a.ticks.size(); ++i) {
    EXPECT_NEAR(a.ticks[i] - a.ticks[i - 1], step, 1e-9 * step);
  }
  if (lo >= 0) {
    EXPECT_GE(a.lo(), 0);
  }
  EXPECT_TRUE(a.lo() < lo - 1e-9 * step || (lo == 0 && a.lo() == 0))
      << "lowest tick " << a.lo() << ", lowest rate " << lo;
  EXPECT_GT(a.hi(), hi + 1e-9 * step);
  EXPECT_LE(static_cast<int>(a.ticks.size()) - 1, 4);
  EXPECT_NEAR(a.lo() / step, std::round(a.lo() / step), 1e-6);
  double s = smaller_step(step);
  double first = std::ceil(lo / s - 1e-9) - 1;
  if (lo >= 0) {
    first = std::max(first, 0.0);
  }
  double n = std::floor(hi / s + 1e-9) + 1 - first;
  EXPECT_GT(n, 4) << "a step of " << s << " would do";
}

// Where the layout puts the end of month `j` of `n` across.
double x_of(int j, int n) {
  return L::plot_left + (L::plot_right - L::plot_left) * j / n;
}

// Where an axis from `a`'s lowest tick at `bottom` to its highest at `top`
// puts `v`.
double y_of(double v, const read_axis& a, double bottom, double top) {
  return bottom - (v - a.lo()) * (bottom - top) / (a.hi() - a.lo());
}

// "$164,576.22" for 164576.22, written with the C library.
std::string with_commas(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", std::fabs(v));
  std::string digits = text;
  size_t whole = digits.find('.');
  std::string out = v < 0 ? "-$" : "$";
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && i < whole && (whole - i) % 3 == 0) {
      out += ',';
    }
    out += digits[i];
  }
  return out;
}

loan_terms terms_of(double loan, double fix, double arm_rate, double step,
                    double cap, int16_t months) {
  loan_terms t;
  t.loan = loan;
  t.fix_i = fix;
  t.arm_i_r = arm_rate;
  t.jump = step;
  t.maximum = cap;
  t.length = months;
  return t;
}

// A chart's terms and what it must show for them, worked out by hand.
struct chart_case {
  const char* name;
  loan_terms terms;
  int break_even;          // 0 for none
  const char* subtitle;    // the terms as the title states them
  const char* mark_label;  // the break-even label's first line, or null
  std::vector<std::string> dollar_ticks;  // when worked out by hand
  std::vector<std::string> year_ticks;
  std::vector<std::string> rate_ticks;
};

const char* const example_subtitle =
    "$90,000 over 360 months (30 years). Fixed rate 7%. ARM from 4.5%, "
    "rising by at most 1 point a year to a cap of 9.5%.";

std::vector<chart_case> chart_cases() {
  std::vector<std::string> thirty_years = {"0",  "5",  "10", "15",
                                           "20", "25", "30"};
  return {
      // The dialogue's screens show month 75 as the first where the ARM's
      // interest to date is the higher (38057.80 against 37991.92).
      {"example",
       example_terms(),
       75,
       example_subtitle,
       "Break-even: month 75 (year 7, month 3)",
       {"$0", "$20,000", "$40,000", "$60,000", "$80,000", "$100,000",
        "$120,000", "$140,000", "$160,000", "$180,000"},
       thirty_years,
       {"4%", "6%", "8%", "10%"}},
      // Capped at its start of 4.5 %, the ARM pays less interest than the
      // fixed loan at 7 % in every month; the fixed loan's 125558.01 sets
      // the top tick. The fixed rate's line would lie on the band's top at
      // 7 %, so the band goes on to 8 %.
      {"never dearer",
       terms_of(90000, .07, .045, .01, .045, 360),
       0,
       "$90,000 over 360 months (30 years). Fixed rate 7%. ARM from 4.5%, "
       "rising by at most 1 point a year to a cap of 4.5%.",
       nullptr,
       {"$0", "$20,000", "$40,000", "$60,000", "$80,000", "$100,000",
        "$120,000", "$140,000"},
       thirty_years,
       {"4%", "5%", "6%", "7%", "8%"}},
      // Month 1 at 8 % is 600.00 of interest against 525.00 at 7 %. From
      // 7 % to 9.5 % the band would start on the fixed rate; it takes in
      // 6 % to 10 % instead.
      {"dearer from month 1",
       terms_of(90000, .07, .08, .01, .095, 360),
       1,
       "$90,000 over 360 months (30 years). Fixed rate 7%. ARM from 8%, "
       "rising by at most 1 point a year to a cap of 9.5%.",
       "Break-even: month 1 (year 1, month 1)",
       {},
       thirty_years,
       {"6%", "7%", "8%", "9%", "10%"}},
      // The same first month as the whole term: 600.00 against 525.00,
      // on an axis of months; both rates, 7 % and 8 %, inside the band.
      {"one month",
       terms_of(90000, .07, .08, .01, .095, 1),
       1,
       "$90,000 over 1 month. Fixed rate 7%. ARM from 8%, rising by at most "
       "1 point a year to a cap of 9.5%.",
       "Break-even: month 1 (year 1, month 1)",
       {"$0", "$100", "$200", "$300", "$400", "$500", "$600"},
       {"0", "1"},
       {"6.5%", "7.0%", "7.5%", "8.0%", "8.5%"}},
      // No interest at all: both curves lie on $0, and a dollar's axis is
      // the least there is; the rates lie on the foot of a band from 0 %,
      // never below it.
      {"zero rates",
       terms_of(90000, 0, 0, 0, 0, 360),
       0,
       "$90,000 over 360 months (30 years). Fixed rate 0%. ARM from 0%, "
       "rising by at most 0 points a year to a cap of 0%.",
       nullptr,
       {"$0", "$0.10", "$0.20", "$0.30", "$0.40", "$0.50", "$0.60", "$0.70",
        "$0.80", "$0.90", "$1.00"},
       thirty_years,
       {"0%", "0.5%", "1.0%"}},
      // Rates of a ten-billionth or less: 1 + r / 12 is rounded in a
      // double, and the ARM's interest to date in closed form comes out
      // below 0 in every month (-0.13 in month 1, -1.86 at its lowest,
      // -0.18 at the end) while the fixed loan's ends at 71.99. The dollar
      // axis goes below $0 to take them in, its ticks and the ARM's total
      // written with their minus.
      {"negative interest",
       terms_of(90000, 1e-12, 2e-12, 1e-12, 1e-10, 360),
       0,
       "$90,000 over 360 months (30 years). Fixed rate 0%. ARM from 0%, "
       "rising by at most 0 points a year to a cap of 0%.",
       nullptr,
       {"-$10", "$0", "$10", "$20", "$30", "$40", "$50", "$60", "$70", "$80"},
       thirty_years,
       {"0%", "0.5%", "1.0%"}},
      // Over 2730 years the loan repays almost nothing for centuries, so
      // each month's interest is the amount times the month's rate: after
      // six years the ARM has paid 42 % of it (4.5 + 5.5 + ... + 9.5),
      // the fixed loan 43.2 %; at 9.5 % against 7.2 % the ARM passes it in
      // the seventh month of year 7 (47.54 % against 47.40 %; 46.75 %
      // against 46.80 % a month before). It ends near 23.2 million.
      {"32767 months",
       terms_of(90000, .072, .045, .01, .095, 32767),
       79,
       "$90,000 over 32767 months (2730 years 7 months). Fixed rate 7.2%. "
       "ARM from 4.5%, rising by at most 1 point a year to a cap of 9.5%.",
       "Break-even: month 79 (year 7, month 7)",
       {"$0", "$5M", "$10M", "$15M", "$20M", "$25M"},
       {"0", "500", "1000", "1500", "2000", "2500"},
       {"4%", "6%", "8%", "10%"}},
  };
}

// The label's box, as its backing rectangle has it.
struct label_box {
  double left, top, right, bottom;
};

label_box box_of(const rendered_chart& c, const std::string& group) {
  std::string rect = "//*[@id='" + group + "']/*[local-name()='rect']";
  double x = c.number(rect + "/@x");
  double y = c.number(rect + "/@y");
  return {x, y, x + c.number(rect + "/@width"),
          y + c.number(rect + "/@height")};
}

// Checks that no curve runs through the label box `b`: across it, pixel
// by pixel, the curves' straight runs between the months' figures lie
// above or below it.
void check_clear_of_curves(const std::vector<month_figures>& months,
                           const read_axis& dollars, const label_box& b,
                           const std::string& what) {
  int n = static_cast<int>(months.size());
  auto figure = [&](int j, bool arm_loan) {
    if (j == 0) {
      return 0.0;
    }
    const month_figures& f = months[std::min(j, n) - 1];
    return arm_loan ? f.total_I_arm : f.total_I_fix;
  };
  for (double x = std::max(b.left - 2, L::plot_left);
       x <= std::min(b.right + 2, L::plot_right); x += 1) {
    double t = (x - L::plot_left) / (L::plot_right - L::plot_left) * n;
    int j = static_cast<int>(std::floor(t));
    for (bool arm_loan : {true, false}) {
      double v = figure(j, arm_loan) +
                 (figure(j + 1, arm_loan) - figure(j, arm_loan)) * (t - j);
      double y = y_of(v, dollars, L::plot_bottom, L::plot_top);
      EXPECT_TRUE(y < b.top - 1 || y > b.bottom + 1)
          << what << ": the " << (arm_loan ? "ARM" : "fixed")
          << " curve runs under the label at (" << x << ", " << y << ")";
    }
  }
}

// ----- Tests -----

TEST(Chart, BreakEvenIsTheFirstMonthTheArmCostsMore) {
  for (const chart_case& c : chart_cases()) {
    EXPECT_EQ(break_even_month(c.terms, walk(c.terms)), c.break_even) << c.name;
  }
}

// The break-even is the first month whose ARM figure, as shown to the
// cent, is above the fixed loan's as shown: at 5.000001 % against 5 % the
// ARM's interest is above from month 1 by a hair, but both show 375.00
// then; they first differ in month 12, 4469.85 against 4469.84.
TEST(Chart, BreakEvenComparesTheFiguresAsShown) {
  loan_terms terms = terms_of(90000, .05, .05000001, .01, .06, 360);
  std::vector<month_figures> months = walk(terms);
  EXPECT_GT(months[0].total_I_arm, months[0].total_I_fix);
  EXPECT_EQ(break_even_month(terms, months), 12);
}

// Every chart parses and renders; its title states the terms, its axes
// are round and take in the figures, both curves are where the figures
// put them in their colours, and the break-even is marked and labelled at
// its month, or said to be none.
TEST(Chart, RenderedChartsShowTheFiguresWhereTheyBelong) {
  temp_dir dir;
  for (const chart_case& cc : chart_cases()) {
    SCOPED_TRACE(cc.name);
    std::vector<month_figures> months = walk(cc.terms);
    int n = static_cast<int>(months.size());
    rendered_chart c = render(dir, cc.name, cc.terms, months);
    const picture& png = c.png;
    if (png.px.empty()) {
      continue;
    }

    // The title and the terms, in ink.
    EXPECT_EQ(c.text_of("title"),
              "Interest paid to date: adjustable-rate (ARM) against "
              "fixed-rate loan");
    EXPECT_EQ(c.text_of("subtitle"), cc.subtitle);
    EXPECT_GT(png.ink(L::width / 2.0 - 200, 12, L::width / 2.0 + 200, 32), 500);
    EXPECT_GT(png.ink(L::width / 2.0 - 200, 40, L::width / 2.0 + 200, 54), 300);

    // The axes.
    read_axis dollars = axis_of(c, "dollar-ticks");
    read_axis years = axis_of(c, "year-ticks");
    read_axis rates = axis_of(c, "rate-ticks");
    if (!cc.dollar_ticks.empty()) {
      EXPECT_EQ(c.texts("dollar-ticks"), cc.dollar_ticks);
    }
    EXPECT_EQ(c.texts("year-ticks"), cc.year_ticks);
    EXPECT_EQ(c.texts("rate-ticks"), cc.rate_ticks);
    double low = 0;
    double high = 0;
    double rate_low = cc.terms.fix_i * 100;
    double rate_high = rate_low;
    for (const month_figures& f : months) {
      low = std::min({low, f.total_I_arm, f.total_I_fix});
      high = std::max({high, f.total_I_arm, f.total_I_fix});
      rate_low = std::min(rate_low, f.arm_i * 100);
      rate_high = std::max(rate_high, f.arm_i * 100);
    }
    if (high - low >= 1) {
      check_round_axis(dollars, low, high, 10, "dollars");
    }
    if (rate_high - rate_low >= 0.01) {
      check_rate_axis(rates, rate_low, rate_high);
    }
    if (rate_low >= 0) {
      EXPECT_GE(rates.lo(), 0) << "a percent axis below 0";
    }
    // Across, years; for two years or less, whole months.
    double across = n <= 24 ? n : n / 12.0;
    EXPECT_EQ(c.text_of("year-caption"),
              n <= 24 ? "Months of the term" : "Years of the term");
    ASSERT_GE(years.ticks.size(), 2u);
    EXPECT_EQ(years.lo(), 0);
    EXPECT_TRUE(round_step(years.step()));
    if (n <= 24) {
      EXPECT_GE(years.step(), 1);
    }
    EXPECT_LE(years.hi(), across);
    EXPECT_GT(years.hi() + years.step(), across);
    // Each dollar label stands at its tick's height, left of the panel.
    for (double v : dollars.ticks) {
      double y = y_of(v, dollars, L::plot_bottom, L::plot_top);
      EXPECT_GT(png.ink(L::plot_left - 50, y - 5, L::plot_left - 4, y + 5), 8)
          << "label of " << v;
    }

    // Each year's label stands under its tick, each rate's at its height.
    for (double v : years.ticks) {
      double x = L::plot_left + (L::plot_right - L::plot_left) * v / across;
      EXPECT_GT(png.ink(x - 6, L::rate_bottom + 6, x + 6, L::rate_bottom + 18),
                4)
          << "label of year " << v;
    }
    for (double v : rates.ticks) {
      double y = y_of(v, rates, L::rate_bottom, L::rate_top);
      EXPECT_GT(png.ink(L::plot_left - 30, y - 5, L::plot_left - 4, y + 5), 8)
          << "label of " << v << "%";
    }

    // The curves, at a quarter, half, three quarters and the end of the
    // term.
    for (int j : {n / 4, n / 2, 3 * n / 4, n}) {
      if (j < 1) {
        continue;
      }
      const month_figures& f = months[j - 1];
      double x = x_of(j, n);
      EXPECT_TRUE(png.near(
          x, y_of(f.total_I_arm, dollars, L::plot_bottom, L::plot_top), arm))
          << "ARM curve at month " << j;
      EXPECT_TRUE(
          png.near(x, y_of(f.total_I_fix, dollars, L::plot_bottom, L::plot_top),
                   fixed_loan))
          << "fixed curve at month " << j;
    }
    // The ARM's rate, level through each month (probed at mid-month) and
    // rising at the end of the month before a rise.
    int risers = 0;
    for (int j = 1; j <= n; ++j) {
      double pct = months[j - 1].arm_i * 100;
      double y = y_of(pct, rates, L::rate_bottom, L::rate_top);
      if (j == 1 || j == n / 2 || j == n) {
        // Where the fixed rate's dashed line lies over it, the ARM's line
        // shows only in the gaps, and the line's first dash covers month 1.
        double y_fixed =
            y_of(cc.terms.fix_i * 100, rates, L::rate_bottom, L::rate_top);
        bool hidden = j == 1 && n > 1 && std::fabs(y - y_fixed) < 3;
        EXPECT_TRUE(hidden ||
                    png.near((x_of(j - 1, n) + x_of(j, n)) / 2, y, arm, 6, 2))
            << "ARM rate in month " << j;
      }
      double y_before = j > 1 ? y_of(months[j - 2].arm_i * 100, rates,
                                     L::rate_bottom, L::rate_top)
                              : y;
      // A rise of less than two pixels draws no step to probe.
      if (j > 1 && risers < 3 && pct != months[j - 2].arm_i * 100 &&
          std::fabs(y - y_before) >= 2) {
        ++risers;
        // A quarter of the way up, off a fixed rate halfway.
        EXPECT_TRUE(
            like(png.at(x_of(j - 1, n), y_before + (y - y_before) / 4), arm))
            << "rate rising into month " << j;
      }
    }
    EXPECT_TRUE(
        png.near(L::plot_left + 20,
                 y_of(cc.terms.fix_i * 100, rates, L::rate_bottom, L::rate_top),
                 fixed_loan, 6, 2))
        << "fixed rate";

    // The legend names both loans with their totals.
    std::string legend = c.text_of("legend");
    EXPECT_NE(legend.find("ARM (total " +
                          with_commas(months.back().total_I_arm) + ")"),
              std::string::npos)
        << legend;
    EXPECT_NE(legend.find("Fixed rate (total " +
                          with_commas(months.back().total_I_fix) + ")"),
              std::string::npos)
        << legend;
    EXPECT_GT(png.ink(L::plot_left + 36, 66, L::plot_left + 200, 80), 200);

    if (cc.break_even == 0) {
      EXPECT_EQ(c.xpath("count(//*[@id='break-even-mark'])"), "0\n");
      EXPECT_EQ(c.text_of("no-break-even"),
                "No break-even: the ARM's interest stays at or below the "
                "fixed loan's for the whole term");
      EXPECT_EQ(png.count(mark), 0) << "a break-even mark is drawn";
      label_box b = box_of(c, "no-break-even-label");
      EXPECT_GT(png.ink(b.left, b.top, b.right, b.bottom), 500);
      check_clear_of_curves(months, dollars, b, "no break-even label");
      continue;
    }

    // The mark: a line down the panel at the end of the break-even month
    // (the pixel it falls in fully covered), broken only where the curves
    // cross it, and a ring round the ARM's figure.
    int be = cc.break_even;
    const month_figures& f = months[be - 1];
    double x = x_of(be, n);
    double y_arm = y_of(f.total_I_arm, dollars, L::plot_bottom, L::plot_top);
    double y_fix = y_of(f.total_I_fix, dollars, L::plot_bottom, L::plot_top);
    int probed = 0;
    for (double y = L::plot_top + 2; y < L::plot_bottom - 2; y += 7) {
      if (std::fabs(y - y_arm) < 8 || std::fabs(y - y_fix) < 8) {
        continue;
      }
      ++probed;
      EXPECT_TRUE(like(png.at(x, y), mark)) << "mark at y " << y;
    }
    EXPECT_GT(probed, 30);
    EXPECT_TRUE(png.near(x + 5, y_arm, mark, 1) ||
                png.near(x - 5, y_arm, mark, 1))
        << "ring round the ARM's figure";

    // Its label: the month, the year and the month of the year beside the
    // mark, clear of the curves, in the mark's colour.
    EXPECT_EQ(c.text_of("break-even-text"), cc.mark_label);
    EXPECT_EQ(c.text_of("break-even-figures"),
              "ARM " + with_commas(f.total_I_arm) + " vs fixed " +
                  with_commas(f.total_I_fix));
    label_box b = box_of(c, "break-even-label");
    EXPECT_TRUE(std::fabs(b.left - (x + 6)) < 0.5 ||
                std::fabs(b.right - (x - 6)) < 0.5)
        << "label from " << b.left << " to " << b.right << ", mark at " << x;
    check_clear_of_curves(months, dollars, b, "break-even label");
    double text_x = c.number("//*[@id='break-even-text']/@x");
    double text_y = c.number("//*[@id='break-even-text']/@y");
    int marked = 0;
    for (int yy = static_cast<int>(text_y) - 11; yy <= text_y + 2; ++yy) {
      for (int xx = static_cast<int>(text_x); xx < text_x + 150; ++xx) {
        marked += like(png.at(xx, yy), mark);
      }
    }
    EXPECT_GT(marked, 100) << "label ink";
    EXPECT_GT(png.ink(text_x, text_y + 6, text_x + 150, text_y + 19), 100)
        << "figures' ink";
  }
}

// The vertices of the path `id`, which the chart writes as moves and lines
// to "x,y" pairs.
std::vector<std::pair<double, double>> vertices(const rendered_chart& c,
                                                const std::string& id) {
  std::string d = c.string_of("//*[@id='" + id + "']/@d");
  std::vector<std::pair<double, double>> points;
  const char* p = d.c_str();
  const char* end = p + d.size();
  while (p < end) {
    EXPECT_TRUE(*p == 'M' || *p == 'L') << id << ": " << *p;
    double x = 0;
    double y = 0;
    p = std::from_chars(p + 1, end, x).ptr;
    EXPECT_EQ(*p, ',') << id;
    p = std::from_chars(p + 1, end, y).ptr;
    points.push_back({x, y});
  }
  return points;
}

// A long term's curves are thinned to at most a couple of thousand
// vertices, from $0 at year 0 to the term's end, with the break-even month
// and the one before it drawn exactly; the file stays small.
TEST(Chart, LongTermIsThinnedKeepingTheBreakEven) {
  temp_dir dir;
  loan_terms terms = terms_of(90000, .072, .045, .01, .095, 32767);
  std::vector<month_figures> months = walk(terms);
  rendered_chart c = render(dir, "long", terms, months);
  EXPECT_LT(c.svg.size(), 200000u);
  read_axis dollars = axis_of(c, "dollar-ticks");
  ASSERT_GE(dollars.ticks.size(), 2u);
  int n = terms.length;
  for (const char* id : {"arm-curve", "fixed-curve"}) {
    SCOPED_TRACE(id);
    std::vector<std::pair<double, double>> points = vertices(c, id);
    EXPECT_GT(points.size(), 1000u);
    EXPECT_LE(points.size(), 1510u);
    ASSERT_FALSE(points.empty());
    EXPECT_NEAR(points.front().first, L::plot_left, 0.006);
    EXPECT_NEAR(points.front().second, L::plot_bottom, 0.006);
    EXPECT_NEAR(points.back().first, L::plot_right, 0.006);
    bool arm_curve = id[0] == 'a';
    for (int j : {78, 79, n}) {
      const month_figures& f = months[j - 1];
      double y = y_of(arm_curve ? f.total_I_arm : f.total_I_fix, dollars,
                      L::plot_bottom, L::plot_top);
      bool found = false;
      for (auto [px, py] : points) {
        found = found || (std::fabs(px - x_of(j, n)) <= 0.006 &&
                          std::fabs(py - y) <= 0.006);
      }
      EXPECT_TRUE(found) << "month " << j;
    }
  }
}

// An ARM that rises a little at every one of a long term's 2731 year
// starts (by 0.001 points, toward a cap far above) has more steps than a
// curve has vertices; its rate line is thinned like the curves and still
// shows the rate where it is: 4.5 % in year 1, 4.5 % + 0.001 % for each
// year since.
TEST(Chart, RateRisingEveryYearOfALongTermIsThinned) {
  temp_dir dir;
  loan_terms terms = terms_of(90000, .07, .045, .00001, .9, 32767);
  std::vector<month_figures> months = walk(terms);
  rendered_chart c = render(dir, "rising", terms, months);
  std::vector<std::pair<double, double>> points = vertices(c, "arm-rate");
  EXPECT_GT(points.size(), 1000u);
  EXPECT_LE(points.size(), 1510u);
  read_axis rates = axis_of(c, "rate-ticks");
  ASSERT_GE(rates.ticks.size(), 2u);
  int n = terms.length;
  for (int j : {1, n / 2, n}) {
    double pct = 4.5 + 0.001 * ((j - 1) / 12);
    EXPECT_NEAR(months[j - 1].arm_i * 100, pct, 1e-9) << "month " << j;
    EXPECT_TRUE(c.png.near(
        x_of(j, n), y_of(pct, rates, L::rate_bottom, L::rate_top), arm, 6, 2))
        << "ARM rate in month " << j;
  }
}

// The chart is the same whatever locale the program runs in: a German
// one writes 1234.5 as "1.234,5" through printf and iostreams.
TEST(Chart, NumbersAreTheSameInEveryLocale) {
  loan_terms terms = example_terms();
  std::vector<month_figures> months = walk(terms);
  std::string in_c = chart_svg(terms, months);
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
      << "the de_DE.UTF-8 locale is not installed (locales-all)";
  std::locale::global(std::locale("de_DE.UTF-8"));
  char check[16];
  std::snprintf(check, sizeof check, "%.1f", 0.5);
  std::string in_german = chart_svg(terms, months);
  std::locale::global(std::locale::classic());
  std::setlocale(LC_ALL, "C");
  EXPECT_STREQ(check, "0,5") << "the locale took no effect";
  EXPECT_EQ(in_german, in_c);
}

// Figures that are no number leave gaps in the curves and are counted;
// the SVG stays valid and holds no such number.
TEST(Chart, FiguresThatAreNoNumberLeaveGaps) {
  temp_dir dir;
  loan_terms terms = example_terms();
  std::vector<month_figures> months = walk(terms);
  std::vector<month_figures> broken = months;
  for (int j = 100; j <= 149; ++j) {
    broken[j - 1].total_I_arm = HUGE_VAL;
  }
  broken[200 - 1].total_I_arm = NAN;
  broken[300 - 1].total_I_fix = -HUGE_VAL;
  rendered_chart c = render(dir, "broken", terms, broken);
  for (const char* word : {"nan", "inf"}) {
    EXPECT_EQ(c.svg.find(word), std::string::npos) << word;
  }
  EXPECT_EQ(c.text_of("left-out"),
            "Left out: 52 months whose figures are not finite numbers or are "
            "beyond 1e300 in size.");
  // The scale is the example's, as the other figures set it.
  read_axis dollars = axis_of(c, "dollar-ticks");
  ASSERT_GE(dollars.ticks.size(), 2u);
  EXPECT_EQ(dollars.hi(), 180000);
  std::string d = c.string_of("//*[@id='arm-curve']/@d");
  EXPECT_EQ(std::count(d.begin(), d.end(), 'M'), 3) << "the ARM's gaps";
  auto at = [&](int j) {
    return std::pair{x_of(j, 360), y_of(months[j - 1].total_I_arm, dollars,
                                        L::plot_bottom, L::plot_top)};
  };
  auto [x90, y90] = at(90);
  auto [x125, y125] = at(125);
  EXPECT_TRUE(c.png.near(x90, y90, arm)) << "before the gap";
  EXPECT_FALSE(c.png.near(x125, y125, arm)) << "in the gap";
}

// The 5/6 ARM with 2/1/5 caps, $3,000 of costs for the fixed loan and
// $1,500 for the ARM.
loan_terms five_six_with_costs() {
  loan_terms t = terms_of(300000, .065, .055, .01, .105, 360);
  t.initial_months = 60;
  t.interval = 6;
  t.first_jump = .02;
  t.fix_costs = 3000;
  t.arm_costs = 1500;
  return t;
}

// A 5/6 ARM's rate band steps where its schedule puts them, at 5.5 % for
// five years and then 7.5, 8.5, 9.5 and 10.5 % from months 61, 67, 73 and
// 79; with up-front costs the curves are costs to date, each from its
// loan's costs at year 0, and are called so. Figures: the ARM's interest
// to date is 79583.83 after month 60; in month 88 it is 138334.51 against
// the fixed loan's 136393.01, so with the costs 139834.51 against
// 139393.01, the first month the ARM costs more (137470.81 against
// 137930.72 in month 87).
TEST(Chart, ScheduleAndCostsAreDrawnWhereTheyFall) {
  temp_dir dir;
  loan_terms terms = five_six_with_costs();
  std::vector<month_figures> months = walk(terms);
  rendered_chart c = render(dir, "five-six", terms, months);
  ASSERT_FALSE(c.png.px.empty());
  const int n = 360;

  EXPECT_EQ(c.text_of("title"),
            "Cost to date: adjustable-rate (ARM) against fixed-rate loan, "
            "up-front costs included");
  EXPECT_EQ(c.texts("subtitle"),
            (std::vector<std::string>{
                "$300,000 over 360 months (30 years). Fixed rate 6.5%. ARM "
                "from 5.5% for 60 months, then adjusted every 6 months,",
                "by at most 2 points the first time and 1 point after that, "
                "to a cap of 10.5%. Up-front costs: fixed $3,000.00, ARM "
                "$1,500.00."}));
  EXPECT_EQ(c.text_of("dollar-caption"),
            "Cost to date (interest and up-front costs)");
  std::string legend = c.text_of("legend");
  EXPECT_NE(legend.find("ARM (total cost $578,554.49)"), std::string::npos)
      << legend;
  EXPECT_NE(legend.find("Fixed rate (total cost $385,633.47)"),
            std::string::npos)
      << legend;

  // The rate line rises at the ends of months 60, 66, 72 and 78 alone.
  read_axis rates = axis_of(c, "rate-ticks");
  ASSERT_GE(rates.ticks.size(), 2u);
  std::vector<double> rises;
  std::vector<std::pair<double, double>> band = vertices(c, "arm-rate");
  for (size_t k = 1; k < band.size(); ++k) {
    if (band[k].second != band[k - 1].second) {
      EXPECT_EQ(band[k].first, band[k - 1].first) << "a slanting rise";
      rises.push_back(band[k].first);
    }
  }
  ASSERT_EQ(rises.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(rises[k], x_of(60 + 6 * k, n), 0.006) << "rise " << k + 1;
  }
  const struct {
    int month;
    double pct;
  } levels[] = {{30, 5.5}, {64, 7.5}, {70, 8.5}, {76, 9.5}, {200, 10.5}};
  for (auto [month, pct] : levels) {
    EXPECT_TRUE(c.png.near((x_of(month - 1, n) + x_of(month, n)) / 2,
                           y_of(pct, rates, L::rate_bottom, L::rate_top), arm,
                           2, 2))
        << "ARM rate in month " << month;
  }

  // The curves start at each loan's costs and pass through its costs to
  // date.
  read_axis dollars = axis_of(c, "dollar-ticks");
  ASSERT_GE(dollars.ticks.size(), 2u);
  auto y = [&](double v) {
    return y_of(v, dollars, L::plot_bottom, L::plot_top);
  };
  std::vector<std::pair<double, double>> arm_curve = vertices(c, "arm-curve");
  std::vector<std::pair<double, double>> fixed_curve =
      vertices(c, "fixed-curve");
  ASSERT_FALSE(arm_curve.empty());
  ASSERT_FALSE(fixed_curve.empty());
  EXPECT_NEAR(arm_curve[0].first, L::plot_left, 0.006);
  EXPECT_NEAR(arm_curve[0].second, y(1500), 0.006);
  EXPECT_NEAR(fixed_curve[0].second, y(3000), 0.006);
  EXPECT_TRUE(c.png.near(x_of(60, n), y(79583.83 + 1500), arm, 2, 2));
  EXPECT_NEAR(arm_curve[60].second, y(79583.83 + 1500), 0.006);

  // The break-even by cost to date, marked in month 88.
  EXPECT_EQ(break_even_month(terms, months), 88);
  EXPECT_EQ(c.text_of("break-even-text"),
            "Break-even: month 88 (year 8, month 4)");
  EXPECT_EQ(c.text_of("break-even-figures"),
            "ARM $139,834.51 vs fixed $139,393.01");
  EXPECT_TRUE(like(c.png.at(x_of(88, n), L::plot_top + 20), mark));
}

// Zero rates lie on the foot of a band that starts at 0 %: the lines are
// drawn over the frame and each is named beside it.
TEST(Chart, RateLinesOnTheBandsFrameAreNamed) {
  temp_dir dir;
  loan_terms terms = terms_of(90000, 0, 0, .01, .05, 360);
  std::vector<month_figures> months = walk(terms);
  rendered_chart c = render(dir, "from-zero", terms, months);
  ASSERT_FALSE(c.png.px.empty());
  EXPECT_EQ(c.texts("rate-ticks").front(), "0%");
  EXPECT_EQ(c.text_of("arm-rate-label"), "ARM 0%");
  EXPECT_EQ(c.text_of("fixed-rate-label"), "Fixed rate 0%");
  // The fixed rate's dashes over the foot of the frame, the ARM's rate
  // along it in year 1, and each name in its loan's colour above it.
  EXPECT_TRUE(
      c.png.near(L::plot_right - 100, L::rate_bottom, fixed_loan, 6, 1));
  EXPECT_TRUE(c.png.near(x_of(6, 360), L::rate_bottom, arm, 6, 1));
  int arm_ink = 0;
  int fixed_ink = 0;
  for (int yy = static_cast<int>(L::rate_bottom) - 14; yy < L::rate_bottom - 3;
       ++yy) {
    for (int xx = static_cast<int>(L::plot_left); xx < L::plot_left + 60;
         ++xx) {
      arm_ink += like(c.png.at(xx, yy), arm);
    }
    for (int xx = static_cast<int>(L::plot_right) - 90; xx < L::plot_right;
         ++xx) {
      fixed_ink += like(c.png.at(xx, yy), fixed_loan);
    }
  }
  EXPECT_GT(arm_ink, 30);
  EXPECT_GT(fixed_ink, 30);

  // Off the frame, a line has no name.
  loan_terms example = example_terms();
  rendered_chart plain = render(dir, "example", example, walk(example));
  EXPECT_EQ(plain.xpath("count(//*[@id='rate-labels'])"), "0\n");
}

}  // namespace
