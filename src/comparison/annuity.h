// The annuity factor behind every payment, balance and interest figure.
#ifndef LOANCOMPARE_COMPARISON_ANNUITY_H_
#define LOANCOMPARE_COMPARISON_ANNUITY_H_

#include "comparison/extended.h"
#include "comparison/power.h"

// The present value of a payment of 1 a month for `months` months at the
// yearly rate `yearly_rate`: (1 - 1/(1 + r)^n) / r with r = yearly_rate / 12,
// evaluated step by step in extended precision with the base rounded to a
// double before it is raised to the correctly rounded power. 0 for 0 months.
// Where 1 + r is 1 as a double (a rate of 0 among them) no interest accrues
// and the factor is `months`. `powers` keeps the latest powers of one series
// of calls, which saves work and changes no result.
extended annuity(double yearly_rate, int months, power_cache& powers);

// The same, keeping nothing.
extended annuity(double yearly_rate, int months);

#endif  // LOANCOMPARE_COMPARISON_ANNUITY_H_
