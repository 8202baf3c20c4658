// The conversion of the MPFR form of extended to a double.
#include "comparison/extended.h"

#if LOANCOMPARE_EXTENDED_IS_MPFR

#include <cmath>
#include <limits>

double to_double(const extended& x) {
  if (mpfr_nan_p(x.num)) {
    return std::copysign(std::numeric_limits<double>::quiet_NaN(), -1.0);
  }
  return mpfr_get_d(x.num, MPFR_RNDN);
}

#endif
