// The month-by-month comparison: a pass's start and one month's arithmetic.
#include "comparison/monthly_run.h"

#include "comparison/adjustment.h"
#include "comparison/annuity.h"
#include "comparison/arm_schedule.h"
#include "comparison/payments.h"

namespace {

// What the first `paid` of `months` level payments of `payment` at
// `yearly_rate` leave: the interest they paid and the principal still owed.
struct after_payments {
  extended interest;  // the payments less the principal they repaid
  extended balance;   // the payment times the factor of the months left
};

after_payments level_payments(double yearly_rate, int months, int paid,
                              double payment, power_cache& powers) {
  extended t = months - annuity(yearly_rate, months, powers);
  extended left = annuity(yearly_rate, months - paid, powers);
  extended u = (months - paid) - left;
  return {(t - u) * payment, payment * left};
}

// A balance stored as a double; nothing at all is owed after the last
// month, whatever the sign of the rate or the payment.
double owed(const after_payments& a, int months_left) {
  return months_left > 0 ? to_double(a.balance) : 0.0;
}

// The fixed loan's figures of month `st.j`: sets `total_I_fix` and
// returns the balance owed.
double fixed_to_date(const loan_terms& terms, run_state& st) {
  after_payments a =
      level_payments(terms.fix_i, terms.length, st.j, st.month, st.fix_powers);
  st.total_I_fix = to_double(a.interest);
  return owed(a, terms.length - st.j);
}

// The ARM's figures of month `st.j`: sets `total_I_arm` and
// returns the balance owed.
double arm_to_date(const loan_terms& terms, run_state& st) {
  int months = terms.length - st.plan_began;
  after_payments a =
      level_payments(st.arm_i, months, st.i, st.month_arm, st.arm_powers);
  st.total_I_arm = to_double(a.interest + st.adder);
  return owed(a, months - st.i);
}

// Puts the ARM's rate, payment and carry-over and the counters of a pass
// back at their start.
void start_arm(const loan_terms& terms, run_state& st) {
  st.adder = 0.0;
  st.i = 0;
  st.p = 0;
  st.plan_began = 0;
  st.arm_i = terms.arm_i_r;
  st.month_arm = st.month_arm_p;
}

}  // namespace

void start_pass(const loan_terms& terms, run_state& st) {
  st.counting = 0;
  plan_rate_cap(terms, st);
  st.plan = rises_under_cap(terms, st.counting, st.last_jump);
  start_arm(terms, st);
}

void start_pass(const loan_terms& terms, const rate_plan& plan, run_state& st) {
  st.plan = plan;
  start_arm(terms, st);
}

double fixed_interest_to_date(const loan_terms& terms, run_state& st) {
  return fixed_to_date(terms, st);
}

double arm_interest_to_date(const loan_terms& terms, run_state& st) {
  return arm_to_date(terms, st);
}

month_figures compute_month(const loan_terms& terms, run_state& st, int j) {
  st.j = static_cast<int16_t>(j);
  arm_schedule s = arm_schedule_of(terms);
  month_figures f;
  f.balance_fix = fixed_to_date(terms, st);
  f.rose = adjust_arm(terms, s, st);
  st.i = static_cast<int16_t>(st.i + 1);
  f.balance_arm = arm_to_date(terms, st);
  f.j = st.j;
  f.year = static_cast<int16_t>((j - 1) / 12 + 1);
  f.month_of_year = static_cast<int16_t>((j - 1) % 12 + 1);
  f.year_begins = f.month_of_year == 1;
  f.arm_i = st.arm_i;
  f.month_arm = st.month_arm;
  f.month = st.month;
  f.total_I_arm = st.total_I_arm;
  f.total_I_fix = st.total_I_fix;
  f.cost_arm = to_double(extended(st.total_I_arm) + terms.arm_costs);
  f.cost_fix = to_double(extended(st.total_I_fix) + terms.fix_costs);
  return f;
}
