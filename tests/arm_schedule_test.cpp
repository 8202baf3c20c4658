// The ARM's schedule: the months it adjusts in, the largest rise at each
// adjustment, and where the payment plan in force began.
#include "comparison/arm_schedule.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "comparison/monthly_run.h"
#include "example_terms.h"

namespace {

// Builds terms from the shared example, replacing only the three fields that fix when the ARM
// adjusts. Steps, cap and rates stay as the example has them, so a test that depends on the steps
// must set `jump` and `first_jump` itself, as the plan test below does.
loan_terms schedule_terms(int16_t length, int16_t initial, int16_t interval) {
  loan_terms t = example_terms();
  t.length = length;
  t.initial_months = initial;
  t.interval = interval;
  return t;
}

// Checks the month-to-adjustment mapping in both directions, along with the count of adjustments
// that fit in the term. The rule behind the table is that adjustment k falls in month initial + (k
// − 1) × interval + 1. For 5/6, adjustment 2 is in month 60 + 6 + 1 = 67.
TEST(ArmSchedule, AdjustsInTheMonthsOfItsSchedule) {
  const struct {
    const char* name;
    struct {
      int16_t length, initial, interval;
    } terms;
    // Counts adjustments whose month is no later than the last month of the term. For 5/1 over 360
    // months the first is in month 61, and (360 − 61) / 12 gives 24 whole intervals after it, so
    // 25.
    int within;  // adjustments within the term
    // Months with the adjustment that falls in them, 0 for none.
    struct {
      // Month first, then adjustment number. Adjustments count from 1, which leaves 0 free to mean
      // none. Rows of {0, 0} fill the array up, but they are still run and assert that month 0 has
      // no adjustment.
      int j, k;
    } months[6];
  } cases[] = {
      {"once a year",
       {360, 12, 12},
       29,
       {{1, 0}, {12, 0}, {13, 1}, {14, 0}, {25, 2}, {349, 29}}},
      {"5/1",
       {360, 60, 12},
       25,
       {{13, 0}, {60, 0}, {61, 1}, {72, 0}, {73, 2}, {349, 25}}},
      {"7/1",
       {360, 84, 12},
       23,
       {{73, 0}, {85, 1}, {96, 0}, {97, 2}, {349, 23}, {360, 0}}},
      {"10/1",
       {360, 120, 12},
       20,
       {{61, 0}, {120, 0}, {121, 1}, {133, 2}, {349, 20}, {361, 0}}},
      {"5/6",
       {360, 60, 6},
       50,
       {{55, 0}, {61, 1}, {64, 0}, {67, 2}, {73, 3}, {355, 50}}},
      {"7/6",
       {360, 84, 6},
       46,
       {{61, 0}, {85, 1}, {91, 2}, {97, 3}, {355, 46}, {360, 0}}},
      {"10/6",
       {360, 120, 6},
       40,
       {{61, 0}, {121, 1}, {127, 2}, {126, 0}, {355, 40}, {0, 0}}},
      {"every month",
       {24, 12, 1},
       12,
       {{12, 0}, {13, 1}, {14, 2}, {15, 3}, {24, 12}, {25, 0}}},
      {"fixed for the whole term",
       {360, 360, 12},
       0,
       {{1, 0}, {13, 0}, {61, 0}, {360, 0}, {361, 0}, {-11, 0}}},
      {"a term of 13 months",
       {13, 12, 12},
       1,
       {{12, 0}, {13, 1}, {25, 0}, {0, 0}, {0, 0}, {0, 0}}},
      {"no term",
       {0, 12, 12},
       0,
       {{13, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
      {"no term at all",
       {-12, 12, 12},
       0,
       {{13, 0}, {-11, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
      // Below one month counts as one month, so nothing divides by zero.
      {"periods of 0 months",
       {5, 0, 0},
       4,
       {{1, 0}, {2, 1}, {3, 2}, {5, 4}, {6, 0}, {0, 0}}},
  };
  for (const auto& c : cases) {
    arm_schedule s = arm_schedule_of(
        schedule_terms(c.terms.length, c.terms.initial, c.terms.interval));
    EXPECT_EQ(adjustments_within(s), c.within) << c.name;
    for (const auto& m : c.months) {
      // Months past the term must give 0 even where the interval would reach them: with 24 months,
      // 12 initial and an interval of 1, month 25 would be adjustment 13 but is expected to be
      // none.
      EXPECT_EQ(adjustment_in(s, m.j), m.k) << c.name << ", month " << m.j;
      // The way back is asked only for real adjustments, since 0 stands for none and has no month
      // of its own.
      if (m.k != 0) {
        EXPECT_EQ(adjustment_month(s, m.k), m.j) << c.name << ", " << m.k;
      }
    }
  }
}

// Where the plan in force began, after each number of rises: with the
// first step at the first adjustment, or, when it raises nothing, from the
// second adjustment on.
TEST(ArmSchedule, PlansBeginAtTheRisesOfTheSchedule) {
  const struct {
    const char* name;
    int16_t initial, interval;
    // An empty value and 0.0 differ. Empty makes the first adjustment use `jump`, as in "once a
    // year", where the first rise is 0.01; 0.0 is a real first step that raises nothing and moves
    // the first rise to adjustment 2.
    std::optional<double> first_jump;
    double jump;
    double first_rise, later_rise;
    // Either 1 or 2. It depends on the first step alone: with no step at all the answer is still
    // 2, although the second adjustment raises nothing either.
    int first_rising;
    // One less than the month of the adjustment that began the plan. For "first step 0" the first
    // rise is adjustment 2, in month 60 + 6 + 1 = 67, so 66 months come before it. With 0 rises
    // the plan is the opening one and nothing precedes it.
    int before[4];  // months before the plan after 0, 1, 2 and 3 rises
  } cases[] = {
      {"once a year",
       12,
       12,
       std::nullopt,
       0.01,
       0.01,
       0.01,
       1,
       {0, 12, 24, 36}},
      {"5/1, 2/2/5", 60, 12, 0.02, 0.02, 0.02, 0.02, 1, {0, 60, 72, 84}},
      {"5/6, 2/1/5", 60, 6, 0.02, 0.01, 0.02, 0.01, 1, {0, 60, 66, 72}},
      {"5/1, 5/2/5", 60, 12, 0.05, 0.02, 0.05, 0.02, 1, {0, 60, 72, 84}},
      {"first step 0", 60, 6, 0.0, 0.01, 0.0, 0.01, 2, {0, 66, 72, 78}},
      {"no step at all",
       12,
       12,
       std::nullopt,
       0.0,
       0.0,
       0.0,
       2,
       {0, 24, 36, 48}},
      {"every month",
       12,
       1,
       std::nullopt,
       0.01,
       0.01,
       0.01,
       1,
       {0, 12, 13, 14}},
  };
  for (const auto& c : cases) {
    loan_terms t = schedule_terms(360, c.initial, c.interval);
    t.first_jump = c.first_jump;
    t.jump = c.jump;
    arm_schedule s = arm_schedule_of(t);
    // Compared as exact doubles, so the schedule has to hand back the step it was given, with no
    // arithmetic that could disturb the last bit.
    EXPECT_EQ(largest_rise(s, 1), c.first_rise) << c.name;
    EXPECT_EQ(largest_rise(s, 2), c.later_rise) << c.name;
    // Adjustment 7 as well as 2, to show that the later step does not depend on how far along the
    // schedule is.
    EXPECT_EQ(largest_rise(s, 7), c.later_rise) << c.name;
    EXPECT_EQ(first_rising_adjustment(s), c.first_rising) << c.name;
    for (int rises = 0; rises < 4; ++rises) {
      EXPECT_EQ(months_before_plan(s, rises), c.before[rises])
          << c.name << ", " << rises << " rises";
    }
  }
}

// ----- Figures -----

// The ARM's rate and payment from `month` on.
struct change {
  // The first month at the new figures, not the last at the old ones: a 60-month initial period
  // gives 61 here.
  int month;
  const char* rate;  // percent
  const char* payment;
};

// Where the ARM stands after `month`.
struct standing {
  int month;
  const char* interest;  // interest to date
  const char* balance;   // balance owed
};

// One loan with its schedule and the figures expected of it. Figures are kept as text and compared
// with the output of `fixed`, so they are checked to the printed digit while the run itself may
// carry fractions of a cent.
struct schedule_case {
  const char* name;
  struct {
    // `start` and `cap` are yearly rates as fractions, and `cap` is the highest rate itself, not
    // the room above the start: 0.06 with a cap of 0.11 leaves 5 points.
    double loan, start, cap;
    int16_t length;
  } terms;
  struct {
    int16_t initial, interval;
    // A plain double, so these cases always state a first step and never rely on the fallback to
    // `jump`.
    double first_jump, jump;
  } schedule;
  // The last rise may be cut short by the cap. In "5/1, 2/2/5" the rate goes 6, 8, 10 and then 11,
  // not 12, and month 97 is not listed because no room is left.
  std::vector<change> changes;  // month 1 and every month that changes
  // Picked around the rises and at the end of the term. In "5/1, 2/2/5", month 61 adds 186,108.71
  // × 0.08 / 12 = 1,240.72 of interest to 58,054.78, giving 59,295.50.
  std::vector<standing> months;
};

// The expected figures were worked out by tests/arm_schedule_figures.py, an
// exact-fraction model that walks each balance month by month.
TEST(ArmScheduleFigures, RiseAndReamortiseWhereTheScheduleSays) {
  const schedule_case cases[] = {
      {"5/1, 2/2/5",
       {200000, 0.06, 0.11, 360},
       {60, 12, 0.02, 0.02},
       {{1, "6.0000", "1199.10"},
        {61, "8.0000", "1436.42"},
        {73, "10.0000", "1684.99"},
        {85, "11.0000", "1811.89"}},
       {{60, "58054.78", "186108.71"},
        {61, "59295.50", "185913.02"},
        {73, "74386.03", "183517.97"},
        {359, "409467.19", "1795.43"},
        {360, "409483.64", "0.00"}}},
      {"5/1, 5/2/5",
       {200000, 0.06, 0.11, 360},
       {60, 12, 0.05, 0.02},
       {{1, "6.0000", "1199.10"}, {61, "11.0000", "1824.08"}},
       {{60, "58054.78", "186108.71"},
        {61, "59760.77", "185990.63"},
        {73, "80145.40", "184486.35"},
        {360, "419168.81", "0.00"}}},
      {"7/1, 2/2/5",
       {350000, 0.0625, 0.1125, 360},
       {84, 12, 0.02, 0.02},
       {{1, "6.2500", "2155.01"},
        {85, "8.2500", "2551.51"},
        {97, "10.2500", "2964.52"},
        {109, "11.2500", "3174.51"}},
       {{84, "146138.42", "315117.57"},
        {85, "148304.86", "314732.50"},
        {97, "174607.46", "310004.01"},
        {360, "697189.35", "0.00"}}},
      {"7/1, 5/2/5",
       {350000, 0.0625, 0.1125, 360},
       {84, 12, 0.05, 0.02},
       {{1, "6.2500", "2155.01"}, {85, "11.2500", "3197.63"}},
       {{85, "149092.65", "314874.16"},
        {97, "184359.13", "311769.07"},
        {359, "713537.12", "3167.93"},
        {360, "713566.82", "0.00"}}},
      {"10/1, 2/2/5",
       {150000, 0.0575, 0.1075, 360},
       {120, 12, 0.02, 0.02},
       {{1, "5.7500", "875.36"},
        {121, "7.7500", "1023.56"},
        {133, "9.7500", "1176.95"},
        {145, "10.7500", "1254.43"}},
       {{120, "79723.34", "124680.22"},
        {121, "80528.56", "124461.89"},
        {133, "90281.92", "121779.13"},
        {360, "252406.25", "0.00"}}},
      {"10/1, 5/2/5",
       {150000, 0.0575, 0.1075, 360},
       {120, 12, 0.05, 0.02},
       {{1, "5.7500", "875.36"}, {121, "10.7500", "1265.79"}},
       {{121, "80840.26", "124531.36"},
        {133, "94135.88", "122637.50"},
        {360, "258832.65", "0.00"}}},
      {"5/6, 2/1/5",
       {300000, 0.055, 0.105, 360},
       {60, 6, 0.02, 0.01},
       {{1, "5.5000", "1703.37"},
        {61, "7.5000", "2049.83"},
        {67, "8.5000", "2231.24"},
        {73, "9.5000", "2416.54"},
        {79, "10.5000", "2605.20"}},
       {{60, "79583.83", "277381.81"},
        {61, "81317.47", "277065.62"},
        {67, "91906.90", "275174.67"},
        {359, "577031.89", "2582.60"},
        {360, "577054.49", "0.00"}}},
      {"7/6, 2/1/5",
       {250000, 0.0675, 0.1175, 360},
       {84, 6, 0.02, 0.01},
       {{1, "6.7500", "1621.50"},
        {85, "8.7500", "1912.46"},
        {91, "9.7500", "2063.46"},
        {97, "10.7500", "2216.92"},
        {103, "11.7500", "2372.48"}},
       {{84, "113174.28", "226968.68"},
        {91, "124907.06", "225163.24"},
        {360, "535461.86", "0.00"}}},
      {"10/6, 2/1/5",
       {400000, 0.07, 0.12, 360},
       {120, 6, 0.02, 0.01},
       {{1, "7.0000", "2661.21"},
        {121, "9.0000", "3088.31"},
        {127, "10.0000", "3308.81"},
        {133, "11.0000", "3532.05"},
        {139, "12.0000", "3757.55"}},
       {{120, "262594.73", "343249.53"},
        {127, "280816.79", "339632.96"},
        {359, "813059.83", "3720.35"},
        {360, "813097.04", "0.00"}}},
      // The room of 2 points is taken at once, and nothing rises after it.
      {"first step above the room",
       {120000, 0.05, 0.07, 240},
       {60, 12, 0.03, 0.01},
       {{1, "5.0000", "791.95"}, {61, "7.0000", "900.14"}},
       {{60, "27662.65", "100145.84"},
        {73, "35110.16", "95891.54"},
        {240, "89541.85", "0.00"}}},
      // The first adjustment, in month 37, raises nothing and re-amortises
      // nothing; the later steps fill the room of 2.5 points.
      {"first step 0",
       {120000, 0.04, 0.065, 240},
       {36, 12, 0.0, 0.01},
       {{1, "4.0000", "727.18"},
        {49, "5.0000", "780.41"},
        {61, "6.0000", "832.78"},
        {73, "6.5000", "858.16"}},
       {{36, "13686.24", "107507.89"},
        {37, "14044.60", "107139.08"},
        {49, "18333.68", "102648.80"},
        {240, "78433.88", "0.00"}}},
      {"every month",
       {80000, 0.05, 0.059, 120},
       {12, 1, 0.0025, 0.0025},
       {{1, "5.0000", "848.52"},
        {13, "5.2500", "857.44"},
        {14, "5.5000", "866.33"},
        {15, "5.7500", "875.20"},
        {16, "5.9000", "880.51"}},
       {{12, "3856.34", "73674.05"},
        {14, "4513.88", "72607.82"},
        {119, "25230.26", "876.20"},
        {120, "25234.57", "0.00"}}},
      {"fixed for the whole term",
       {90000, 0.045, 0.095, 360},
       {360, 12, 0.01, 0.01},
       {{1, "4.5000", "456.02"}},
       {{359, "74164.34", "454.31"}, {360, "74166.04", "0.00"}}},
      // 2 + 1 + 1 points, then the last 0.75 of the room of 4.75.
      {"six-monthly, cap by a partial step",
       {300000, 0.055, 0.1025, 360},
       {60, 6, 0.02, 0.01},
       {{1, "5.5000", "1703.37"},
        {61, "7.5000", "2049.83"},
        {67, "8.5000", "2231.24"},
        {73, "9.5000", "2416.54"},
        {79, "10.2500", "2557.55"}},
       {{67, "91906.90", "275174.67"},
        {359, "563595.93", "2535.89"},
        {360, "563617.59", "0.00"}}},
  };
  for (const schedule_case& c : cases) {
    loan_terms t;
    t.loan = c.terms.loan;
    t.fix_i = c.terms.start;
    // The fixed loan gets the same starting rate, but this test checks only the ARM's figures.
    t.arm_i_r = c.terms.start;
    t.maximum = c.terms.cap;
    t.length = c.terms.length;
    t.initial_months = c.schedule.initial;
    t.interval = c.schedule.interval;
    t.first_jump = c.schedule.first_jump;
    t.jump = c.schedule.jump;
    std::vector<month_figures> months = every_month(t);
    // A month that changes neither rate nor payment rises in no way.
    std::vector<change> changes;
    for (const month_figures& f : months) {
      // Testing for month 1 first keeps `f.j - 2` from indexing before the vector. The doubles are
      // compared exactly, so a payment worked out again between rises that differed only in its
      // last bit would count as a change and fail the case.
      bool changed = f.j == 1 || f.arm_i != months[f.j - 2].arm_i ||
                     f.month_arm != months[f.j - 2].month_arm;
      // Month 1 is listed as a change but must not be marked as a rise. The same check makes month
      // 37 of "first step 0" report no rise.
      EXPECT_EQ(f.rose, changed && f.j != 1) << c.name << ", month " << f.j;
      if (changed) {
        // Only the number of entries is used later. The texts stay null because the strings below
        // are local to this pass and pointers into them would dangle.
        changes.push_back({f.j, nullptr, nullptr});
        std::string rate = fixed(f.arm_i * 100, 4);
        std::string payment = fixed(f.month_arm);
        size_t n = changes.size() - 1;
        // An ASSERT, because the lines below index `c.changes[n]`. A surplus change ends the whole
        // test here, with the later cases not run.
        ASSERT_LT(n, c.changes.size()) << c.name << ": a change in month "
                                       << f.j << " to " << rate << " %";
        EXPECT_EQ(f.j, c.changes[n].month) << c.name;
        EXPECT_EQ(rate, c.changes[n].rate) << c.name << ", month " << f.j;
        EXPECT_EQ(payment, c.changes[n].payment) << c.name << ", month " << f.j;
      }
    }
    // Catches changes that never came; surplus ones have already stopped the test above.
    EXPECT_EQ(changes.size(), c.changes.size()) << c.name;
    for (const standing& s : c.months) {
      // Month 1 is at index 0. A case may therefore list only months from 1 to its own length.
      const month_figures& f = months[static_cast<size_t>(s.month - 1)];
      EXPECT_EQ(fixed(f.total_I_arm), s.interest) << c.name << ", " << s.month;
      EXPECT_EQ(fixed(f.balance_arm), s.balance) << c.name << ", " << s.month;
    }
  }
}

// The variable-rate disclosure sample of the US consumer-credit rules
// (Regulation Z, Appendix H, form H-14): 10,000 at 12.41 %, rising by at
// most 2 points a year to 17.41 %, over 30 years. It gives the first
// year's payment as 106.03 and the highest as 145.34, from the 4th year.
TEST(ArmScheduleFigures, TheRegulatorsSampleDisclosure) {
  // The first step, initial period and interval are left at the defaults of `loan_terms`, and the
  // expected months hold only while those defaults mean yearly adjustments with the first in month
  // 13.
  loan_terms t;
  t.loan = 10000;
  t.fix_i = 0.1241;
  t.arm_i_r = 0.1241;
  t.jump = 0.02;
  // Room of 5 points, filled in three rises: 14.41 % in month 13, 16.41 % in month 25 and 17.41 %
  // in month 37, the last being a step of only 1 point.
  t.maximum = 0.1741;
  t.length = 360;
  std::vector<month_figures> months = every_month(t);
  EXPECT_EQ(fixed(months[0].month_arm), "106.03");
  // Month 12, the last one before the first adjustment.
  EXPECT_EQ(fixed(months[11].month_arm), "106.03");
  const month_figures* highest = &months[0];
  for (const month_figures& f : months) {
    // Strictly greater, so among equal payments the earliest month wins. That is what makes month
    // 37 the answer, although the highest payment goes on after it.
    if (f.month_arm > highest->month_arm) {
      highest = &f;
    }
  }
  EXPECT_EQ(fixed(highest->month_arm), "145.34");
  EXPECT_EQ(highest->j, 37);
  EXPECT_EQ(highest->year, 4);
  EXPECT_EQ(fixed(highest->arm_i * 100, 4), "17.4100");
}

}  // namespace
