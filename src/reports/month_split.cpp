// A month's interest and principal from the figures as shown.
#include "reports/month_split.h"

#include "reports/shown_figures.h"

namespace {

// Sets `p`, a part in cents, to the shown `a` less the shown `b` (`ca` and
// `cb` as shown): in cents where both shown figures and their difference
// fit in them, else exactly in decimal digits.
inline void shown_minus(double a, const shown_amount& ca, double b,
                        const shown_amount& cb, shown_part& p) {
  if (ca.in_cents && cb.in_cents &&
      !__builtin_sub_overflow(ca.cents, cb.cents, &p.cents)) {
    return;
  }
  p.in_cents = false;
  p.cents = 0;
  p.text = shown_difference(a, b);
}

}  // namespace

bool part_finite(const shown_part& p) {
  return p.in_cents || p.text.find('n') == std::string::npos;
}

void add_part_text(report_text& out, const shown_part& p) {
  add_text(out, p.text.c_str());
}

void split_of(const month_figures& f, const month_cents& c,
              const month_figures* before, const month_cents* before_c,
              double amount, month_split& s) {
  double arm_interest = before ? before->total_I_arm : 0.0;
  double fixed_interest = before ? before->total_I_fix : 0.0;
  double arm_owed = before ? before->balance_arm : amount;
  double fixed_owed = before ? before->balance_fix : amount;
  shown_amount none = amount_in_cents(0);
  shown_amount borrowed = before_c ? none : shown_amount_of(amount);
  shown_minus(f.total_I_arm, c.arm_interest_to_date, arm_interest,
              before_c ? before_c->arm_interest_to_date : none, s.arm_interest);
  shown_minus(arm_owed, before_c ? before_c->arm_balance : borrowed,
              f.balance_arm, c.arm_balance, s.arm_principal);
  shown_minus(f.total_I_fix, c.fixed_interest_to_date, fixed_interest,
              before_c ? before_c->fixed_interest_to_date : none,
              s.fixed_interest);
  shown_minus(fixed_owed, before_c ? before_c->fixed_balance : borrowed,
              f.balance_fix, c.fixed_balance, s.fixed_principal);
}
