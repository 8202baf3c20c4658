// The rate-cap plan and the two monthly payments.
#include "comparison/payments.h"

#include "comparison/annuity.h"

void compute_payments(const loan_terms& terms, run_state& st) {
  extended loan = terms.loan;
  st.month =
      to_double(loan / annuity(terms.fix_i, terms.length, st.fix_powers));
  st.month_arm =
      to_double(loan / annuity(terms.arm_i_r, terms.length, st.arm_powers));
  st.month_arm_p = st.month_arm;
}

void plan_rate_cap(const loan_terms& terms, run_state& st) {
  st.last_jump =
      to_double(extended(terms.maximum) * 100 - extended(terms.arm_i_r) * 100);
  if (!(terms.jump > 0)) {
    // No step can climb toward the cap, so neither a whole nor a partial
    // rise is planned.
    if (st.last_jump > 0) {
      st.last_jump = 0.0;
    }
    return;
  }
  int year_starts = terms.length >= 1 ? (terms.length - 1) / 12 : 0;
  while (st.counting <= year_starts &&
         extended(terms.jump) * 100 <= extended(st.last_jump) + 4e-14) {
    st.counting = static_cast<int16_t>(st.counting + 1);
    st.last_jump =
        to_double(extended(st.last_jump) - extended(terms.jump) * 100);
  }
}
