// A month's interest and principal from the figures as shown.
#include "reports/month_split.h"

#include "reports/shown_figures.h"

namespace {

// The shown `a` less the shown `b`, in cents where both shown figures and
// their difference fit in them, else exactly in decimal digits.
shown_part shown_minus(double a, double b) {
  shown_part p;
  std::int64_t x = 0;
  std::int64_t y = 0;
  if (shown_cents(a, x) && shown_cents(b, y) &&
      !__builtin_sub_overflow(x, y, &p.cents)) {
    return p;
  }
  p.in_cents = false;
  p.cents = 0;
  p.text = shown_difference(a, b);
  return p;
}

}  // namespace

bool part_finite(const shown_part& p) {
  return p.in_cents || p.text.find('n') == std::string::npos;
}

void add_part(report_text& out, const shown_part& p) {
  if (p.in_cents) {
    add_cents(out, p.cents);
  } else {
    add_text(out, p.text.c_str());
  }
}

month_split split_of(const month_figures& f, const month_figures* before,
                     double amount) {
  double arm_interest = before ? before->total_I_arm : 0.0;
  double fixed_interest = before ? before->total_I_fix : 0.0;
  double arm_owed = before ? before->balance_arm : amount;
  double fixed_owed = before ? before->balance_fix : amount;
  month_split s;
  s.arm_interest = shown_minus(f.total_I_arm, arm_interest);
  s.arm_principal = shown_minus(arm_owed, f.balance_arm);
  s.fixed_interest = shown_minus(f.total_I_fix, fixed_interest);
  s.fixed_principal = shown_minus(fixed_owed, f.balance_fix);
  return s;
}
