// The ARM's rises.
#include "comparison/adjustment.h"

#include "comparison/annuity.h"

namespace {

// One rise, to the yearly rate `raised`, in the month `st.j` of schedule
// `s`.
void rise(const loan_terms& terms, const arm_schedule& s, run_state& st,
          double raised) {
  st.p = static_cast<int16_t>(st.p + 1);
  // The months left of the term, this one included.
  int16_t n = static_cast<int16_t>(terms.length - months_before_plan(s, st.p));
  st.out_prin = to_double(st.month_arm * annuity(st.arm_i, n, st.arm_powers));
  st.arm_i = raised;
  st.month_arm = to_double(st.out_prin / annuity(st.arm_i, n, st.arm_powers));
  st.adder = st.total_I_arm;
  st.i = 0;
}

}  // namespace

bool adjust_arm(const loan_terms& terms, const arm_schedule& s, run_state& st) {
  int k = adjustment_in(s, st.j);
  if (k == 0) {
    return false;
  }
  // The plan's rises fall on consecutive adjustments from the first rising
  // one: `counting` whole ones, then perhaps the partial one.
  int planned = k - first_rising_adjustment(s);
  if (planned < 0) {
    return false;
  }
  if (planned < st.counting) {
    rise(terms, s, st, to_double(extended(st.arm_i) + largest_rise(s, k)));
    return true;
  }
  if (planned == st.counting && extended(st.last_jump) - 1e-13 > 0) {
    rise(terms, s, st, to_double(extended(st.last_jump) / 100 + st.arm_i));
    return true;
  }
  return false;
}
