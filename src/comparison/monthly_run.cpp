#include "comparison/monthly_run.h"

#include "comparison/annuity.h"
#include "reports/printer_report.h"
#include "reports/screen_report.h"

namespace {

// Interest paid over the first `paid` of `months` level payments of
// `payment` at `yearly_rate`: the payments less the principal they repaid.
extended interest_paid(double yearly_rate, int months, int paid, double payment,
                       power_memo& powers) {
  extended t = months - annuity(yearly_rate, months, powers);
  extended u = (months - paid) - annuity(yearly_rate, months - paid, powers);
  return (t - u) * payment;
}

}  // namespace

void fixed_interest_to_date(const loan_terms& terms, run_state& st) {
  st.total_I_fix = to_double(
      interest_paid(terms.fix_i, st.leng, st.j, st.month, st.fix_powers));
}

void arm_interest_to_date(const loan_terms& terms, run_state& st) {
  int months = terms.length - 12 * st.p;
  st.total_I_arm = to_double(
      interest_paid(st.arm_i, months, st.i, st.month_arm, st.arm_powers) +
      st.adder);
}

void compute_month(const loan_terms& terms, run_state& st, pass_kind pass) {
  fixed_interest_to_date(terms, st);
  annual_adjustment(terms, st, pass);
  if (pass == pass_kind::printer && st.j % 12 == 0) {
    st.w = static_cast<int16_t>(st.w + 1);
  }
  st.i = static_cast<int16_t>(st.i + 1);
  arm_interest_to_date(terms, st);
}

bool screen_pass(const loan_terms& terms, run_state& st, console& con) {
  // The month counter is wider than the 16-bit `j` so that a term of 32767
  // months ends instead of wrapping around.
  for (int month = 1; month <= st.leng; ++month) {
    st.j = static_cast<int16_t>(month);
    compute_month(terms, st, pass_kind::screen);
    st.con = static_cast<int16_t>(st.con + 1);
    if (month == 1) {
      screen_year_header(terms, st, con.scr);
    }
    if (is_year_start(month)) {
      if (!paging_step(st, con)) {
        return false;
      }
      screen_year_header(terms, st, con.scr);
    }
    screen_row(st, con.scr);
  }
  return true;
}

void prepare_printer_pass(const loan_terms& terms, run_state& st) {
  st.adder = 0.0;
  st.i = 0;
  st.p = 0;
  st.c = 1;
  st.w = 0;
  st.mon = 1;
  st.leng = terms.length;
  st.arm_i = terms.arm_i_r;
  st.month_arm = st.month_arm_p;
}

void printer_pass(const loan_terms& terms, run_state& st) {
  for (int month = 1; month <= st.leng; ++month) {
    st.j = static_cast<int16_t>(month);
    if (month == 1) {
      st.year = static_cast<int16_t>(st.year + 1);
      printer_year_header(terms, st);
    }
    compute_month(terms, st, pass_kind::printer);
    if (is_year_start(month)) {
      st.mon = 1;
      st.year = static_cast<int16_t>(st.year + 1);
      printer_year_header(terms, st);
    }
    printer_row(st);
    st.mon = static_cast<int16_t>(st.mon + 1);
  }
}
