#include "comparison/annuity.h"

#include <cmath>

long double annuity(double yearly_rate, int months) {
  long double r = static_cast<long double>(yearly_rate) / 12;
  double base = static_cast<double>(r + 1);
  if (base == 1.0) {
    return months;
  }
  double power = std::pow(base, static_cast<double>(months));
  long double t = 1 / static_cast<long double>(power);
  t = 1 - t;
  return t / (static_cast<long double>(yearly_rate) / 12);
}
