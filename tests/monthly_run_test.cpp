// The interest totals of both loans, month by month.
#include "comparison/monthly_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <string>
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

// ----- Balance owed and cost to date -----

// The 5/6 ARM with 2/1/5 caps and up-front costs: 300,000 over 30 years,
// fixed at 6.5 % with 3,000 of costs, the ARM from 5.5 % for five years,
// then every six months by at most 2 points the first time and 1 after, to
// at most 10.5 %, with 1,500 of costs. Its figures come from an
// independent model of the schedule (tests/arm_schedule_figures.py gives
// the same).
loan_terms five_six_with_costs() {
  loan_terms t;
  t.loan = 300000;
  t.fix_i = 0.065;
  t.arm_i_r = 0.055;
  t.initial_months = 60;
  t.interval = 6;
  t.first_jump = 0.02;
  t.jump = 0.01;
  t.maximum = 0.105;
  t.length = 360;
  t.fix_costs = 3000;
  t.arm_costs = 1500;
  return t;
}

// A figure as shown, to the cent, back as a number.
double shown(double figure) {
  return std::stod(fixed(figure));
}

// The first month whose ARM cost to date, as shown, exceeds the fixed
// loan's; 0 for none.
int break_even(const std::vector<month_figures>& months) {
  for (const month_figures& f : months) {
    if (shown(f.cost_arm) > shown(f.cost_fix)) {
      return f.j;
    }
  }
  return 0;
}

TEST(BalanceAndCost, AFiveSixARMWithCosts) {
  std::vector<month_figures> months = every_month(five_six_with_costs());
  auto at = [&](int j) { return months[static_cast<size_t>(j - 1)]; };
  EXPECT_EQ(fixed(at(1).month), "1896.20");
  const struct {
    int month;
    const char* rate;
    const char* payment;
  } payments[] = {{1, "5.5000", "1703.37"},   {60, "5.5000", "1703.37"},
                  {61, "7.5000", "2049.83"},  {66, "7.5000", "2049.83"},
                  {67, "8.5000", "2231.24"},  {73, "9.5000", "2416.54"},
                  {79, "10.5000", "2605.20"}, {360, "10.5000", "2605.20"}};
  for (const auto& p : payments) {
    EXPECT_EQ(fixed(at(p.month).arm_i * 100, 4), p.rate) << p.month;
    EXPECT_EQ(fixed(at(p.month).month_arm), p.payment) << p.month;
  }
  const struct {
    int month;
    const char* arm;  // interest to date
    const char* fix;
    const char* arm_cost;  // cost to date
    const char* fix_cost;
  } to_date[] = {
      {60, "79583.83", "94605.18", "81083.83", "97605.18"},
      {87, "135970.81", "134930.72", "137470.81", "137930.72"},
      {88, "138334.51", "136393.01", "139834.51", "139393.01"},
      {360, "577054.49", "382633.47", "578554.49", "385633.47"},
  };
  for (const auto& d : to_date) {
    EXPECT_EQ(fixed(at(d.month).total_I_arm), d.arm) << d.month;
    EXPECT_EQ(fixed(at(d.month).total_I_fix), d.fix) << d.month;
    EXPECT_EQ(fixed(at(d.month).cost_arm), d.arm_cost) << d.month;
    EXPECT_EQ(fixed(at(d.month).cost_fix), d.fix_cost) << d.month;
  }
  EXPECT_EQ(fixed(at(60).balance_arm), "277381.81");
  EXPECT_EQ(fixed(at(60).balance_fix), "280832.93");
  EXPECT_EQ(fixed(at(360).balance_arm), "0.00");
  EXPECT_EQ(fixed(at(360).balance_fix), "0.00");
  // The costs put the break-even two months later.
  EXPECT_EQ(break_even(months), 88);
  loan_terms without = five_six_with_costs();
  without.fix_costs = 0;
  without.arm_costs = 0;
  EXPECT_EQ(break_even(every_month(without)), 86);
}

// A loan's cost to date is what a borrower who pays it off at the end of
// the month has paid, less what was borrowed: the payments made, the costs
// and the balance then owed. A rise re-amortises the balance of the month
// before, and nothing is owed after the last month, not even -0.
TEST(BalanceAndCost, AddUpToWhatTheBorrowerPaid) {
  loan_terms negative = example_terms();
  negative.fix_i = -0.02;
  negative.arm_i_r = -0.01;
  const struct {
    const char* name;
    loan_terms terms;
  } cases[] = {{"5/6 with costs", five_six_with_costs()},
               {"the example", example_terms()},
               {"negative rates", negative}};
  for (const auto& c : cases) {
    const loan_terms& t = c.terms;
    run_state st;
    compute_payments(t, st);
    start_pass(t, st);
    double paid_arm = 0;
    double paid_fix = 0;
    double owed_before = t.loan;
    double fix_owed = t.loan;
    for (int j = 1; j <= t.length; ++j) {
      month_figures f = compute_month(t, st, j);
      if (f.rose) {
        EXPECT_EQ(st.out_prin, owed_before) << c.name << ", month " << j;
      }
      owed_before = f.balance_arm;
      fix_owed = f.balance_fix;
      paid_arm += f.month_arm;
      paid_fix += f.month;
      EXPECT_NEAR(f.cost_arm, paid_arm + t.arm_costs + f.balance_arm - t.loan,
                  1e-6)
          << c.name << ", month " << j;
      EXPECT_NEAR(f.cost_fix, paid_fix + t.fix_costs + f.balance_fix - t.loan,
                  1e-6)
          << c.name << ", month " << j;
    }
    EXPECT_EQ(fixed(owed_before), "0.00") << c.name;
    EXPECT_EQ(fixed(fix_owed), "0.00") << c.name;
  }
}

