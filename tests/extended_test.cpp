// The extended type: a 64-bit significand, rounded to nearest-even after
// every operation, whichever form the build carries it in.
#include "comparison/extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

std::string hex(double d) {
  char text[64];
  std::snprintf(text, sizeof text, "%a", d);
  return text;
}

struct rounding_case {
  const char* what;
  double got;
  double expected;
};

TEST(Extended, CarriesSixtyFourBitsRoundedToNearestEven) {
  const extended one = 1;
  const rounding_case cases[] = {
      // 11 bits more than a double, and no more.
      {"2^-60 survives", to_double((one + 0x1p-60) - 1), 0x1p-60},
      {"2^-63 is the last bit", to_double((one + 0x1p-63) - 1), 0x1p-63},
      {"2^-70 is lost", to_double((one + 0x1p-70) - 1), 0.0},
      // Halfway cases go to the even neighbour.
      {"tie down to 1", to_double((one + 0x1p-64) - 1), 0.0},
      {"tie up to 1 + 2^-62", to_double((one + 0x1.8p-63) - 1), 0x1p-62},
      {"below half rounds down", to_double((one + 0x1.fp-65) - 1), 0.0},
      {"above half rounds up", to_double((one + 0x1.01p-64) - 1), 0x1p-63},
      // 1/3 rounded to 64 bits, less 1/3 rounded to a double: exactly
      // 0x1.558p-56 (worked out in rational arithmetic); 0 in double and
      // 0x1.5555555555555p-56 in a wider format.
      {"1/3 in 64 bits", to_double(one / 3 - 0x1.5555555555555p-2),
       0x1.558p-56},
      // Stored, a value halfway between two doubles goes to the even one.
      {"stored tie down to 1", to_double(one + 0x1p-53), 1.0},
      {"stored tie up to 1 + 2^-51", to_double(one + 0x1.8p-52), 1 + 0x1p-51},
      {"stored above the tie", to_double(one + 0x1.01p-53), 1 + 0x1p-52},
      // Above the tie by less than 64 bits hold: the first rounding makes
      // it a tie, and the second goes to the even double.
      {"rounded twice", to_double(one + 0x1.0000000000002p-53), 1.0},
      // Products beyond double's range stay finite until they are stored.
      {"1e308 * 10 / 100", to_double(extended(1e308) * 10 / 100), 1e307},
      {"1e-320 * 1e-10 * 1e10",
       to_double(extended(0x1p-1070) * 0x1p-100 * 0x1p100), 0x1p-1070},
      // Stored to double, an overflow is infinite and an underflow zero.
      {"overflow", to_double(extended(1e308) * 10), HUGE_VAL},
      {"underflow", to_double(extended(0x1p-1074) * 0x1p-2), 0.0},
  };
  for (const rounding_case& c : cases) {
    EXPECT_EQ(hex(c.got), hex(c.expected)) << c.what;
  }
}

TEST(Extended, ComparesAsRealNumbers) {
  const extended a = 0.1, b = 0.2;
  EXPECT_TRUE(a < b && a <= b && b > a && b >= a && !(a == b));
  EXPECT_TRUE(a <= a && a >= a && a == a && !(a < a) && !(a > a));
  // A difference below double's precision still compares.
  EXPECT_TRUE(extended(1) + 0x1p-60 > 1);
  const extended nan = extended(0.0) / 0.0;
  EXPECT_FALSE(nan < a || nan <= a || nan > a || nan >= a || nan == nan);
}

// Whatever NaN an operation makes, the stored figure is the one negative
// quiet NaN, so it prints the same everywhere.
TEST(Extended, EveryNaNIsStoredAsTheSameNegativeNaN) {
  const extended zero = 0.0, inf = HUGE_VAL;
  for (double d :
       {to_double(zero / zero), to_double(inf - inf), to_double(zero * inf),
        to_double(extended(NAN) + 1), to_double(extended(-NAN) * -1)}) {
    EXPECT_TRUE(std::isnan(d));
    EXPECT_TRUE(std::signbit(d));
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", d);
    EXPECT_STREQ(text, "-nan");
  }
}

TEST(Extended, SignedZerosAndInfinitiesFollowIeeeRules) {
  EXPECT_EQ(hex(to_double(extended(-0.0) * 5)), "-0x0p+0");
  EXPECT_EQ(hex(to_double(extended(0.25) - 0.25)), "0x0p+0");
  EXPECT_EQ(hex(to_double(extended(1) / -0.0)), "-inf");
  EXPECT_EQ(hex(to_double(extended(1) / HUGE_VAL)), "0x0p+0");
  EXPECT_EQ(hex(to_double(extended(-1) / HUGE_VAL)), "-0x0p+0");
}

}  // namespace
