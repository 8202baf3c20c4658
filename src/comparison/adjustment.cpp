// The yearly rise of the ARM rate.
#include "comparison/adjustment.h"

#include "comparison/annuity.h"

bool is_year_start(int j) {
  return j % 12 == 1 && j != 1;
}

namespace {

// One rise: `whole` takes a step of `jump`, otherwise the partial step of
// `last_jump` percentage points.
void rise(const loan_terms& terms, run_state& st, bool whole) {
  st.p = static_cast<int16_t>(st.p + 1);
  int16_t n = static_cast<int16_t>(terms.length - 12 * st.p);
  st.out_prin = to_double(st.month_arm * annuity(st.arm_i, n, st.arm_powers));
  if (whole) {
    st.arm_i = to_double(extended(st.arm_i) + terms.jump);
  } else {
    st.arm_i = to_double(extended(st.last_jump) / 100 + st.arm_i);
  }
  st.month_arm = to_double(st.out_prin / annuity(st.arm_i, n, st.arm_powers));
  st.adder = st.total_I_arm;
  st.i = 0;
  st.c = static_cast<int16_t>(st.c + 1);
}

}  // namespace

bool annual_adjustment(const loan_terms& terms, run_state& st) {
  if (!is_year_start(st.j)) {
    return false;
  }
  bool rose = false;
  if (st.c <= st.counting) {
    rise(terms, st, true);
    rose = true;
  }
  if (st.w == st.counting + 1 && extended(st.last_jump) - 1e-13 > 0) {
    rise(terms, st, false);
    rose = true;
  }
  return rose;
}
