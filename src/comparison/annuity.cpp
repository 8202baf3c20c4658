// annuity(): the present value of a level monthly payment.
#include "comparison/annuity.h"

// Computes the annuity factor; the shorter overload lends the longer one a temporary cache.
extended annuity(double yearly_rate, int months, power_cache& powers) {
  extended r = extended(yearly_rate) / 12;
  double base = to_double(r + 1);
  // Without this, a tiny nonzero rate would give 1 - 1 = 0.
  if (base == 1.0) {
    return months;
  }
  extended t = extended(1) / power(base, months, powers);
  t = 1 - t;
  return t / (extended(yearly_rate) / 12);
}

extended annuity(double yearly_rate, int months) {
  power_cache powers;
  return annuity(yearly_rate, months, powers);
}
