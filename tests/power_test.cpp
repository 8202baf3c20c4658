// The correctly rounded power: the exact power of a double to a whole
// number, rounded once to the nearest double, whichever way it is worked
// out.
#include "comparison/power.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "comparison/extended.h"

namespace {

uint64_t bits(double d) {
  uint64_t b;
  std::memcpy(&b, &d, sizeof b);
  return b;
}

// Hex notation shows every bit of a double, so failures show the last one.
std::string hex(double d) {
  char text[64];
  std::snprintf(text, sizeof text, "%a", d);
  return text;
}

struct power_case {
  double base;
  int exponent;
  double exact;  // the exact power rounded to nearest, worked out with
                 // rational arithmetic outside the program
};

TEST(Power, IsTheExactPowerRoundedToNearest) {
  const power_case cases[] = {
      // Where C libraries' pow has been seen to return another last bit.
      {0x1.01eb7aaed05c7p+0, 338, 0x1.8fd76c66e4ba3p+3},
      {0x1.03bffde880e54p+0, 75, 0x1.7cf4d751454c6p+1},
      // Bases of ordinary rates where glibc 2.36's pow was seen to miss by
      // one, with FMA, without FMA, or both.
      {0x1.04dbed4633f75p+0, 302, 0x1.24817e6379452p+8},
      {0x1.01879a39f144fp+0, 214, 0x1.ca0a30da09d89p+1},
      {0x1.0066e3b89565dp+0, 425, 0x1.f2a4ba67f4aecp+0},
      {0x1.04ce6c2f3b756p+0, 348, 0x1.43b96f4d21b73p+9},
      {0x1.00f0f01316f12p+0, 222, 0x1.21141fac366c7p+1},
      // The bases of the example's 7 % and 4.5 % over 30 years.
      {0x1.017e4b17e4b18p+0, 360, 0x1.03ba58e9d7907p+3},
      {0x1.00f5c28f5c28fp+0, 360, 0x1.ec815ea4bce51p+1},
      {0x1.017e4b17e4b18p+0, -360, 0x1.f8a6b380cbaabp-4},
      // Odd 54-bit powers lie exactly halfway between two doubles: the
      // tie goes to the even one.
      {3, 34, 16677181699666568.0},
      {5, 23, 11920928955078124.0},
      {7, 19, 11398895185373144.0},
      // Negative bases and exponents.
      {-1.5, 3, -3.375},
      {-0x1.ff7ced916872bp-1, 1001, -0x1.7824c2a1d2c70p-2},
      {3, -5, 0x1.0db20a88f4696p-8},
      {-3, -5, -0x1.0db20a88f4696p-8},
      // Exponents beyond the fast way's reach.
      {0x1.000001ad7f29bp+0, 65537, 0x1.01aee9ec2158ap+0},
      // Subnormal results, the last tie included, and overflow.
      {0.5, 1074, 0x0.0000000000001p-1022},
      {0.5, 1075, 0.0},
      {0.75, 2590, 0x0.0000000000001p-1022},
      {0.75, 2591, 0.0},
      {0x1.999999999999ap-4, 323, 0x0.0000000000002p-1022},
      // Subnormals with many bits, where rounding first to 53 bits and
      // then to the subnormal's fewer bits would miss by one.
      {0x1.ef52333a8a384p-2, 977, 0x0.4fd91d0aaba97p-1022},
      {0x1.560ccce67f866p-2, 647, 0x0.59b336163eabdp-1022},
      {10, -320, 0x0.00000000007e8p-1022},
      {10, -324, 0.0},
      {1.5, 1750, 0x1.9b64d0768f358p+1023},
      {2, 1023, 0x1p+1023},
      {2, 1024, HUGE_VAL},
      {10, 308, 0x1.1ccf385ebc8a0p+1023},
      {10, 309, HUGE_VAL},
  };
  for (const power_case& c : cases) {
    EXPECT_EQ(hex(power(c.base, c.exponent)), hex(c.exact))
        << hex(c.base) << " ^ " << c.exponent;
    EXPECT_EQ(hex(power_by_mpfr(c.base, c.exponent)), hex(c.exact))
        << hex(c.base) << " ^ " << c.exponent << " by MPFR";
  }
}

// Zero, infinite, NaN and negative bases give exactly what C's pow gives;
// these results are exact, so every C library agrees on them.
TEST(Power, SpecialBasesBehaveAsCPowDoes) {
  const double bases[] = {0.0,  -0.0, HUGE_VAL, -HUGE_VAL, NAN,       1.0,
                          -1.0, -2.0, 0.5,      -0.5,      0x1p-1074, 1e300};
  const int exponents[] = {0, 1, 2, 3, -1, -2, -3, 360, -361, 2000};
  for (double base : bases) {
    for (int exponent : exponents) {
      double expected = std::pow(base, static_cast<double>(exponent));
      double got = power(base, exponent);
      if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(got)) << hex(base) << " ^ " << exponent;
      } else {
        EXPECT_EQ(bits(got), bits(expected))
            << hex(base) << " ^ " << exponent << ": " << hex(got)
            << " instead of " << hex(expected);
      }
    }
  }
}

