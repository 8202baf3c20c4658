// Decimal rates: read exactly as written, summed and rounded on paper's
// terms, and turned into the double the written number is.
#include "comparison/decimal_rate.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>

// Failures show the units, not the bytes.
void PrintTo(decimal_rate r, std::ostream* os) {
  *os << r.units << "e-18";
}

namespace {

constexpr std::int64_t kOne = decimal_rate_one;

decimal_rate rate(const char* text) {
  std::optional<decimal_rate> r = read_decimal_rate(text);
  EXPECT_TRUE(r.has_value()) << text;
  return r.value_or(decimal_rate{});
}

TEST(DecimalRate, ReadsEveryFormExactly) {
  const struct {
    const char* text;
    std::int64_t units;
  } cases[] = {
      {".0575", 57'500'000'000'000'000},
      {"0.0575", 57'500'000'000'000'000},
      {"5.75e-2", 57'500'000'000'000'000},
      {"575E-4", 57'500'000'000'000'000},
      {"+.0575", 57'500'000'000'000'000},
      {"-.0575", -57'500'000'000'000'000},
      {"0", 0},
      {"-0", 0},
      {"0e999999999999", 0},
      {"1e-18", 1},
      {"0.000000000000000001", 1},
      {"1.5", 1'500'000'000'000'000'000},
      {"0.99999999999999999", 999'999'999'999'999'990},
      {"8.999999999999999999", 8'999'999'999'999'999'999},
      {"1e-12", 1'000'000},
  };
  for (const auto& c : cases) {
    std::optional<decimal_rate> r = read_decimal_rate(c.text);
    ASSERT_TRUE(r.has_value()) << c.text;
    EXPECT_EQ(r->units, c.units) << c.text;
  }
}

TEST(DecimalRate, RefusesWhatItCannotHoldExactly) {
  for (const char* text :
       {"", "-", ".", "e5", "1e", "1e+", "0x1p-4", "inf", "nan", "1..2", ".05 ",
        " .05", "1e-19", "0.0000000000000000001", "9", "-9", "1e300", "0.05%",
        "1,5"}) {
    EXPECT_FALSE(read_decimal_rate(text).has_value()) << '"' << text << '"';
  }
}

TEST(DecimalRate, IsTheDoubleItsTextReadsAs) {
  // The literals are the compiler's own correctly rounded readings.
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {".0575", 0.0575},
      {".07", 0.07},
      {".045", 0.045},
      {"0.0215", 0.0215},
      {"1e-12", 1e-12},
      {"0.99999999999999999", 0.99999999999999999},
      {"-.1", -0.1},
      {"0", 0.0},
      {"0.000000000000000001", 1e-18},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(to_double(rate(c.text)), c.value) << c.text;
  }
}

// A double is taken back to the decimal it was typed as; one whose
// shortest decimal has more than 18 decimals is rounded to 18.
TEST(DecimalRate, IsTheDecimalADoubleWasWrittenAs) {
  const struct {
    double value;
    const char* units;  // the expected rate times 10^18, or "none"
  } cases[] = {
      {0.0575, "57500000000000000"},
      {0.03875, "38750000000000000"},
      {0.065, "65000000000000000"},
      {0.0, "0"},
      {-0.0, "0"},
      {2e-7, "200000000000"},
      // 1.234567890123456789e-5 has 23 decimals: rounded to 18.
      {1.234567890123456789e-5, "12345678901235"},
      {0.99999999999999989, "999999999999999900"},  // 0.9999999999999999
      {9.5, "none"},
      {std::numeric_limits<double>::infinity(), "none"},
      {std::numeric_limits<double>::quiet_NaN(), "none"},
  };
  for (const auto& c : cases) {
    std::optional<decimal_rate> d = decimal_of(c.value);
    EXPECT_EQ(d ? std::to_string(d->units) : "none", c.units) << c.value;
  }
}

TEST(DecimalRate, SumsAsWrittenNotAsBinaryNeighbours) {
  // .0015 + .02 in doubles is not the double of .0215; in decimal it is.
  ASSERT_NE(0.0015 + 0.02, 0.0215);
  EXPECT_EQ(to_double(rate(".0015") + rate(".02")), 0.0215);
  EXPECT_EQ(rate(".0325") + rate(".0225"), rate(".055"));
  EXPECT_EQ(rate(".0575") - rate(".02"), rate(".0375"));
}

TEST(DecimalRate, RoundsToAStep) {
  const struct {
    const char* index;
    const char* margin;
    rate_rounding how;
    const char* step;
    const char* expected;
  } cases[] = {
      // Index plus margin to an eighth of a point.
      {".0325", ".0225", rate_rounding::nearest, ".00125", ".055"},
      {".00582", ".0225", rate_rounding::nearest, ".00125", ".02875"},
      {".0302", ".0225", rate_rounding::nearest, ".00125", ".0525"},
      {".0302", ".0225", rate_rounding::up, ".00125", ".05375"},
      {".0302", ".0225", rate_rounding::down, ".00125", ".0525"},
      {".0302", ".0225", rate_rounding::none, ".00125", ".0527"},
      // A tie to the nearest goes up.
      {".000625", ".05", rate_rounding::nearest, ".00125", ".05125"},
      {".0006249999", ".05", rate_rounding::nearest, ".00125", ".05"},
      // A multiple stays, whichever way.
      {".0025", ".05", rate_rounding::up, ".00125", ".0525"},
      {".0025", ".05", rate_rounding::down, ".00125", ".0525"},
      // Below 0 the multiples are those below and above, as above 0.
      {"-.0302", "0", rate_rounding::down, ".00125", "-.03125"},
      {"-.0302", "0", rate_rounding::up, ".00125", "-.03"},
      {"-.0302", "0", rate_rounding::nearest, ".00125", "-.03"},
      // Other steps: a quarter point, a basis point.
      {".0312", ".02", rate_rounding::nearest, ".0025", ".05"},
      {".0313", ".02", rate_rounding::nearest, ".0025", ".0525"},
      {".031249", ".0225", rate_rounding::up, ".0001", ".0538"},
  };
  for (const auto& c : cases) {
    decimal_rate sum = rate(c.index) + rate(c.margin);
    EXPECT_EQ(round_to_step(sum, rate(c.step), c.how), rate(c.expected))
        << c.index << " + " << c.margin << " to " << c.step;
  }
}

TEST(DecimalRate, IsHeldWithinItsBounds) {
  const decimal_rate floor = rate(".0225"), cap = rate(".1075");
  EXPECT_EQ(held_within(rate(".01"), floor, cap), floor);
  EXPECT_EQ(held_within(rate(".2"), floor, cap), cap);
  EXPECT_EQ(held_within(rate(".05"), floor, cap), rate(".05"));
  EXPECT_EQ(held_within(floor, floor, cap), floor);
  EXPECT_EQ(held_within(cap, floor, cap), cap);
}

}  // namespace