// Each month asks each loan for the power of its whole plan, kept, and for
// that of the months left, one fewer than the month before, which is
// carried from the month before's in one double-word product. A power is
// worked out afresh only at the start of the pass, at each rise (a new
// base) and where a carried power's bound could not prove its rounding,
// which is rare. For the example and its terms over 32767 months; the
// counts are printed.
TEST(MonthlyRun, EachMonthsPowersAreCarriedFromTheMonthBefore) {
  for (int16_t length : {int16_t{360}, int16_t{32767}}) {
    loan_terms t = example_terms();
    t.length = length;
    run_state st;
    compute_payments(t, st);
    start_pass(t, st);
    int rises = 0;
    for (int m = 1; m <= length; ++m) {
      rises += compute_month(t, st, m).rose ? 1 : 0;
    }
    struct loan {
      const char* name;
      const power_counts& counts;
      int bases;  // the bases of its pass, one a rate
    };
    for (const loan& l : {loan{"fixed", st.fix_powers.counts, 1},
                          loan{"ARM", st.arm_powers.counts, 1 + rises}}) {
      const power_counts& c = l.counts;
      std::cout << length << " months, " << l.name << ": " << c.carried
                << " carried, " << c.unproven << " not proven, " << c.afresh
                << " by binary powering, " << c.by_mpfr << " by MPFR\n";
      // The months left run from length - 1 down to 2 (1 and 0 are
      // exact): each is carried, or worked out afresh after an unproven
      // carry. Besides, each base's first power is worked out afresh: the
      // whole term's, and at a rise the months left's at the new rate.
      EXPECT_EQ(c.carried + c.afresh + c.by_mpfr, (length - 2) + l.bases)
          << l.name;
      EXPECT_LE(c.afresh + c.by_mpfr, l.bases + c.unproven) << l.name;
      EXPECT_LE(c.unproven * 1000, c.carried) << l.name;
    }
  }
}

// The first month in which a loan's interest to date falls, or is below 0,
// under terms `t`; 0 when it never does.
int first_fall(const loan_terms& t) {
  run_state st;
  compute_payments(t, st);
  start_pass(t, st);
  double fix = 0;
  double arm = 0;
  for (int j = 1; j <= t.length; ++j) {
    month_figures f = compute_month(t, st, j);
    if (!(f.total_I_fix >= fix && f.total_I_arm >= arm)) {
      return j;
    }
    fix = f.total_I_fix;
    arm = f.total_I_arm;
  }
  return 0;
}

loan_terms small_rate_terms(double rate, int months) {
  loan_terms t = example_terms();
  t.loan = 1e13;
  t.fix_i = t.arm_i_r = t.maximum = rate;
  t.jump = 0;
  t.first_jump = 0.0;
  t.length = static_cast<int16_t>(months);
  return t;
}

// The power rounds 1 + r/12 to a double, 2^-53 off at most, where the
// factor divides by r/12 itself: the last month's interest, r^2/144 less
// that error, falls below 0 for r/12 under 2^-26.5, a yearly rate of
// 1.26e-7. The command line's smallest rate above 0, 2e-7, and every rate
// above it give interest to date that never falls, for the largest amount,
// at the shortest terms where it is tightest and at the longest; just
// below 1.26e-7 some rates do not. The amount only scales the payment, by
// which every month's figure is multiplied.
TEST(MonthlyRun, TheSmallestRatesGiveInterestThatNeverFalls) {
  std::vector<double> rates = {2e-7, std::nextafter(2e-7, 1.0)};
  for (int k = 1; k < 2000; ++k) {
    rates.push_back(2e-7 * std::pow(50.0, k / 2000.0));  // up to 1e-5
  }
  for (double rate : rates) {
    for (int months = 1; months <= 13; ++months) {
      EXPECT_EQ(first_fall(small_rate_terms(rate, months)), 0)
          << rate << ", " << months << " months";
    }
  }
  for (double rate : {2e-7, 2.5e-7, 1e-6}) {
    for (int months : {24, 360, 32767}) {
      EXPECT_EQ(first_fall(small_rate_terms(rate, months)), 0)
          << rate << ", " << months << " months";
    }
  }
  // An ARM from 0 that rises by the smallest rate, and one from it.
  loan_terms rising = small_rate_terms(0, 360);
  rising.jump = 2e-7;
  rising.first_jump = 2e-7;
  rising.maximum = 1e-5;
  EXPECT_EQ(first_fall(rising), 0);
  rising.arm_i_r = 2e-7;
  rising.length = 32767;
  rising.maximum = 0.99;
  EXPECT_EQ(first_fall(rising), 0);
  int falls = 0;
  for (int k = 0; k < 2000; ++k) {
    double rate = 1.2e-7 + k * (1.264e-7 - 1.2e-7) / 2000;
    falls += first_fall(small_rate_terms(rate, 1)) != 0 ? 1 : 0;
  }
  EXPECT_GT(falls, 0);
}

}  // namespace