// The fast way must give MPFR's double in every case, or hand the case to
// MPFR. Bases like the program's own (1 + a rate / 12), and bases farther
// from 1, with the exponents of real terms and larger ones.
TEST(Power, FastWayAlwaysAgreesWithMpfr) {
  std::mt19937_64 random(20261222);
  std::uniform_real_distribution<double> rate(-0.5, 2.0);
  std::uniform_real_distribution<double> wide(0.25, 4.0);
  std::uniform_real_distribution<double> near_one(-1e-9, 1e-9);
  std::uniform_int_distribution<int> month(2, 480);
  std::uniform_int_distribution<int> any(2, 1 << 16);
  int disagreements = 0;
  for (int k = 0; k < 120000 && disagreements < 10; ++k) {
    double base;
    switch (k % 3) {
      case 0:
        base = 1 + rate(random) / 12;
        break;
      case 1:
        base = wide(random);
        break;
      default:
        base = 1 + near_one(random);
        break;
    }
    if (k % 7 == 0) {
      base = -base;
    }
    int exponent = k % 2 == 0 ? month(random) : any(random);
    double fast = power(base, exponent);
    double exact = power_by_mpfr(base, exponent);
    if (bits(fast) != bits(exact)) {
      ++disagreements;
      ADD_FAILURE() << hex(base) << " ^ " << exponent << ": " << hex(fast)
                    << " instead of " << hex(exact);
    }
  }
}

// The month-by-month run asks one cache, month after month, for the power
// of the whole term and for a power one lower than the month before, and
// starts afresh at every rise with another base. Every answer must still be
// the correctly rounded power.
TEST(Power, ASeriesThroughOneCacheGivesEveryPowerExactly) {
  std::mt19937_64 random(1222);
  std::uniform_real_distribution<double> rate(-0.9, 3.0);
  std::uniform_int_distribution<int> term(2, 2000);
  struct series {
    double base;
    int whole;
  };
  std::vector<series> all = {{1 + 0.07 / 12, 32767},
                             {0x1.017e4b17e4b18p+0, 360},
                             {-0x1.0000000001p+0, 1 << 16}};
  for (int k = 0; k < 150; ++k) {
    all.push_back({1 + rate(random) / 12, term(random)});
  }
  int disagreements = 0;
  power_cache cache;
  for (const series& s : all) {
    // A rise changes the base part of the way through a term: the balance
    // is worked out at the old rate and spread at the new one, both over
    // the months left.
    int rise_at = s.whole / 2;
    double risen = s.base + 0x1p-20;
    for (int left = s.whole; left >= 0 && disagreements < 10; --left) {
      std::vector<std::pair<double, int>> asked;
      if (left == rise_at) {
        asked = {{s.base, rise_at}, {risen, rise_at}};
      }
      if (left > rise_at) {
        asked.insert(asked.end(), {{s.base, s.whole}, {s.base, left}});
      } else {
        asked.insert(asked.end(), {{risen, rise_at}, {risen, left}});
      }
      for (auto [base, exponent] : asked) {
        double got = power(base, exponent, cache);
        double exact = power_by_mpfr(base, exponent);
        if (bits(got) != bits(exact)) {
          ++disagreements;
          ADD_FAILURE() << hex(base) << " ^ " << exponent << ": " << hex(got)
                        << " instead of " << hex(exact);
        }
      }
    }
  }
}

// The run asks for the powers of one base at exponents that fall by one,
// and the cache carries each from the one before in a double-word product.
// For a table of bases, every exponent from 32767 down to 1, asked in that
// order through one cache, must give MPFR's double; and every power inside
// the range the walk takes must have been carried, except the first and
// one after each step whose rounding its bound could not prove.
TEST(Power, CarriedDownEveryExponentAgreesWithMpfr) {
  std::vector<double> bases;
  // Monthly bases as the annuity factor makes them, 1 + rate / 12 rounded
  // to a double: rates from 0.001 % to 99 %, the examples' among them, a
  // tiny one and negative ones.
  const double rates[] = {0.00001, 0.0001, 0.001,  0.0011, 0.01,  0.02, 0.03,
                          0.04,    0.045,  0.0505, 0.055,  0.065, 0.07, 0.075,
                          0.08,    0.085,  0.0925, 0.095,  0.12,  0.25, 0.5,
                          0.99,    1e-12,  -0.05,  -0.5};
  for (double rate : rates) {
    bases.push_back(to_double(extended(rate) / 12 + 1));
  }
  // 1 itself and its neighbours, bases beside 2 and 1/2 (whose high powers
  // lie beyond the walk's range, overflow and underflow), exact powers and
  // the odd powers of 3 that lie halfway between two doubles, a negative
  // base.
  const double others[] = {1.0,
                           std::nextafter(1.0, 2.0),
                           std::nextafter(1.0, 0.0),
                           1 + 0x1p-30,
                           2.0,
                           std::nextafter(2.0, 0.0),
                           std::nextafter(2.0, 3.0),
                           0.5,
                           std::nextafter(0.5, 1.0),
                           1.5,
                           3.0,
                           -(1 + 0.07 / 12),
                           0x1.000001ad7f29bp+0};
  bases.insert(bases.end(), std::begin(others), std::end(others));
  power_cache cache;
  int disagreements = 0;
  for (double base : bases) {
    power_counts before = cache.counts;
    int inside = 0;  // exponents from 2 with the power in the walk's range
    for (int exponent = 32767; exponent >= 1 && disagreements < 10;
         --exponent) {
      double got = power(base, exponent, cache);
      double exact = power_by_mpfr(base, exponent);
      if (bits(got) != bits(exact)) {
        ++disagreements;
        ADD_FAILURE() << hex(base) << " ^ " << exponent << ": " << hex(got)
                      << " instead of " << hex(exact);
      }
      double magnitude = std::fabs(exact);
      if (exponent >= 2 && magnitude >= 0x1p-449 && magnitude <= 0x1p449) {
        ++inside;
      }
    }
    int64_t carried = cache.counts.carried - before.carried;
    int64_t unproven = cache.counts.unproven - before.unproven;
    EXPECT_LE(inside - carried, 1 + unproven)
        << hex(base) << ": " << carried << " carried, " << unproven
        << " not proven";
  }
  EXPECT_LE(cache.counts.unproven, 10);
}

}  // namespace
