// The ARM's changes of rate.
#include "comparison/adjustment.h"

#include <cstddef>

#include "comparison/annuity.h"

namespace {

// One change of rate, to the yearly rate `rate`, in the month `st.j`.
void change_rate(const loan_terms& terms, run_state& st, double rate) {
  st.p = static_cast<int16_t>(st.p + 1);
  st.plan_began = static_cast<int16_t>(st.j - 1);
  // The months left of the term, this one included.
  int16_t n = static_cast<int16_t>(terms.length - st.plan_began);
  st.out_prin = to_double(st.month_arm * annuity(st.arm_i, n, st.arm_powers));
  st.arm_i = rate;
  st.month_arm = to_double(st.out_prin / annuity(st.arm_i, n, st.arm_powers));
  st.adder = st.total_I_arm;
  st.i = 0;
}

}  // namespace

bool adjust_arm(const loan_terms& terms, const arm_schedule& s, run_state& st) {
  int k = adjustment_in(s, st.j);
  if (k == 0 || static_cast<size_t>(k) > st.plan.adjustments.size()) {
    return false;
  }
  const planned_rate& r = st.plan.adjustments[static_cast<size_t>(k - 1)];
  if (!r.changes) {
    return false;
  }
  change_rate(terms, st, r.rate);
  return true;
}
