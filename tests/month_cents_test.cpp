// A month's money as shown, in cents, and its line written from them: the
// same text as each figure's own conversion, and none where a figure is not
// a sum in cents.
#include "reports/month_cents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "reports/month_columns.h"
#include "reports/month_row.h"

namespace {

const double inf = std::numeric_limits<double>::infinity();

month_figures month(double payment, double interest, double owed) {
  month_figures f;
  f.j = 7;
  f.year = 1;
  f.month_of_year = 7;
  f.arm_i = 0.045;
  f.month_arm = payment;
  f.month = payment;
  f.total_I_arm = interest;
  f.total_I_fix = interest;
  f.balance_arm = owed;
  f.balance_fix = owed;
  return f;
}

// Each sum as shown: in cents, with "-0.00" said apart from "0.00"; a
// figure no count of cents holds written in full.
TEST(MonthCents, EachSumIsWrittenAsItsOwnConversionWritesIt) {
  for (double x : {0.0, -0.0, -0.004, 0.005, -1234.565, 2.675, 0x1p53, 9.1e16,
                   9.2e16, 1e300, inf, -inf}) {
    shown_amount a = shown_amount_of(x);
    report_text ours;
    add_amount(ours, a, x);
    report_text theirs;
    add_fixed(theirs, x, 2);
    EXPECT_EQ(ours.view(), theirs.view()) << x;
    report_text grouped;
    add_grouped_amount(grouped, a, x);
    EXPECT_EQ(grouped.view(), grouped_money_text(x)) << x;
    EXPECT_EQ(a.in_cents, std::isfinite(x) && std::fabs(x) < 9.2e16) << x;
  }
}

// Cents kept from the month before are those worked out afresh: a figure
// bit for bit the same keeps them, and one that differs only in the sign
// of a zero, or by an ulp, is worked out again.
TEST(MonthCents, CentsKeptFromTheMonthBeforeAreThoseWorkedOutAfresh) {
  const struct {
    month_figures before, now;
  } cases[] = {
      {month(712.5, 100.0, 90000.0), month(712.5, 812.5, 90000.0)},
      {month(0.0, 0.0, 0.0), month(-0.0, -0.0, -0.0)},
      {month(-0.0, -0.001, 1.0), month(0.0, 0.0, 1.0)},
      {month(0.125, 0.375, 2.675),
       month(std::nextafter(0.125, 1.0), 0.375, std::nextafter(2.675, 0.0))},
      {month(inf, 1.0, 2.0), month(inf, -inf, 2.0)},
  };
  for (const auto& c : cases) {
    month_cents kept =
        month_cents_of(c.now, c.before, month_cents_of(c.before));
    month_cents fresh = month_cents_of(c.now);
    std::vector<std::pair<shown_amount, shown_amount>> pairs = {
        {kept.arm_payment, fresh.arm_payment},
        {kept.fixed_payment, fresh.fixed_payment},
        {kept.arm_interest_to_date, fresh.arm_interest_to_date},
        {kept.fixed_interest_to_date, fresh.fixed_interest_to_date},
        {kept.arm_balance, fresh.arm_balance},
        {kept.fixed_balance, fresh.fixed_balance}};
    for (const auto& [a, b] : pairs) {
      EXPECT_EQ(a.in_cents, b.in_cents) << c.now.total_I_arm;
      EXPECT_EQ(a.cents, b.cents) << c.now.total_I_arm;
      EXPECT_EQ(a.minus_zero, b.minus_zero) << c.now.total_I_arm;
    }
  }
}

// A line of every column from the month's whole numbers, with the text
// around each figure; a month with a figure that is not a sum in cents, or
// shown as "-0.00", is left to the writers' own path, and nothing of it is
// written.
TEST(MonthRow, ALineInCentsOrNone) {
  std::span<const month_column* const> columns = shown_columns(false);
  std::vector<std::string> before(columns.size(), "|");
  before[0] = "<";
  row_layout layout = row_layout_of(before, ">");
  ASSERT_TRUE(layout.usable);
  const month_split split = {part_in_cents(1), part_in_cents(-20),
                             part_in_cents(300), part_in_cents(-123456)};
  month_figures f = month(620.8049, 38057.7951, 80947.4251);
  f.j = 32767;
  f.year = 2731;
  f.month_of_year = 7;
  f.arm_i = -0.123456789;
  std::string out = "x";
  std::vector<row_cell> kept;
  EXPECT_TRUE(add_row_in_cents(out, layout, columns, f, month_cents_of(f),
                               nullptr, split, kept));
  EXPECT_EQ(out,
            "x<32767|2731|7|-12.3457|620.80|620.80|38057.80|38057.80|80947.43|"
            "80947.43|0.01|-0.20|3.00|-1234.56>");
  for (const month_figures& odd :
       {month(620.8, -0.001, 1.0), month(620.8, 1.0, inf),
        month(9.3e16, 1.0, 1.0)}) {
    std::string none;
    EXPECT_FALSE(add_row_in_cents(none, layout, columns, odd,
                                  month_cents_of(odd), nullptr, split, kept));
    EXPECT_EQ(none, "");
  }
  month_figures rate = f;
  rate.arm_i = 1e13;  // 1e15 percent, beyond 2^49
  std::string none;
  EXPECT_FALSE(add_row_in_cents(none, layout, columns, rate,
                                month_cents_of(rate), nullptr, split, kept));
  month_split wide = split;
  wide.arm_interest = {false, 0, "99999999999999999999.00"};
  EXPECT_FALSE(add_row_in_cents(none, layout, columns, f, month_cents_of(f),
                                nullptr, wide, kept));
  EXPECT_EQ(none, "");
  // A piece longer than its block makes no layout to write with.
  before[1] = std::string(figure_block + 1, ',');
  EXPECT_FALSE(row_layout_of(before, ">").usable);
}

// Figures kept from the lines before are copied only where the figure is
// the same: each line of a course of months, some figures the same as the
// month before's, others not (a zero's sign in the rate, a cent, a figure
// that goes back to an earlier one, a month left to the writers between),
// is the line written with nothing kept.
TEST(MonthRow, FiguresKeptFromTheLinesBeforeAreTheSameFigures) {
  std::span<const month_column* const> columns = shown_columns(false);
  std::vector<std::string> before(columns.size(), ",");
  before[0] = "";
  row_layout layout = row_layout_of(before, "\n");
  std::vector<month_figures> course = {
      month(712.5, 712.5, 90000.0),    month(712.5, 1425.0, 90000.0),
      month(712.51, 1425.0, 89999.99), month(712.5, 1425.0, 90000.0),
      month(712.5, -0.001, 90000.0),   month(712.5, 1425.0, 90000.0)};
  course[1].arm_i = 0.0;
  course[2].arm_i = -0.0;
  course[3].arm_i = 0.0;
  std::vector<month_split> splits = {
      {part_in_cents(71250), part_in_cents(0), part_in_cents(52500),
       part_in_cents(0)},
      {part_in_cents(71250), part_in_cents(0), part_in_cents(52500),
       part_in_cents(0)},
      {part_in_cents(71250), part_in_cents(1), part_in_cents(-52500),
       part_in_cents(0)},
  };
  std::vector<row_cell> kept;
  for (size_t k = 0; k < course.size(); ++k) {
    const month_figures& f = course[k];
    const month_split& split = splits[k % splits.size()];
    std::string ours;
    bool written = add_row_in_cents(ours, layout, columns, f, month_cents_of(f),
                                    nullptr, split, kept);
    std::string fresh;
    std::vector<row_cell> none;
    EXPECT_EQ(add_row_in_cents(fresh, layout, columns, f, month_cents_of(f),
                               nullptr, split, none),
              written)
        << k;
    EXPECT_EQ(ours, fresh) << k;
  }
}

}  // namespace
