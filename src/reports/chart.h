// The chart of a comparison: both loans' interest to date over the term,
// the break-even month and the ARM's rate steps, as an SVG picture.
#ifndef LOANCOMPARE_REPORTS_CHART_H_
#define LOANCOMPARE_REPORTS_CHART_H_

#include <string>
#include <vector>

#include "comparison/loan_terms.h"
#include "comparison/monthly_run.h"

// Where the chart draws, in SVG user units; rendered at its own size
// (`width` by `height`) a unit is a pixel.
//
// The interest panel runs across from the start of the term (year 0) at
// `plot_left` to the end of the last month at `plot_right`: month j's
// interest to date is drawn at the end of month j, j / n of the way across
// for a term of n months, and both curves start at $0 at year 0. Upwards
// it runs from the dollar axis's lowest tick at `plot_bottom` to its
// highest at `plot_top`, linearly.
//
// The rate band beneath has the same scale across; the rate in force in
// month j is drawn from the end of month j - 1 to the end of month j.
// Upwards it runs from its percent axis's lowest tick at `rate_bottom` to
// its highest at `rate_top`.
namespace chart_layout {
inline constexpr int width = 960;
inline constexpr int height = 600;
inline constexpr double plot_left = 90;
inline constexpr double plot_right = 930;
inline constexpr double plot_top = 100;
inline constexpr double plot_bottom = 420;
inline constexpr double rate_top = 445;
inline constexpr double rate_bottom = 535;
// The ARM's curve and rate line (solid), the fixed loan's (dashed), and
// the break-even mark.
inline constexpr const char* arm_colour = "#d55e00";
inline constexpr const char* fixed_colour = "#0072b2";
inline constexpr const char* mark_colour = "#7b3294";
// Above this many months a curve is thinned to every k-th month, k the
// smallest that leaves at most this many, keeping the first and last
// months and the break-even month and the one before it exactly.
inline constexpr int most_points = 1500;
}  // namespace chart_layout

// The first month of `months` in which the ARM's interest to date exceeds
// the fixed loan's (its `j`), or 0 when there is none.
int break_even_month(const std::vector<month_figures>& months);

// The chart of one pass over `terms`, as a complete standalone SVG document
// in UTF-8. `months` holds months 1, 2, ... n of the pass in order, as
// compute_month gives them; n is normally `terms.length`, and the term's
// end at the right is month n. Element ids name the parts: "title",
// "subtitle" (the terms), "legend", "arm-curve", "fixed-curve" (paths of
// "M x,y" and "L x,y"), "year-ticks", "dollar-ticks", "rate-ticks" (each a
// group of text labels, lowest first), "rate-band", "arm-rate",
// "fixed-rate", "break-even-mark", "break-even-label" (a backing rect,
// "break-even-text" and "break-even-figures"), "no-break-even-label" (a
// backing rect and "no-break-even") and "left-out".
//
// The tick steps are the smallest of 1, 2 or 5 times a power of ten that
// give at most 10 intervals (dollars, years) or 4 (the rate band's
// percent). The dollar axis takes in $0 and every drawn figure (one within
// rounding of a tick counts as on it) and runs from a multiple of its step
// to a multiple of its step; the year axis has its ticks at the multiples
// of its step within the term; the percent axis takes in every ARM rate
// and the fixed rate. Dollar labels are "$180,000", from a million on
// "$25M", "$1.5B", "$2T", and from 1e15 on "$2.5e253". Numbers are written
// the same in every locale and on every machine.
//
// A figure that is not a finite number or is beyond 1e300 in size (absurd
// terms give such) is left out: the curve has a gap there, the scales
// ignore it, and a line at the foot of the chart says how many months were
// left out. The break-even is the first month whose ARM figure exceeds the
// fixed one, as break_even_month() finds it; with none, there is no mark
// and a label says so.
std::string chart_svg(const loan_terms& terms,
                      const std::vector<month_figures>& months);

#endif  // LOANCOMPARE_REPORTS_CHART_H_
