// The payments and the plan of rises under the cap.
#include "comparison/payments.h"

#include <gtest/gtest.h>

#include <cmath>

#include "comparison/annuity.h"
#include "example_terms.h"

namespace {

// Expected payments are held as text, so the comparison is on printed digits and needs no
// tolerance.
struct payment_case {
  const char* name;
  int16_t length;
  const char* month;      // fixed payment, as printed with %.10f or %.2f
  const char* month_arm;  // first ARM payment
  int decimals;
};

TEST(Payments, MatchTheExampleFiguresToTheDigit) {
  // The one-month row can be checked by hand: 90000 * (1 + 0.07 / 12) = 90525.00 for the fixed
  // loan and 90000 * (1 + 0.045 / 12) = 90337.50 for the ARM.
  const payment_case cases[] = {
      {"30 years", 360, "598.7722456613", "456.0167788433", 10},
      {"one year", 12, "7787.4071488324", "7684.0669427736", 10},
      {"one month", 1, "90525.00", "90337.50", 2},
  };
  for (const payment_case& c : cases) {
    loan_terms t = example_terms();
    t.length = c.length;
    run_state st;
    compute_payments(t, st);
    EXPECT_EQ(fixed(st.month, c.decimals), c.month) << c.name;
    EXPECT_EQ(fixed(st.month_arm, c.decimals), c.month_arm) << c.name;
    // Right after compute_payments both ARM payment fields hold the same value, compared exactly.
    EXPECT_EQ(st.month_arm_p, st.month_arm) << c.name;
  }
}

TEST(Payments, OneMonthRepaysTheLoanWithAMonthOfInterest) {
  loan_terms t = example_terms();
  t.length = 1;
  run_state st;
  compute_payments(t, st);
  EXPECT_NEAR(st.month, 90000 * (1 + 0.07 / 12), 1e-6);
}

// Where 1 + rate/12 is 1 as a double nothing accrues: the factor is the
// number of months and the payment the loan spread evenly.
TEST(Payments, ARateOfZeroSpreadsTheLoanEvenly) {
  for (double rate : {0.0, 1e-17, -1e-17}) {
    EXPECT_EQ(annuity(rate, 360), 360) << rate;
    loan_terms t = example_terms();
    t.fix_i = rate;
    t.arm_i_r = rate;
    run_state st;
    compute_payments(t, st);
    // 90000 / 360 is exactly 250 in a double, so equality is safe to demand here.
    EXPECT_EQ(st.month, 250.0) << rate;
    EXPECT_EQ(st.month_arm, 250.0) << rate;
  }
  // No months give a factor of 0 even at an ordinary rate.
  EXPECT_EQ(annuity(0.07, 0), 0);
}

struct plan_case {
  const char* name;
  double arm_i_r, jump, maximum;
  int counting;
  double last_jump;  // expected remainder, in points
  double tolerance;
};

TEST(RateCapPlan, CountsWholeRisesAndTheRemainder) {
  // For the 9.25 % cap, four steps of 0.01 take 0.045 to 0.085 and a fifth would pass 0.0925, so
  // counting is 4 and 0.75 points remain. A cap below the start gives no rises and a negative
  // remainder.
  const plan_case cases[] = {
      {"example", 0.045, 0.01, 0.095, 5, 0.0, 1e-15},
      {"cap 9.25 %", 0.045, 0.01, 0.0925, 4, 0.75, 1e-13},
      {"step 0.75 points", 0.045, 0.0075, 0.095, 6, 0.5, 1e-13},
      {"less than one step", 0.045, 0.01, 0.05, 0, 0.5, 1e-13},
      {"cap at the start rate", 0.045, 0.01, 0.045, 0, 0.0, 0.0},
      {"cap below the start", 0.045, 0.01, 0.04, 0, -0.5, 1e-13},
      {"tolerance keeps the last step", 0.02, 0.0175, 0.055, 2, 0.0, 1e-13},
      {"tiny positive residue", 0.02, 0.005, 0.035, 3, 0.0, 1e-15},
      {"cap 10 %", 0.045, 0.01, 0.1, 5, 0.5, 1e-13},
      {"step 2 points, room 1.5", 0.045, 0.02, 0.06, 0, 1.5, 1e-13},
  };
  for (const plan_case& c : cases) {
    loan_terms t = example_terms();
    t.arm_i_r = c.arm_i_r;
    t.jump = c.jump;
    t.maximum = c.maximum;
    run_state st;
    plan_rate_cap(t, st);
    EXPECT_EQ(st.counting, c.counting) << c.name;
    EXPECT_NEAR(st.last_jump, c.last_jump, c.tolerance) << c.name;
  }
}

// Three steps of 0.005 lead from 0.02 to 0.035 on paper, yet rounding leaves a tiny positive
// last_jump. Code that took every value above zero for a rise would add one here.
TEST(RateCapPlan, ResidueBelowTheLastStepThresholdIsNeverARise) {
  loan_terms t = example_terms();
  t.arm_i_r = 0.02;
  t.jump = 0.005;
  t.maximum = 0.035;
  run_state st;
  plan_rate_cap(t, st);
  EXPECT_GT(st.last_jump, 0.0);
  EXPECT_LT(st.last_jump, 1e-15);
}

TEST(RateCapPlan, TheSecondPlanEqualsTheFirst) {
  loan_terms t = example_terms();
  t.maximum = 0.0925;
  run_state st;
  plan_rate_cap(t, st);
  run_state again = st;
  // last_jump keeps its 0.75 from the first plan, so the second must set it afresh, not add to it.
  again.counting = 0;
  plan_rate_cap(t, again);
  EXPECT_EQ(again.counting, st.counting);
  EXPECT_EQ(again.last_jump, st.last_jump);
}

// A step of zero or less, or one so small that the rises could never all
// fall within the term, must not keep the plan counting.
TEST(RateCapPlan, EndsForStepsThatCouldNeverReachTheCap) {
  struct bounded_case {
    const char* name;
    double jump, maximum;
    int16_t length;
    // A ceiling, not the expected count: a rise per twelve months, rounded up, so 360 months allow
    // 30 and 32767 allow 2731. Unbounded, steps of 1e-9 from 0.045 to 5.0 would number almost five
    // billion.
    int max_counting;
  };
  const bounded_case cases[] = {
      {"zero step", 0.0, 0.095, 360, 0},
      {"negative step", -0.01, 0.095, 360, 0},
      {"negative step, cap below", -0.01, 0.03, 360, 0},
      {"tiny step, high cap", 1e-9, 5.0, 360, 30},
      {"tiny step, longest term", 1e-9, 5.0, 32767, 2731},
      {"tiny step, no term", 1e-9, 5.0, 0, 1},
  };
  for (const bounded_case& c : cases) {
    loan_terms t = example_terms();
    t.jump = c.jump;
    t.maximum = c.maximum;
    t.length = c.length;
    run_state st;
    plan_rate_cap(t, st);
    EXPECT_LE(st.counting, c.max_counting) << c.name;
    EXPECT_GE(st.counting, 0) << c.name;
    // Without a positive step, the room below the cap must not be reported as a last partial rise,
    // even where the cap is 5 points above the start.
    if (c.jump <= 0) {
      EXPECT_LE(st.last_jump - 1e-13, 0.0) << c.name << ": no partial rise";
    }
  }
}

}  // namespace
