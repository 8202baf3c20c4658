// The interest totals of both loans, month by month.
#include "comparison/monthly_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "comparison/payments.h"
#include "example_terms.h"

namespace {

// Variations on the example terms; zero leaves the example's value.
struct variation {
  double maximum = 0;
  double jump = 0;
  int16_t length = 0;
};

loan_terms with(variation v) {
  loan_terms t = example_terms();
  if (v.maximum != 0)
    t.maximum = v.maximum;
  if (v.jump != 0)
    t.jump = v.jump;
  if (v.length != 0)
    t.length = v.length;
  return t;
}

struct month_case {
  const char* name;
  variation terms;
  int month;
  const char* arm;  // ARM interest to date, to the cent
  const char* fix;  // fixed-loan interest to date, or null
};

TEST(MonthlyRun, InterestToDateMatchesTheExampleFigures) {
  const month_case cases[] = {
      {"month 1", {}, 1, "337.50", "525.00"},
      {"month 2", {}, 2, "674.56", "1049.57"},
      {"month 3", {}, 3, "1011.17", "1573.71"},
      {"month 12", {}, 12, "4020.30", "6271.04"},
      {"month 13, first rise", {}, 13, "4426.14", "6790.71"},
      {"month 14", {}, 14, "4831.51", "7309.91"},
      {"month 24", {}, 24, "8858.56", "12475.99"},
      {"month 61, last rise", {}, 61, "28787.86", "31138.96"},
      {"month 360", {}, 360, "164576.22", "125558.01"},
      {"12-month term", {.length = 12}, 12, "2208.80", "3448.89"},
      {"13-month term", {.length = 13}, 13, "2386.08", "3717.75"},
      {"18-month term", {.length = 18}, 18, "3330.34", "5069.68"},
      {"no room to rise, month 13",
       {.maximum = 0.045},
       13,
       "4352.35",
       "6790.71"},
      {"no room to rise, month 360",
       {.maximum = 0.045},
       360,
       "74166.04",
       nullptr},
      {"cap 9.25 %, month 60", {.maximum = 0.0925}, 60, "28121.47", nullptr},
      {"cap 9.25 %, month 61", {.maximum = 0.0925}, 61, "28770.32", nullptr},
      {"cap 9.25 %, month 360", {.maximum = 0.0925}, 360, "160203.81", nullptr},
      {"cap 5 %, month 13", {.maximum = 0.05}, 13, "4389.25", nullptr},
  };
  for (const month_case& c : cases) {
    run_state st = after_month(with(c.terms), c.month);
    EXPECT_EQ(fixed(st.total_I_arm), c.arm) << c.name;
    if (c.fix != nullptr) {
      EXPECT_EQ(fixed(st.total_I_fix), c.fix) << c.name;
    }
  }
}

TEST(MonthlyRun, LastFixedFigureIsAllPaymentsLessTheLoan) {
  for (int16_t length : {1, 12, 13, 360, 1000}) {
    loan_terms t = example_terms();
    t.length = length;
    run_state st = after_month(t, length);
    EXPECT_NEAR(st.total_I_fix, length * st.month - t.loan, 1e-6) << length;
  }
}

// With a rate of zero no interest accrues, and every figure is a number.
TEST(MonthlyRun, ZeroRatesAccrueNoInterest) {
  loan_terms t = example_terms();
  t.fix_i = 0;
  t.arm_i_r = 0;
  t.maximum = 0;
  for (int m : {1, 12, 13, 360}) {
    run_state st = after_month(t, m);
    EXPECT_EQ(fixed(st.total_I_fix), "0.00") << m;
    EXPECT_EQ(fixed(st.total_I_arm), "0.00") << m;
  }
}

// An ARM that starts at zero and rises re-amortises from there.
TEST(MonthlyRun, ARiseFromZeroGivesNumbers) {
  loan_terms t = example_terms();
  t.arm_i_r = 0;
  run_state st = after_month(t, 360);
  EXPECT_TRUE(std::isfinite(st.total_I_arm));
  EXPECT_GT(st.total_I_arm, 0);
}

// A pass after a pass starts from the entered rate and the first payment,
// wherever the one before left the ARM, and gives the same figures, month
// for month, with the same place in the term.
TEST(MonthlyRun, EveryPassStartsAfresh) {
  for (int16_t length : {12, 13, 30, 360}) {
    loan_terms t = example_terms();
    t.length = length;
    run_state st;
    compute_payments(t, st);
    std::vector<month_figures> first;
    for (int pass = 0; pass < 2; ++pass) {
      start_pass(t, st);
      EXPECT_EQ(st.arm_i, t.arm_i_r) << length;
      EXPECT_EQ(st.month_arm, st.month_arm_p) << length;
      EXPECT_EQ(st.adder, 0.0) << length;
      EXPECT_EQ(st.p, 0) << length;
      EXPECT_EQ(st.i, 0) << length;
      for (int m = 1; m <= length; ++m) {
        month_figures f = compute_month(t, st, m);
        EXPECT_EQ(f.j, m);
        EXPECT_EQ(f.year, (m - 1) / 12 + 1) << m;
        EXPECT_EQ(f.month_of_year, (m - 1) % 12 + 1) << m;
        EXPECT_EQ(f.year_begins, m % 12 == 1) << m;
        EXPECT_EQ(f.rose, m % 12 == 1 && m > 1 && m <= 61) << m;
        if (pass == 0) {
          first.push_back(f);
          continue;
        }
        const month_figures& e = first[static_cast<size_t>(m - 1)];
        EXPECT_EQ(f.total_I_arm, e.total_I_arm) << length << ", month " << m;
        EXPECT_EQ(f.total_I_fix, e.total_I_fix) << length << ", month " << m;
        EXPECT_EQ(f.arm_i, e.arm_i) << length << ", month " << m;
        EXPECT_EQ(f.month_arm, e.month_arm) << length << ", month " << m;
      }
    }
  }
}

}  // namespace
