// arm_schedule: the months in which the ARM adjusts, and how far each
// adjustment may raise its rate.
#ifndef LOANCOMPARE_COMPARISON_ARM_SCHEDULE_H_
#define LOANCOMPARE_COMPARISON_ARM_SCHEDULE_H_

#include <algorithm>

#include "comparison/loan_terms.h"

// The ARM keeps its starting rate for `initial_months` months and may adjust
// in month initial_months + 1 and then every `interval` months within the
// term. The first adjustment may raise the rate by at most `first_jump`,
// every later one by at most `jump`. With the terms' start values that is
// once a year, in months 13, 25, 37, ..., by at most `jump` each time. The
// functions are small and asked every month, so they are defined here.
struct arm_schedule {
  int length = 0;           // the term, in months
  int initial_months = 12;  // months before the first adjustment, from 1
  int interval = 12;        // months from one adjustment to the next, from 1
  double first_jump = 0.0;  // largest rise at the first adjustment
  double jump = 0.0;        // largest rise at every later adjustment
};

// The schedule the terms give. An initial period or an interval below one
// month counts as one month.
inline arm_schedule arm_schedule_of(const loan_terms& terms) {
  arm_schedule s;
  s.length = terms.length;
  s.initial_months = std::max<int>(1, terms.initial_months);
  s.interval = std::max<int>(1, terms.interval);
  s.first_jump = terms.first_jump.value_or(terms.jump);
  s.jump = terms.jump;
  return s;
}

// True when the schedule is the yearly one the dialogue describes: a rise
// at most once a year from month 13 on, every one limited by the same step.
inline bool yearly_schedule(const loan_terms& terms) {
  arm_schedule s = arm_schedule_of(terms);
  return s.initial_months == 12 && s.interval == 12 &&
         (!terms.first_jump.has_value() || s.first_jump == s.jump);
}

// The number of the adjustment that falls in month `j`, 1 for the first; 0
// where the ARM does not adjust in month `j` (before the first adjustment,
// between two, or outside the term).
inline int adjustment_in(const arm_schedule& s, int j) {
  if (j <= s.initial_months || j > s.length) {
    return 0;
  }
  int since_first = j - s.initial_months - 1;
  return since_first % s.interval == 0 ? since_first / s.interval + 1 : 0;
}

// The month of the `k`-th adjustment (`k` from 1), within the term or not.
inline int adjustment_month(const arm_schedule& s, int k) {
  return s.initial_months + 1 + (k - 1) * s.interval;
}

// How many adjustments fall within the term.
inline int adjustments_within(const arm_schedule& s) {
  return s.length > s.initial_months
             ? (s.length - s.initial_months - 1) / s.interval + 1
             : 0;
}

// The largest rise allowed at the `k`-th adjustment (`k` from 1), a yearly
// rate fraction: the first step at the first, the later step at the others.
inline double largest_rise(const arm_schedule& s, int k) {
  return k == 1 ? s.first_jump : s.jump;
}

// The first adjustment that can raise the rate: the first, or the second
// when the first step is not above 0 and so raises nothing.
inline int first_rising_adjustment(const arm_schedule& s) {
  return s.first_jump > 0 ? 1 : 2;
}

// How many months had passed when the payment plan in force after `rises`
// rises began: 0 for the first payment, else the months before the latest
// rise. The rises fall on consecutive adjustments from the first rising one,
// as the plan of rises under the cap has them.
inline int months_before_plan(const arm_schedule& s, int rises) {
  return rises > 0
             ? adjustment_month(s, first_rising_adjustment(s) + rises - 1) - 1
             : 0;
}

#endif  // LOANCOMPARE_COMPARISON_ARM_SCHEDULE_H_
