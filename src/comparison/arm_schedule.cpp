// When the ARM adjusts, and by how much at most.
#include "comparison/arm_schedule.h"

#include <algorithm>

arm_schedule arm_schedule_of(const loan_terms& terms) {
  arm_schedule s;
  s.length = terms.length;
  s.initial_months = std::max<int>(1, terms.initial_months);
  // At least 1, because adjustment_in and adjustments_within divide by it.
  s.interval = std::max<int>(1, terms.interval);
  s.first_jump = terms.first_jump.value_or(terms.jump);
  s.jump = terms.jump;
  return s;
}

int adjustment_in(const arm_schedule& s, int j) {
  if (j <= s.initial_months || j > s.length) {
    return 0;
  }
  int since_first = j - s.initial_months - 1;
  // With 12 and 12, month 25 gives 12 months since the first, so adjustment 2; month 26 leaves a
  // remainder of 1, so 0.
  return since_first % s.interval == 0 ? since_first / s.interval + 1 : 0;
}

int adjustment_month(const arm_schedule& s, int k) {
  return s.initial_months + 1 + (k - 1) * s.interval;
}

int adjustments_within(const arm_schedule& s) {
  // A term of 360 with 12 and 12 gives 347 / 12 + 1 = 29, the last in month 349.
  return s.length > s.initial_months
             ? (s.length - s.initial_months - 1) / s.interval + 1
             : 0;
}

double largest_rise(const arm_schedule& s, int k) {
  return k == 1 ? s.first_jump : s.jump;
}

int first_rising_adjustment(const arm_schedule& s) {
  return s.first_jump > 0 ? 1 : 2;
}

int months_before_plan(const arm_schedule& s, int rises) {
  // Two rises with no first step end at adjustment 3, month 37, so 36 months.
  return rises > 0
             ? adjustment_month(s, first_rising_adjustment(s) + rises - 1) - 1
             : 0;
}
