// The ARM's schedule: the months it adjusts in, the largest rise at each
// adjustment, and where the payment plan in force began.
#include "comparison/arm_schedule.h"

#include <gtest/gtest.h>

#include <optional>

#include "example_terms.h"

namespace {

loan_terms schedule_terms(int16_t length, int16_t initial, int16_t interval) {
  loan_terms t = example_terms();
  t.length = length;
  t.initial_months = initial;
  t.interval = interval;
  return t;
}

TEST(ArmSchedule, AdjustsInTheMonthsOfItsSchedule) {
  const struct {
    const char* name;
    struct {
      int16_t length, initial, interval;
    } terms;
    int within;  // adjustments within the term
    // Months with the adjustment that falls in them, 0 for none.
    struct {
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
      EXPECT_EQ(adjustment_in(s, m.j), m.k) << c.name << ", month " << m.j;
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
    std::optional<double> first_jump;
    double jump;
    double first_rise, later_rise;
    int first_rising;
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
    EXPECT_EQ(largest_rise(s, 1), c.first_rise) << c.name;
    EXPECT_EQ(largest_rise(s, 2), c.later_rise) << c.name;
    EXPECT_EQ(largest_rise(s, 7), c.later_rise) << c.name;
    EXPECT_EQ(first_rising_adjustment(s), c.first_rising) << c.name;
    for (int rises = 0; rises < 4; ++rises) {
      EXPECT_EQ(months_before_plan(s, rises), c.before[rises])
          << c.name << ", " << rises << " rises";
    }
  }
}

}  // namespace
