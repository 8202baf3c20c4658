// The chart's round axes: ticks at the multiples of 1, 2 or 5 times a
// power of ten, and the exact text of each tick's value. Pure arithmetic,
// the same on every machine.
#ifndef LOANCOMPARE_REPORTS_CHART_AXIS_H_
#define LOANCOMPARE_REPORTS_CHART_AXIS_H_

#include <string>

// An axis with ticks at `first` * step to `last` * step, where the step is
// m * 10^e, m being 1, 2 or 5.
struct axis {
  int m = 1;
  int e = 0;
  double step = 1;
  long long first = 0;
  long long last = 1;
  double lo() const { return static_cast<double>(first) * step; }
  double hi() const { return static_cast<double>(last) * step; }
};

// `q` taken as the nearest whole number when it is within rounding error
// of it, so that a figure on a tick counts as on it.
double snapped(double q);

// The smallest step of 1, 2 or 5 times a power of ten whose ticks from
// a multiple at or below `lo` to one at or above `hi` (lo < hi, both
// finite) make at most `most` intervals, with those ticks.
axis round_axis(double lo, double hi, int most);

// The smallest step of 1, 2 or 5 times a power of ten whose ticks from a
// multiple strictly below `lo` to one strictly above `hi` (lo <= hi, both
// finite; one within rounding of a tick counts as on it) make at most
// `most` intervals, with those ticks; with `floor_at_zero` and `lo` at
// least 0, the lowest tick is no lower than 0, so `lo` may lie on it.
axis enclosing_axis(double lo, double hi, int most, bool floor_at_zero);

// How an axis's labels write their values: in units of 10^`exponent`
// followed by `suffix`, "$" before them for dollars; or every one in
// scientific notation.
struct tick_style {
  bool dollars = false;
  int exponent = 0;
  const char* suffix = "";
  bool scientific = false;
};

// The style of a dollar axis: whole dollars ("$180,000") up to a million,
// then millions, billions and trillions ("$25M", "$1.5B", "$2T"), which
// keep the labels short, and from 1e15 on scientific notation for every
// label ("$2e14", "$1.2e15"), which a label of 15 digits would otherwise
// escape and run off the chart's edge.
tick_style dollar_style(const axis& a);

// The tick value `k` * step of `a`, exactly, in the style `t`, with as
// many decimals as the step has (whole dollars get 2 when they need any);
// zero is "0" or "$0". Values of more than 15 digits, and every value of a
// scientific style, are written in scientific notation ("$2.5e253").
std::string tick_text(const axis& a, long long k, const tick_style& t);

#endif  // LOANCOMPARE_REPORTS_CHART_AXIS_H_
