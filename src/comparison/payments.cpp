// The rate-cap plan and the two monthly payments.
#include "comparison/payments.h"

#include "comparison/annuity.h"
#include "comparison/arm_schedule.h"

void compute_payments(const loan_terms& terms, run_state& st) {
  extended loan = terms.loan;
  st.month =
      to_double(loan / annuity(terms.fix_i, terms.length, st.fix_powers));
  st.month_arm =
      to_double(loan / annuity(terms.arm_i_r, terms.length, st.arm_powers));
  st.month_arm_p = st.month_arm;
}

void plan_rate_cap(const loan_terms& terms, run_state& st) {
  arm_schedule s = arm_schedule_of(terms);
  st.last_jump =
      to_double(extended(terms.maximum) * 100 - extended(terms.arm_i_r) * 100);
  int first = first_rising_adjustment(s);
  int reachable = adjustments_within(s);
  for (;;) {
    int k = first + st.counting;
    double step = largest_rise(s, k);
    if (!(step > 0)) {
      // No step can climb toward the cap from here, so no partial rise
      // follows either.
      if (st.last_jump > 0) {
        st.last_jump = 0.0;
      }
      return;
    }
    if (k > reachable ||
        !(extended(step) * 100 <= extended(st.last_jump) + 4e-14)) {
      return;
    }
    st.counting = static_cast<int16_t>(st.counting + 1);
    st.last_jump = to_double(extended(st.last_jump) - extended(step) * 100);
  }
}
