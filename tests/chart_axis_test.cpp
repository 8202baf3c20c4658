// The chart's round axes and the text of their ticks.
#include "reports/chart_axis.h"

#include <gtest/gtest.h>

namespace {

TEST(ChartAxis, TheSmallestRoundStepThatFits) {
  const struct {
    const char* name;
    double lo, hi;
    int most;
    int m, e;
    long long first, last;
  } cases[] = {
      {"the example's interest", 0, 164576.22, 10, 2, 4, 0, 9},
      {"thirty years", 0, 30, 10, 5, 0, 0, 6},
      {"a tenth of a unit", 0, 1, 10, 1, -1, 0, 10},
      // A step of 1 would take 11 intervals from 0 to 11.
      {"the first step tried is too fine", 0.5, 10.5, 10, 2, 0, 0, 6},
      {"the rate band", 4.5, 9.5, 4, 2, 0, 2, 5},
      {"past 5, the next power of ten", 0, 9.9, 1, 1, 1, 0, 1},
      // 0.30000000000000004 / 0.1 is 3.0000000000000004: on the tick.
      {"a figure within rounding of a tick", 0, 0.1 + 0.2, 3, 1, -1, 0, 3},
      {"below zero", -250, 1000, 10, 2, 2, -2, 5},
  };
  for (const auto& c : cases) {
    axis a = round_axis(c.lo, c.hi, c.most);
    EXPECT_EQ(a.m, c.m) << c.name;
    EXPECT_EQ(a.e, c.e) << c.name;
    EXPECT_EQ(a.first, c.first) << c.name;
    EXPECT_EQ(a.last, c.last) << c.name;
    EXPECT_LE(a.lo(), c.lo) << c.name;
    EXPECT_GE(a.hi(), c.hi) << c.name;
  }
}

// The rate band's axis keeps every rate off its ends, so that no rate
// line lies on the band's frame, except a rate of 0 when none is below 0.
TEST(ChartAxis, TheSmallestRoundStepStrictlyAround) {
  const struct {
    const char* name;
    double lo, hi;
    bool floor_at_zero;
    int m, e;
    long long first, last;
  } cases[] = {
      // 4 to 10 would put 4 % on the foot; 2 to 10 in steps of 2 does not.
      {"a fixed rate on a tick below", 4, 9.5, true, 2, 0, 1, 5},
      // 4.5 to 7 in steps of 1 would end on 7.
      {"a fixed rate on a tick above", 4.5, 7, true, 1, 0, 4, 8},
      {"both inside already", 4.5, 9.5, true, 2, 0, 2, 5},
      // 0.3 / 0.1 is within rounding of 3: 0.3 % is on a tick, and the
      // axis goes on to 0.4 %.
      {"rates from zero, held at zero", 0, 0.3, true, 1, -1, 0, 4},
      // From -0.1 % it would take 5 intervals of 0.1.
      {"rates from zero, below it when allowed", 0, 0.3, false, 2, -1, -1, 2},
      {"rates below zero", -1, 1, true, 1, 0, -2, 2},
      {"one rate", 6, 6, true, 1, 0, 5, 7},
  };
  for (const auto& c : cases) {
    axis a = enclosing_axis(c.lo, c.hi, 4, c.floor_at_zero);
    EXPECT_EQ(a.m, c.m) << c.name;
    EXPECT_EQ(a.e, c.e) << c.name;
    EXPECT_EQ(a.first, c.first) << c.name;
    EXPECT_EQ(a.last, c.last) << c.name;
  }
}

// An axis of step m * 10^e with ticks 0 to `last`.
axis ticks(int m, int e, long long last) {
  axis a;
  a.m = m;
  a.e = e;
  a.last = last;
  a.step = m;
  for (int i = 0; i < e; ++i) {
    a.step *= 10;
  }
  for (int i = 0; i > e; --i) {
    a.step /= 10;
  }
  return a;
}

TEST(ChartAxis, TickValuesAreWrittenExactly) {
  const tick_style years{};
  const tick_style percent{false, 0, "%"};
  const struct {
    const char* name;
    axis a;
    bool dollars;  // in the axis's own dollar style; else `style`
    tick_style style;
    long long k;
    const char* text;
  } cases[] = {
      {"whole dollars", ticks(2, 4, 9), true, {}, 9, "$180,000"},
      {"no dollars", ticks(2, 4, 9), true, {}, 0, "$0"},
      {"cents, never a single decimal", ticks(5, -1, 3), true, {}, 3, "$1.50"},
      {"millions", ticks(5, 6, 5), true, {}, 5, "$25M"},
      {"billions", ticks(5, 8, 3), true, {}, 3, "$1.5B"},
      {"trillions", ticks(1, 12, 2), true, {}, 2, "$2T"},
      {"beyond 15 digits", ticks(5, 252, 5), true, {}, 5, "$2.5e253"},
      {"years", ticks(5, 0, 6), false, years, 6, "30"},
      {"a fraction of a year", ticks(2, -1, 3), false, years, 3, "0.6"},
      {"a rate", ticks(5, -1, 9), false, percent, 9, "4.5%"},
      {"a rate below zero", ticks(5, -1, 1), false, percent, -1, "-0.5%"},
      {"a rate of zero", ticks(5, -1, 1), false, percent, 0, "0%"},
  };
  for (const auto& c : cases) {
    tick_style style = c.dollars ? dollar_style(c.a) : c.style;
    EXPECT_EQ(tick_text(c.a, c.k, style), c.text) << c.name;
  }
}

}  // namespace
