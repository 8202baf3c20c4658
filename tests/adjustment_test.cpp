// The rises of the ARM rate and the re-amortised payments.
#include "comparison/adjustment.h"

#include <gtest/gtest.h>

#include "example_terms.h"

namespace {

// One run of the example loan with its cap, step and term replaced, and the figures expected after
// `month`, as rounded text.
struct rise_case {
  const char* name;
  double maximum, jump;
  int16_t length;
  int month;
  const char* rate;      // ARM rate in force from `month`, percent
  const char* payment;   // ARM payment in force from `month`
  const char* out_prin;  // principal owed at the rise, or null
};

TEST(AnnualAdjustment, RisesAndReamortisesAsPlanned) {
  // From 4.5 % in steps of 1 point, a 9.5 % cap takes five rises, in months 13, 25, 37, 49 and 61.
  // A 9.25 % cap leaves room for four, to 8.5 %, and the fifth adjustment adds the remaining 0.75.
  // With steps of 0.75, six rises give 9 % in month 73 and the last half point comes in month 85.
  const rise_case cases[] = {
      {"year 1", 0.095, 0.01, 360, 12, "4.5000", "456.02", nullptr},
      {"year 2", 0.095, 0.01, 360, 13, "5.5000", "509.63", "88548.10"},
      {"year 3", 0.095, 0.01, 360, 25, "6.5000", "564.66", nullptr},
      {"year 4", 0.095, 0.01, 360, 37, "7.5000", "620.80", nullptr},
      {"year 5", 0.095, 0.01, 360, 49, "8.5000", "677.80", nullptr},
      {"year 6", 0.095, 0.01, 360, 61, "9.5000", "735.43", nullptr},
      {"capped to the end", 0.095, 0.01, 360, 360, "9.5000", "735.43", nullptr},
      {"partial rise to 9.25 %", 0.0925, 0.01, 360, 61, "9.2500", "720.86",
       nullptr},
      {"partial rise in year 7", 0.1, 0.01, 360, 73, "10.0000", "764.27",
       "83309.06"},
      {"no change after it", 0.1, 0.01, 360, 360, "10.0000", "764.27", nullptr},
      {"cap below the start", 0.04, 0.01, 360, 360, "4.5000", "456.02",
       nullptr},
      {"partial rise alone", 0.06, 0.02, 360, 13, "6.0000", "537.49", nullptr},
      {"partial rise to 5 %", 0.05, 0.01, 360, 13, "5.0000", "482.46", nullptr},
      {"13-month term", 0.095, 0.01, 13, 13, "5.5000", "7112.07", "7079.62"},
      {"18-month term", 0.095, 0.01, 18, 13, "5.5000", "5195.03", nullptr},
      {"30 months, year 1", 0.095, 0.01, 30, 1, "4.5000", "3177.53", nullptr},
      {"30 months, year 2", 0.095, 0.01, 30, 13, "5.5000", "3202.38",
       "55207.88"},
      {"30 months, year 3", 0.095, 0.01, 30, 25, "6.5000", "3211.65",
       "18909.79"},
      {"24 months, last", 0.095, 0.01, 24, 24, "5.5000", nullptr, nullptr},
      {"step 0.75 points, year 7", 0.095, 0.0075, 360, 73, "9.0000", nullptr,
       nullptr},
      {"step 0.75 points, year 8", 0.095, 0.0075, 360, 85, "9.5000", nullptr,
       nullptr},
  };
  for (const rise_case& c : cases) {
    loan_terms t = example_terms();
    t.maximum = c.maximum;
    t.jump = c.jump;
    t.length = c.length;
    run_state st = after_month(t, c.month);
    EXPECT_EQ(fixed(st.arm_i * 100, 4), c.rate) << c.name;
    // In the 13-month case one payment is left at the rise, so it must clear the 7079.62 owed plus
    // a month's interest at 5.5 %, 32.45: 7112.07.
    if (c.payment != nullptr) {
      EXPECT_EQ(fixed(st.month_arm), c.payment) << c.name;
    }
    if (c.out_prin != nullptr) {
      EXPECT_EQ(fixed(st.out_prin), c.out_prin) << c.name;
    }
  }
}

TEST(AnnualAdjustment, FirstRiseFreezesYearOneInterest) {
  run_state st = after_month(example_terms(), 12);
  // Setting j by hand and calling adjust_arm() directly shows the state right after the rise,
  // before month 13 is paid.
  st.j = 13;
  adjust_arm(example_terms(), arm_schedule_of(example_terms()), st);
  EXPECT_EQ(st.p, 1);
  EXPECT_EQ(fixed(st.out_prin), "88548.10");
  EXPECT_EQ(st.arm_i, 0.055);
  // Twelve payments of about 456.017 come to 5472.20; 1451.90 of that repaid principal, which
  // leaves 4020.30 of interest.
  EXPECT_EQ(fixed(st.adder), "4020.30");
  EXPECT_EQ(st.i, 0);
}

// A remainder at or below 1e-13 points is rounding residue, never a rise;
// just above it, it is one, at the adjustment after the whole rises.
TEST(AnnualAdjustment, PartialRiseNeedsARemainderAboveThreshold) {
  const struct {
    double last_jump;
    bool rises;
  } cases[] = {{5e-14, false},
               {1e-13, false},
               {0.0, false},
               {-0.5, false},
               {0.25, true}};
  for (const auto& c : cases) {
    loan_terms t = example_terms();
    run_state st;
    // No whole rises are planned, so the remainder under test falls on the first adjustment, index
    // 0, which is due in month 13.
    st.plan = rises_under_cap(t, 0, c.last_jump);
    EXPECT_EQ(st.plan.adjustments.at(0).changes, c.rises) << c.last_jump;
    st.arm_i = t.arm_i_r;
    st.month_arm = 456.0;
    st.j = 13;
    EXPECT_EQ(adjust_arm(t, arm_schedule_of(t), st), c.rises) << c.last_jump;
    EXPECT_EQ(st.p, c.rises ? 1 : 0) << c.last_jump;
    EXPECT_EQ(st.arm_i != t.arm_i_r, c.rises) << c.last_jump;
  }
}

TEST(AnnualAdjustment, NothingHappensOutsideAYearStart) {
  loan_terms t = example_terms();
  run_state st = after_month(t, 12);
  run_state before = st;
  // These are the months on both sides of 13, the last before 25, and month 1, which opens a year
  // but keeps the starting rate. The state carries over between passes, so a wrong change would
  // persist into later ones.
  for (int16_t j : {1, 12, 14, 24}) {
    st.j = j;
    EXPECT_FALSE(adjust_arm(t, arm_schedule_of(t), st)) << j;
    EXPECT_EQ(st.arm_i, before.arm_i) << j;
    EXPECT_EQ(st.month_arm, before.month_arm) << j;
    EXPECT_EQ(st.p, before.p) << j;
  }
}

}  // namespace
